#pragma once

#include "ModuleTree.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What identifies one entry of the board: the vehicle and its module setup. A
// null module id stands for the vehicle's stock module of that kind. This is
// all the board keeps across runs and all a shared link carries.
struct BoardEntryChoice
{
    QString tankId;
    std::array<QString, ModuleKindCount> modules;
    int shell = 0; // 0, 1 or 2
    bool operator==(const BoardEntryChoice &) const = default;
    bool isStock() const;
};

// The board as a link: ironvale://board?e=<entry>&e=<entry>…, one `e` per
// entry in board order. An entry is the vehicle id, then for each module
// that is not stock "." + the kind's letter (g gun, t turret, e engine,
// c chassis, r radio) + the module id, and ".s" + the shell number when it is
// not the first: "59393.g1025.t2049.s2". The same text keeps the board
// across runs.
namespace BoardLink {

inline constexpr int MaxEntries = 4;

QString encode(const QList<BoardEntryChoice> &entries);

struct Decoded
{
    bool isBoardLink = false;     // an ironvale://board address at all
    QList<BoardEntryChoice> entries; // the readable entries, at most MaxEntries
    QStringList problems;          // what was left out (texts for localizedText)
};
// Ids must be decimal numbers: they go into requests as they are.
Decoded decode(const QString &link);

} // namespace BoardLink
