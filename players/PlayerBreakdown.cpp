/*
 * Turns an account's vehicle records into totals by nation, class or tier, joining them to a
 * catalogue on the decimal text of `tank_id`. catalogueIndex builds the lookup, missingIds tells
 * which records have no entry in it, and groups does the join, with keyOf choosing a record's
 * group and orderOf the group's place in the result. Results are not kept between calls, so a
 * caller whose catalogue grows has to call groups again.
 */
#include "PlayerBreakdown.h"

#include "json/Json.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PlayerBreakdown {

QHash<QString, QJsonObject> catalogueIndex(const QJsonValue &vehicles)
{
    QHash<QString, QJsonObject> index;
    const QJsonObject object = vehicles.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject record = it.value().toObject();
        const QJsonValue id = record.value(u"tank_id"_s);
        // The record's own id goes before the member name, which serves only when `tank_id` is
        // absent or null. Of two records with the same id the later one stays.
        index.insert(Json::isPresent(id) && !id.isNull() ? QString::number(Json::integer(id))
                                                          : it.key(),
                     record);
    }
    return index;
}

QStringList missingIds(const QJsonArray &records, const QHash<QString, QJsonObject> &catalogue)
{
    QStringList ids;
    for (const QJsonValue &r : records) {
        const QString id = QString::number(Json::integer(r.toObject().value(u"tank_id"_s)));
        // The second check keeps an id once even when several records carry it.
        if (!catalogue.contains(id) && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

QString tierTitle(int tier)
{
    // The list starts at tier 1, hence the shift by one: tier 8 reads index 7, "VIII", while 0 and
    // 11 come out as digits.
    static const QStringList roman{u"I"_s,  u"II"_s,  u"III"_s, u"IV"_s, u"V"_s,
                                   u"VI"_s, u"VII"_s, u"VIII"_s, u"IX"_s, u"X"_s};
    return tier >= 1 && tier <= 10 ? roman.at(tier - 1) : QString::number(tier);
}

namespace {

// The group's key and title for one catalogue entry; an empty key when unknown.
std::pair<QString, QString> keyOf(const QJsonObject &vehicle, By by)
{
    switch (by) {
    case By::Nation: {
        const Vocabulary::Nation *n = Vocabulary::nation(Json::text(vehicle.value(u"nation"_s)));
        return n ? std::pair{n->code, n->title} : std::pair{QString(), QString()};
    }
    case By::Class: {
        const Vocabulary::VehicleClass *c =
            Vocabulary::vehicleClass(Json::text(vehicle.value(u"type"_s)));
        return c ? std::pair{c->type, c->title} : std::pair{QString(), QString()};
    }
    case By::Tier: {
        const QJsonValue tier = vehicle.value(u"tier"_s);
        const qint64 t = Json::integer(tier);
        // A tier below 1 counts as unknown, just like an absent or null one.
        if (!Json::isPresent(tier) || tier.isNull() || t < 1)
            return {};
        return {QString::number(t), tierTitle(int(t))};
    }
    }
    return {};
}

// Where a key stands in the vocabulary's order.
int orderOf(const QString &key, By by)
{
    // The empty key must sort behind the fallback below: 1 << 20 is 1048576, 1 << 19 is 524288.
    if (key.isEmpty())
        return 1 << 20;
    switch (by) {
    case By::Nation: {
        const auto &all = Vocabulary::nations();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).code == key)
                return i;
        break;
    }
    case By::Class: {
        const auto &all = Vocabulary::vehicleClasses();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).type == key)
                return i;
        break;
    }
    case By::Tier:
        // Compared as numbers, "10" follows "9"; as text it would come before "2".
        return key.toInt();
    }
    return 1 << 19;
}

} // namespace

QList<Group> groups(const QJsonArray &records, const QHash<QString, QJsonObject> &catalogue, By by)
{
    QList<Group> list;
    for (const QJsonValue &r : records) {
        const QJsonObject record = r.toObject();
        const QString id = QString::number(Json::integer(record.value(u"tank_id"_s)));
        // An id the catalogue lacks gives an empty object here, so keyOf finds no value to group
        // by.
        const auto [key, title] = keyOf(catalogue.value(id), by);
        auto it = std::find_if(list.begin(), list.end(), [&key = key](const Group &g) { return g.key == key; });
        if (it == list.end()) {
            list.append(Group{key, key.isEmpty() ? u"Unknown"_s : title});
            // append may move the list's storage, so the old iterator can't be used and is taken
            // again.
            it = list.end() - 1;
        }
        const QJsonValue statistics = record.value(u"statistics"_s);
        ++it->vehicles;
        // Negative counts are raised to 0, so one odd record can't lower a group's total.
        it->battles += std::max<qint64>(0, Json::integer(Json::at(statistics, u"battles"_s)));
        it->wins += std::max<qint64>(0, Json::integer(Json::at(statistics, u"wins"_s)));
    }
    // Until here the groups stand in the order their first vehicle was met; the stable sort keeps
    // that order between equal places.
    std::stable_sort(list.begin(), list.end(), [by](const Group &a, const Group &b) {
        return orderOf(a.key, by) < orderOf(b.key, by);
    });
    return list;
}

} // namespace PlayerBreakdown
