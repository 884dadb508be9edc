#pragma once

#include "ModuleTree.h"
#include "UnitRecord.h"

#include <QList>
#include <QString>

#include <array>

class Screen;
class Services;

// One entry handed to the comparison board: the vehicle's record (its `Core`)
// and its module setup. A null id stands for the stock module of that kind.
struct BoardSetup
{
    UnitRecord record;
    std::array<QString, ModuleKindCount> modules;
    int shell = 0; // the shell shown in the damage and penetration rows
};

// The comparison board as the profile screen and the catalogue see it: they
// create it by name through the ScreenFactory and hand it entries; the vehicle
// side does not know the board itself.
class BoardEntrySink
{
public:
    virtual ~BoardEntrySink() = default;
    // Adds an entry at the end; false (and the user told why) when the board is full.
    virtual bool addBoardEntry(const BoardSetup &setup) = 0;
};

// The catalogue container opened by the board: its pick adds the vehicle to
// the board instead of opening its profile.
class BoardPicker
{
public:
    virtual ~BoardPicker() = default;
    virtual void setPickForBoard(bool on) = 0;
    virtual bool pickForBoard() const = 0;
};

namespace BoardHandOver {

inline const QString ScreenName = QStringLiteral("ComparisonBoardScreen");

// Whether a board screen is registered.
bool isAvailable(const Services &services);

// Hands the setups to the board of `from`'s tab (the current tab when `from`
// is on none): the board already on that stack, with the screens above it
// closed, else a new board pushed. False when no board screen is registered.
bool handOver(Services &services, const Screen *from, const QList<BoardSetup> &setups);

} // namespace BoardHandOver
