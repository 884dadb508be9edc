#pragma once

#include "store/LocalStore.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A player's history: the main counters of an account answer, what the
// battles since the last snapshot give on their own, and the series the
// history charts draw.
class Localizer;

namespace PlayerHistory {

// The counters of an account information record (`statistics` → `all`):
// none when it has no such object or no battle count.
std::optional<LocalStore::Counters> counters(const QJsonValue &accountRecord);

// The battles between two snapshots, on their own. A figure is there only
// when it can be worked out: none at all for 0 battles or counters that went
// down (a reset account); the win rate only while the new wins fit the new
// battles.
struct Since
{
    qint64 battles = 0;
    std::optional<double> winRate;       // per cent
    std::optional<double> averageDamage; // per battle
    std::optional<double> averageXp;     // per battle
    bool reset = false;                  // the battle count went down
};
Since since(const LocalStore::Counters &before, const LocalStore::Counters &now);

// This opening against the latest snapshot stored before it: none before
// the first snapshot of the account.
struct Comparison
{
    QDateTime since; // when the earlier counters were stored
    Since figures;
};
// "Since 12 Mar 14:03: 12 battles, 54.17 % wins, 1 520 damage, 610 XP" and the
// short forms for no battles and a reset, in the table's language.
QString summary(const Comparison &comparison, const Localizer &localizer);

// What a chart can show of the snapshots.
enum class Measure { Battles, WinRate, AverageDamage, AverageXp, Survival };
const QList<Measure> &measures();
QString measureTitle(Measure measure); // the literal, for localizedText
// The measure of one snapshot; none when it needs battles and there are none.
std::optional<double> value(const LocalStore::Counters &counters, Measure measure);

// A value axis of round ticks: every tick a multiple of `step` (1, 2 or 5
// times a power of ten, never below `minStep`), the first at or below the
// lowest value and the last at or above the highest, with a margin so that
// the data never touch the ends; at most `maxTicks` ticks. Values of one
// sign keep the axis on their side of 0; `ceiling` (a per cent measure) is
// not passed.
struct Axis
{
    double low = 0;
    double high = 1;
    double step = 1;
    int decimals = 0; // what the step needs to show
    QList<double> ticks;
};
Axis axis(double lowest, double highest, double minStep, std::optional<double> ceiling = std::nullopt,
          int maxTicks = 5);

// A chart's geometry in unit coordinates: x from the first to the last date,
// y over the value axis, 0 at the bottom; date ticks along x and value
// labels along y.
struct Chart
{
    struct Point { double x = 0; double y = 0; QString label; };
    struct Tick { double at = 0; QString text; };
    QList<Point> points;
    // At most `maxDates`, one to a slot of the axis (1 / (maxDates − 1) wide),
    // each text once; the first and the last snapshot among them.
    QList<Tick> dates;
    QList<Tick> values; // the axis' round ticks
};
Chart chart(const QList<LocalStore::Snapshot> &snapshots, Measure measure, int maxDates = 4,
            const QLocale &locale = QLocale(QLocale::English));
// "12 Mar" within one year of now, "12 Mar 2024" else; the hour too when
// the whole series lies within two days. Month names in `locale`'s language.
QString dateText(const QDateTime &when, bool withTime, const QLocale &locale = QLocale(QLocale::English));
// The locale of the dates for a table's language ("ru"; empty: English).
QLocale dateLocale(const QString &language);

} // namespace PlayerHistory
