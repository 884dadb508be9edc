#include "PlayerHistory.h"

#include "json/Json.h"
#include "services/Localizer.h"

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

bool isShare(Measure measure)
{
    return measure == Measure::WinRate || measure == Measure::Survival;
}

QString valueText(double v, Measure measure, int decimals = -1)
{
    const QLocale locale;
    if (isShare(measure))
        return locale.toString(v, 'f', decimals < 0 ? 2 : decimals) + u" %"_s;
    if (decimals > 0)
        return locale.toString(v, 'f', decimals);
    return locale.toString(qint64(std::llround(v)));
}

} // namespace

Axis axis(double lowest, double highest, double minStep, std::optional<double> ceiling, int maxTicks)
{
    Axis a;
    if (highest < lowest)
        std::swap(lowest, highest);
    maxTicks = std::max(maxTicks, 2);
    minStep = minStep > 0 ? minStep : 1e-9;
    // The margin: a tenth of the range each side, or of the value itself for a
    // flat series.
    const double range = highest - lowest;
    const double margin = range > 0 ? range / 10 : std::max(std::abs(lowest) / 100, minStep);
    double low = lowest - margin;
    double high = highest + margin;
    if (lowest >= 0)
        low = std::max(low, 0.0);
    if (highest <= 0)
        high = std::min(high, 0.0);
    if (ceiling && highest <= *ceiling)
        high = std::min(high, *ceiling);
    // The smallest round step that covers [low, high] in at most maxTicks ticks.
    double step = std::max(minStep, (high - low) / (maxTicks - 1));
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double steps[] = {1, 2, 2.5, 5, 10, 20, 25, 50};
    for (double m : steps) {
        const double candidate = std::max(minStep, m * power);
        // A step of 2.5 only where it stays a whole number of the smallest step.
        if (std::abs(std::remainder(candidate, minStep)) > minStep * 1e-6)
            continue;
        const double first = std::floor(low / candidate + 1e-9) * candidate;
        const double last = std::ceil(high / candidate - 1e-9) * candidate;
        if (std::lround((last - first) / candidate) + 1 <= maxTicks) {
            step = candidate;
            break;
        }
    }
    a.step = step;
    a.low = std::floor(low / step + 1e-9) * step;
    a.high = std::ceil(high / step - 1e-9) * step;
    if (a.high <= a.low)
        a.high = a.low + step;
    // As many decimals as the step has (0.25: 2).
    while (a.decimals < 6) {
        const double scaled = step * std::pow(10.0, a.decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
        ++a.decimals;
    }
    const long count = std::lround((a.high - a.low) / step);
    for (long i = 0; i <= count; ++i)
        a.ticks.append(a.low + double(i) * step);
    return a;
}

QLocale dateLocale(const QString &language)
{
    return language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
}

QString dateText(const QDateTime &when, bool withTime, const QLocale &locale)
{
    const QDateTime local = when.toLocalTime();
    QString text = local.date().year() == QDate::currentDate().year()
                       ? locale.toString(local.date(), u"d MMM"_s)
                       : locale.toString(local.date(), u"d MMM yyyy"_s);
    if (withTime)
        text += u' ' + locale.toString(local.time(), u"HH:mm"_s);
    return text;
}

Chart chart(const QList<LocalStore::Snapshot> &snapshots, Measure measure, int maxDates, const QLocale &locale)
{
    Chart c;
    QList<std::pair<QDateTime, double>> series;
    for (const LocalStore::Snapshot &s : snapshots) {
        if (const auto v = value(s.counters, measure))
            series.append({s.takenAt, *v});
    }
    if (series.isEmpty())
        return c;
    const qint64 first = series.first().first.toMSecsSinceEpoch();
    const qint64 last = series.last().first.toMSecsSinceEpoch();
    const qint64 span = last - first;
    const bool withTime = span < 2 * 24 * 3600 * 1000LL;
    double low = series.first().second, high = low;
    for (const auto &p : series) {
        low = std::min(low, p.second);
        high = std::max(high, p.second);
    }
    // Shares show hundredths, the other measures whole numbers.
    const Axis a = axis(low, high, isShare(measure) ? 0.01 : 1, isShare(measure) ? std::optional(100.0) : std::nullopt);
    const auto xOf = [&](const QDateTime &t) {
        return span > 0 ? double(t.toMSecsSinceEpoch() - first) / double(span) : 0.5;
    };
    const auto yOf = [&](double v) { return (v - a.low) / (a.high - a.low); };
    for (const auto &p : series)
        c.points.append({xOf(p.first), yOf(p.second), valueText(p.second, measure)});
    for (double tick : a.ticks)
        c.values.append({yOf(tick), valueText(tick, measure, a.decimals)});

    // Dates: one to a slot, each text once, the last snapshot always.
    const double slot = 1.0 / std::max(1, maxDates - 1);
    const auto taken = [&c](const QString &text) {
        return std::any_of(c.dates.cbegin(), c.dates.cend(), [&text](const Chart::Tick &t) { return t.text == text; });
    };
    for (qsizetype i = 0; i < series.size(); ++i) {
        const double x = xOf(series.at(i).first);
        const QString text = dateText(series.at(i).first, withTime, locale);
        const bool isLast = i == series.size() - 1;
        if (taken(text))
            continue;
        if (!c.dates.isEmpty() && x - c.dates.last().at < slot - 1e-9) {
            // Too near the label before it: the last snapshot takes its place
            // (but never the first one's).
            if (!isLast || c.dates.size() == 1)
                continue;
            c.dates.removeLast();
        }
        if (c.dates.size() >= std::max(1, maxDates))
            continue;
        c.dates.append({x, text});
    }
    return c;
}

} // namespace PlayerHistory

namespace PlayerHistory {

QString summary(const Comparison &comparison, const Localizer &localizer)
{
    const QLocale locale;
    const auto tr = [&localizer](const QString &key) { return localizer.localizedText(key); };
    const QString since = dateText(comparison.since, true, dateLocale(localizer.language()));
    const Since &f = comparison.figures;
    if (f.reset)
        return tr(u"The counters went down since %1"_s).arg(since);
    if (f.battles == 0)
        return tr(u"No battles since %1"_s).arg(since);
    QStringList parts{localizer.localizedPlural(u"%n battle"_s, u"%n battles"_s, f.battles)};
    if (f.winRate)
        parts.append(tr(u"%1 % wins"_s).arg(locale.toString(*f.winRate, 'f', 2)));
    if (f.averageDamage)
        parts.append(tr(u"%1 damage"_s).arg(locale.toString(qint64(std::llround(*f.averageDamage)))));
    if (f.averageXp)
        parts.append(tr(u"%1 XP"_s).arg(locale.toString(qint64(std::llround(*f.averageXp)))));
    return tr(u"Since %1: %2"_s).arg(since, parts.join(u", "_s));
}

} // namespace PlayerHistory
