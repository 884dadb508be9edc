#include "DemoPlayerCases.h"

#include "DemoCommunity.h"
#include "DemoHttp.h"
#include "DemoVehicles.h"

using namespace Qt::StringLiterals;

namespace demo::playercases {

namespace {

constexpr qint64 FirstId = 400000001;

struct Case
{
    qint64 id;
    QJsonValue nickname;
    int model; // the generated account whose other data it borrows
};

const QList<Case> &cases()
{
    static const QList<Case> list = {
        {FirstId, u"CaseEqualRatios"_s, 10},
        {FirstId + 1, u"CaseFewBattles"_s, 11},
        {FirstId + 2, u"CaseNullStats"_s, 12},
        {FirstId + 3, QJsonValue(QJsonValue::Null), 13},
    };
    return list;
}

const Case *find(qint64 id)
{
    for (const Case &c : cases()) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// The index wraps at the vehicle count, so a small world still yields vehicles it has: with 10 of
// them, index 12 becomes 2. qMax() keeps an empty world from dividing by zero.
QJsonObject tank(const VehicleWorld &vehicles, int index, int battles, int wins, int mastery)
{
    return QJsonObject{{u"tank_id"_s, VehicleWorld::tankIdAt(index % qMax(1, vehicles.count()))},
                       {u"mark_of_mastery"_s, mastery},
                       {u"statistics"_s, QJsonObject{{u"battles"_s, battles}, {u"wins"_s, wins}}}};
}

} // namespace

QJsonArray search(const QString &text)
{
    const QString needle = foldText(text);
    QJsonArray found;
    if (!needle.startsWith(u"case"))
        return found;
    for (const Case &c : cases()) {
        // A null nickname has no text to compare, so that account turns up in each search that
        // gets past the check above.
        if (c.nickname.isNull() || foldText(c.nickname.toString()).startsWith(needle))
            found.append(QJsonObject{{u"account_id"_s, c.id}, {u"nickname"_s, c.nickname}});
    }
    return found;
}

bool owns(qint64 accountId)
{
    return find(accountId) != nullptr;
}

QJsonObject info(qint64 accountId, const CommunityWorld &community, const VehicleWorld &vehicles)
{
    const Case *c = find(accountId);
    QJsonObject record = community.accountInfo(c->model);
    record.insert(u"account_id"_s, c->id);
    record.insert(u"nickname"_s, c->nickname);
    if (c->id == FirstId + 2) {
        record.insert(u"statistics"_s, QJsonValue::Null);
        return record;
    }
    qint64 battles = 0, wins = 0;
    for (const QJsonValue &t : tanks(accountId, vehicles)) {
        const QJsonObject counts = t.toObject().value(u"statistics"_s).toObject();
        battles += counts.value(u"battles"_s).toInteger();
        wins += counts.value(u"wins"_s).toInteger();
    }
    QJsonObject statistics = record.value(u"statistics"_s).toObject();
    QJsonObject all = statistics.value(u"all"_s).toObject();
    all.insert(u"battles"_s, battles);
    all.insert(u"wins"_s, wins);
    all.insert(u"draws"_s, 0);
    all.insert(u"losses"_s, battles - wins);
    statistics.insert(u"all"_s, all);
    record.insert(u"statistics"_s, statistics);
    return record;
}

QJsonArray tanks(qint64 accountId, const VehicleWorld &vehicles)
{
    switch (accountId - FirstId) {
    case 0: // 60 % at 10, 20 and 15 battles: the one with 20 is the most efficient
        return {tank(vehicles, 3, 10, 6, 2), tank(vehicles, 5, 20, 12, 3), tank(vehicles, 7, 15, 9, 1),
                tank(vehicles, 9, 40, 18, 0), tank(vehicles, 11, 0, 0, 0)};
    case 1: // nothing above 5 battles
        return {tank(vehicles, 2, 5, 5, 1), tank(vehicles, 4, 3, 1, 0), tank(vehicles, 6, 1, 0, 0)};
    case 2:
        return {tank(vehicles, 8, 120, 61, 4)};
    default: // the null nickname: vehicles never taken into battle among others
        return {tank(vehicles, 1, 0, 0, 0), tank(vehicles, 12, 33, 17, 2), tank(vehicles, 14, 0, 0, 0)};
    }
}

QJsonObject achievements(qint64 accountId, const CommunityWorld &community)
{
    return community.accountAchievements(find(accountId)->model);
}

} // namespace demo::playercases
