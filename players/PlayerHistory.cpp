/*
 * Works out a player's figures from cumulative counters. counters reads them from an account
 * record, since subtracts an earlier set from a later one, and value derives one measure from a
 * single set. chart runs each snapshot through value, scales the results to unit coordinates and
 * labels them, while summary puts a comparison into one sentence. An empty optional means that a
 * figure can't be worked out, which is not the same as 0.
 */
#include "PlayerHistory.h"

#include "json/Json.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PlayerHistory {

std::optional<LocalStore::Counters> counters(const QJsonValue &accountRecord)
{
    const QJsonValue all = Json::at(accountRecord, u"statistics"_s, u"all"_s);
    // Only the battle count decides whether the record is usable, since the other figures are
    // divided by it; the other counters are read without such a check.
    if (!all.isObject() || !Json::isPresent(all.toObject().value(u"battles"_s))
        || all.toObject().value(u"battles"_s).isNull())
        return std::nullopt;
    const QJsonObject s = all.toObject();
    const auto n = [&s](const QString &key) { return Json::integer(s.value(key)); };
    return LocalStore::Counters{n(u"battles"_s), n(u"wins"_s),  n(u"damage_dealt"_s),
                                n(u"frags"_s),   n(u"xp"_s),    n(u"survived_battles"_s)};
}

Since since(const LocalStore::Counters &before, const LocalStore::Counters &now)
{
    Since s;
    s.battles = now.battles - before.battles;
    // The counters are cumulative, so fewer battles than before means the two sets don't continue
    // each other; no other difference is worked out then.
    if (s.battles < 0) {
        s.reset = true;
        s.battles = 0;
        return s;
    }
    // Returning here also keeps the divisions below from dividing by zero.
    if (s.battles == 0)
        return s;
    const double battles = double(s.battles);
    const qint64 wins = now.wins - before.wins;
    // From 100 battles and 50 wins to 124 and 63 there are 24 new battles with 13 wins, so 54.17
    // per cent. New wins below 0 or above the new battles leave the rate empty.
    if (wins >= 0 && wins <= s.battles)
        s.winRate = double(wins) / battles * 100.0;
    const qint64 damage = now.damageDealt - before.damageDealt;
    // A negative difference drops this figure alone; the others are still worked out.
    if (damage >= 0)
        s.averageDamage = double(damage) / battles;
    const qint64 xp = now.xp - before.xp;
    if (xp >= 0)
        s.averageXp = double(xp) / battles;
    return s;
}

const QList<Measure> &measures()
{
    // PlayerHistoryVC stores a position in this list as its selection and builds its titles in the
    // same order.
    static const QList<Measure> all{Measure::Battles, Measure::WinRate, Measure::AverageDamage,
                                    Measure::AverageXp, Measure::Survival};
    return all;
}

QString measureTitle(Measure measure)
{
    switch (measure) {
    case Measure::Battles: return u"Battles"_s;
    case Measure::WinRate: return u"Win rate"_s;
    case Measure::AverageDamage: return u"Avg damage"_s;
    case Measure::AverageXp: return u"Avg XP"_s;
    case Measure::Survival: return u"Survival"_s;
    }
    return {};
}

std::optional<double> value(const LocalStore::Counters &c, Measure measure)
{
    // Battles go first because 0 is a valid value for them, while every other measure divides by
    // the count.
    if (measure == Measure::Battles)
        return double(c.battles);
    if (c.battles <= 0)
        return std::nullopt;
    const double b = double(c.battles);
    switch (measure) {
    case Measure::WinRate: return double(c.wins) / b * 100.0;
    case Measure::AverageDamage: return double(c.damageDealt) / b;
    case Measure::AverageXp: return double(c.xp) / b;
    case Measure::Survival: return double(c.survivedBattles) / b * 100.0;
    // Already answered above; the case is here so that the switch names each measure.
    case Measure::Battles: break;
    }
    return std::nullopt;
}

namespace {

// Percentages keep two decimals, other measures are rounded to whole numbers, halves away from
// zero: 1520.5 becomes 1521.
QString valueText(double v, Measure measure)
{
    const QLocale locale;
    if (measure == Measure::WinRate || measure == Measure::Survival)
        return locale.toString(v, 'f', 2) + u" %"_s;
    return locale.toString(qint64(std::llround(v)));
}

} // namespace

QString dateText(const QDateTime &when, bool withTime)
{
    const QDateTime local = when.toLocalTime();
    const QLocale locale(QLocale::English);
    // The calendar year decides, not the time passed: a December date shown in January carries its
    // year.
    QString text = local.date().year() == QDate::currentDate().year()
                       ? locale.toString(local.date(), u"d MMM"_s)
                       : locale.toString(local.date(), u"d MMM yyyy"_s);
    if (withTime)
        text += u' ' + locale.toString(local.time(), u"HH:mm"_s);
    return text;
}

Chart chart(const QList<LocalStore::Snapshot> &snapshots, Measure measure, int maxDates)
{
    Chart c;
    QList<std::pair<QDateTime, double>> series;
    for (const LocalStore::Snapshot &s : snapshots) {
        // Snapshots without a value for this measure are left out, so a chart can have fewer
        // points than there are snapshots.
        if (const auto v = value(s.counters, measure))
            series.append({s.takenAt, *v});
    }
    if (series.isEmpty())
        return c;
    // The ends are taken by position, so the snapshots must come oldest first; otherwise x would
    // leave the range 0 to 1.
    const qint64 first = series.first().first.toMSecsSinceEpoch();
    const qint64 last = series.last().first.toMSecsSinceEpoch();
    const qint64 span = last - first;
    // The limit is 172800000 ms. A series of exactly two days shows dates only, a single snapshot
    // shows its time too.
    const bool withTime = span < 2 * 24 * 3600 * 1000LL;
    double low = series.first().second, high = low;
    for (const auto &p : series) {
        low = std::min(low, p.second);
        high = std::max(high, p.second);
    }
    // A single moment has no span to divide by and sits in the middle.
    const auto xOf = [&](const QDateTime &t) {
        return span > 0 ? double(t.toMSecsSinceEpoch() - first) / double(span) : 0.5;
    };
    // With a low of 48 and a high of 52, a value of 49 lies at 0.25.
    const auto yOf = [&](double v) { return high > low ? (v - low) / (high - low) : 0.5; };
    for (const auto &p : series)
        c.points.append({xOf(p.first), yOf(p.second), valueText(p.second, measure)});
    // Dates: evenly spread over the snapshots, the first and the last always.
    const int n = int(series.size());
    // The series isn't empty here, so n is at least 1 and the clamp's bounds are in order; a
    // maxDates below 1 still gives one tick.
    const int ticks = std::clamp(maxDates, 1, n);
    QList<int> picked;
    for (int i = 0; i < ticks; ++i) {
        // For 6 points and 4 ticks the positions 0, 1.67, 3.33 and 5 round to 0, 2, 3 and 5. A
        // single tick takes the last point, as the formula would divide by zero.
        const int index = ticks == 1 ? n - 1 : int(std::lround(double(i) * (n - 1) / (ticks - 1)));
        if (picked.isEmpty() || picked.last() != index)
            picked.append(index);
    }
    for (int index : picked)
        c.dates.append({xOf(series.at(index).first), dateText(series.at(index).first, withTime)});
    // The labels sit where yOf puts their values: the lowest at 0, the midpoint at 0.5, the
    // highest at 1. A flat series needs just one label, in the middle.
    if (high > low)
        c.values = {{0.0, valueText(low, measure)}, {0.5, valueText((low + high) / 2, measure)},
                    {1.0, valueText(high, measure)}};
    else
        c.values = {{0.5, valueText(low, measure)}};
    return c;
}

} // namespace PlayerHistory

namespace PlayerHistory {

QString summary(const Comparison &comparison, const std::function<QString(const QString &)> &tr)
{
    const QLocale locale;
    const QString since = dateText(comparison.since, true);
    const Since &f = comparison.figures;
    // The reset is tested first because since also sets the battles to 0 in that case, which would
    // read as no battles.
    if (f.reset)
        return tr(u"The counters went down since %1"_s).arg(since);
    if (f.battles == 0)
        return tr(u"No battles since %1"_s).arg(since);
    QStringList parts{tr(u"%1 battles"_s).arg(locale.toString(f.battles))};
    // A figure that couldn't be worked out is left out of the sentence instead of being shown as
    // 0.
    if (f.winRate)
        parts.append(tr(u"%1 % wins"_s).arg(locale.toString(*f.winRate, 'f', 2)));
    if (f.averageDamage)
        parts.append(tr(u"%1 damage"_s).arg(locale.toString(qint64(std::llround(*f.averageDamage)))));
    if (f.averageXp)
        parts.append(tr(u"%1 XP"_s).arg(locale.toString(qint64(std::llround(*f.averageXp)))));
    // Both places are filled in one pass, so the inserted texts aren't searched for place markers
    // themselves.
    return tr(u"Since %1: %2"_s).arg(since, parts.join(u", "_s));
}

} // namespace PlayerHistory
