#include "PlayerStats.h"

#include "json/Json.h"
#include "vocabulary/Helper.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PlayerStats {

QJsonObject reshape(const QJsonValue &account)
{
    const QJsonObject record = account.toObject();
    QJsonObject statistics = record.value(u"statistics"_s).toObject();
    QJsonObject main = statistics.value(u"all"_s).toObject();
    auto add = [&main](const QString &key, const QJsonValue &value) {
        // Inserting an undefined value would remove the key, so an absent member leaves main as it
        // was; an explicit null is still copied.
        if (!value.isUndefined())
            main.insert(key, value);
    };
    add(u"created_at"_s, record.value(u"created_at"_s));
    add(u"logout_at"_s, record.value(u"logout_at"_s));
    add(u"trees_cut"_s, statistics.value(u"trees_cut"_s));
    add(u"global_rating"_s, record.value(u"global_rating"_s));
    add(u"clan_id"_s, record.value(u"clan_id"_s));
    statistics.remove(u"all"_s);
    statistics.insert(u"main"_s, main);
    return statistics;
}

namespace {

QList<Row> rowsOf(const QJsonObject &counters, const Localizer &localizer, bool dropNull)
{
    QList<Row> rows;
    for (auto it = counters.begin(); it != counters.end(); ++it) {
        if (dropNull && it.value().isNull())
            continue;
        const QString label = Helper::customString(it.key(), localizer, true);
        if (label.isEmpty())
            continue;
        Row row{it.key(), label, it.value()};
        // A repeated label takes over the row already there, at its old position, so labels stay
        // unique within a section.
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&label](const Row &r) { return r.label == label; });
        if (same != rows.end())
            *same = row;
        else
            rows.append(row);
    }
    return rows;
}

// Battles, then wins, then the rest in key order.
int counterRank(const QString &key)
{
    if (key == u"battles")
        return 0;
    return key == u"wins" ? 1 : 2;
}

} // namespace

SectionMap prepareDataSourceForDisplay(const QJsonObject &source, const Localizer &localizer)
{
    SectionMap map;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject counters = it.value().toObject();
        if (std::all_of(counters.begin(), counters.end(), [](const QJsonValueConstRef &v) { return v.isNull(); }))
            continue;
        QList<Row> rows = rowsOf(counters, localizer, true);
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            return counterRank(a.key) < counterRank(b.key);
        });
        Section section{it.key(), rows};
        if (it.key() == u"main")
            map.prepend(section);
        else
            map.append(section);
    }
    return map;
}

SectionMap medals(const QJsonValue &achievements, const Localizer &localizer)
{
    SectionMap map;
    const QJsonObject record = achievements.toObject();
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.value().isObject())
            map.append(Section{it.key(), rowsOf(it.value().toObject(), localizer, false)});
    }
    return map;
}

SectionMap filter(const SectionMap &map, const QString &text, bool byLabel)
{
    const QString needle = text.toUpper();
    SectionMap filtered;
    for (const Section &section : map) {
        // Built anew with its key even if no row matches, so section indexes stay equal to those
        // of the unfiltered map.
        Section kept{section.key, {}};
        for (const Row &row : section.rows) {
            if ((byLabel ? row.label : row.key).toUpper().contains(needle))
                kept.rows.append(row);
        }
        filtered.append(kept);
    }
    return filtered;
}

QString counterText(const QJsonValue &value, const QLocale &locale)
{
    // 2^63: from here on a qint64 no longer holds the number.
    constexpr double Int64Limit = 9223372036854775808.0;
    if (value.isDouble()) {
        const double whole = std::trunc(value.toDouble());
        if (std::isfinite(whole) && std::fabs(whole) >= Int64Limit)
            return locale.toString(whole, 'f', 0);
    }
    return locale.toString(Json::integer(value));
}

} // namespace PlayerStats
