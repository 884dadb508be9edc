#pragma once

#include "ModuleTree.h"
#include "UnitRecord.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

// The characteristics table: its sections, its forty-eight rows and their formats.
namespace VehicleTable {

enum class Section { Main = 0, Guns, Turrets, Engines, Suspensions, Radios };
inline constexpr int SectionCount = 6;
// View names of the sections ("MAIN_View", "GUNS_View", ...).
QString sectionName(Section section);

struct Row
{
    QString name;   // value labels are name + "1" / name + "2"
    QString title;  // title literal (through localizedText)
    Section section;
    bool grouped = false; // the number is written in the locale's style
};

// The rows in the order the sections show them.
const QList<Row> &rows();
const Row *row(const QString &name);
QList<const Row *> rowsOf(Section section);

// Number formats.
// plain: the JSON value's own decimal text ("" for null or missing).
QString plain(const QJsonValue &v);
// grouped: truncated toward zero, the locale's digit grouping ("" for null or missing).
QString grouped(const QJsonValue &v, const QLocale &locale = QLocale());
// Up to two decimals in the locale's style ("7.67", "2.9", "3").
QString decimals2(const QJsonValue &v, const QLocale &locale = QLocale());
// The elements of an array (plain) joined by "/".
QString joinedParts(const QJsonValue &array);

using Translate = std::function<QString(const QString &)>;

// What one fill of a column writes. Module XP/price rows are only present when
// an entry of the kind's list matches the mounted module (they keep their text
// otherwise).
struct ColumnFill
{
    QHash<QString, QString> texts; // row name → text
    bool goldPrice = false;        // the cost is a gold price
    bool hasTurret = true;         // `armor` → `turret` is an object
    int shownShell = -1;           // index of the shell shown in damage/penetration, -1 none
    // Per shell button (at most three): the image, empty when none was chosen yet.
    QList<QString> shellImages;
    // Shell types outside the four, as (1-based position, type).
    QList<std::pair<int, QString>> unknownShells;
};

// Fills a column from its record, its module lists and its shell index.
ColumnFill fill(const UnitRecord &record, const std::array<QList<ModuleEntry>, ModuleKindCount> &modules,
                int shellIndex, const Translate &tr, const QLocale &locale = QLocale());

// The shell button image of a shell `type`; "" for a type outside the four.
QString shellImage(const QString &type);

} // namespace VehicleTable
