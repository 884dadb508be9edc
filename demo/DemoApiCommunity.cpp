#include "DemoApi.h"
#include "DemoPlayerCases.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// The `limit` of the search endpoints: default and most 100.
std::optional<int> searchLimit(const Params &p, QJsonObject *error)
{
    const QString text = p.valueOr(u"limit"_s).trimmed();
    if (text.isEmpty())
        return 100;
    bool ok = false;
    const int limit = text.toInt(&ok);
    // A number too large for int fails to parse as well, so it ends here and not at the clamp
    // below.
    if (!ok) {
        *error = errors::invalid(u"limit"_s, text);
        return std::nullopt;
    }
    // Numbers out of range are moved to the nearest bound, not refused: 0 becomes 1 and 250
    // becomes 100.
    return qBound(1, limit, 100);
}

// Identifiers of a look-up: "id" lists, comma-separated or as "id[]" pairs.
std::optional<QList<qint64>> lookupIds(const Params &p, const QString &name, QJsonObject *error)
{
    const QStringList texts = p.list(name);
    if (texts.isEmpty()) {
        *error = errors::notSpecified(name);
        return std::nullopt;
    }
    // 100 identifiers pass, 101 do not. For `account_id` the message is
    // ACCOUNT_ID_LIST_LIMIT_EXCEEDED.
    if (texts.size() > 100) {
        *error = errorEnvelope(407, name.toUpper() + u"_LIST_LIMIT_EXCEEDED"_s, name);
        return std::nullopt;
    }
    QList<qint64> ids;
    for (const QString &t : texts) {
        // One unreadable identifier fails the whole request. Repeated ones stay in the list.
        const auto id = readId(t);
        if (!id) {
            *error = errors::invalid(name, t);
            return std::nullopt;
        }
        ids.append(*id);
    }
    return ids;
}

// Cuts a record down to the `fields` parameter. Without that parameter the record goes out whole.
QJsonObject filtered(const Params &p, const QJsonObject &record)
{
    const FieldFilter filter(p.valueOr(u"fields"_s));
    return filter.isEmpty() ? record : filter.apply(record);
}

// A look-up by identifiers: `data` holds one member per identifier asked for,
// null for an unknown one. `indexOf` maps an identifier to a record number
// (-1: unknown); `make` builds the answer for a record number.
template<typename IndexOf, typename Make>
QJsonObject lookUp(const Params &p, const QString &name, IndexOf indexOf, Make make)
{
    QJsonObject error;
    const auto ids = lookupIds(p, name, &error);
    if (!ids)
        return error;
    QJsonObject data;
    for (qint64 id : *ids) {
        // `make` has to run right after `indexOf` for the same identifier: the account look-ups
        // pass the case identifier between the two in one shared variable. A repeated identifier
        // is built again and replaces its member.
        const int index = indexOf(id);
        data.insert(QString::number(id), index < 0 ? QJsonValue(QJsonValue::Null) : make(index));
    }
    return okEnvelope(data);
}

// The record number of an account; the fixed case accounts come after the
// generated ones (their identifier is kept in `caseId` for the look-up).
auto accountIndexOrCase(const CommunityWorld &c, qint64 &caseId)
{
    // `accountCount()`, one past the last generated account, marks a case account, so callers must
    // test for it before using the index. Both captures are references and must outlive the
    // returned function.
    return [&c, &caseId](qint64 id) {
        if (playercases::owns(id)) {
            caseId = id;
            return c.accountCount();
        }
        return c.accountIndex(id);
    };
}

} // namespace

QJsonObject DemoApi::achievements(const Params &p, const QString &base)
{
    QJsonObject data = m_world.community().achievements(wantsRussian(p), base);
    const FieldFilter filter(p.valueOr(u"fields"_s));
    if (!filter.isEmpty()) {
        // The filter is applied to each medal, because the top level is keyed by medal and not by
        // field.
        for (auto it = data.begin(); it != data.end(); ++it)
            it.value() = filter.apply(it.value().toObject());
    }
    return okEnvelope(data);
}

QJsonObject DemoApi::accountList(const Params &p, const QString &)
{
    const QString search = p.valueOr(u"search"_s).trimmed();
    if (search.isEmpty())
        return errors::searchNotSpecified();
    QJsonObject error;
    const auto limit = searchLimit(p, &error);
    if (!limit)
        return error;
    QJsonArray data;
    const CommunityWorld &c = m_world.community();
    const QList<int> found = c.searchAccounts(search, *limit);
    for (int i : found)
        data.append(filtered(p, c.accountListRecord(i)));
    for (const QJsonValue record : playercases::search(search)) {
        if (data.size() < *limit)
            data.append(filtered(p, record.toObject()));
    }
    return okEnvelope(data);
}

namespace {

// Battles played on top of the generated counters: a little over half won,
// 1 500 damage, 700 experience and 0.8 frags each, two in five survived.
QJsonObject addBattles(QJsonObject s, int n)
{
    // Only counters already present as numbers grow. A null or missing one stays as it is, so the
    // same function serves full account sections and the short vehicle ones.
    const auto add = [&s](const QString &key, qint64 more) {
        if (s.value(key).isDouble())
            s.insert(key, qint64(s.value(key).toDouble()) + more);
    };
    add(u"battles"_s, n);
    // Integer division rounds down and losses take the rest, so both always add up to n: 7 battles
    // give 3 wins and 4 losses.
    add(u"wins"_s, n * 11 / 20);
    add(u"losses"_s, n - n * 11 / 20);
    // Widened before multiplying, since 2 000 000 battles would already give 3 000 000 000, more
    // than an int holds.
    add(u"damage_dealt"_s, qint64(n) * 1500);
    add(u"xp"_s, qint64(n) * 700);
    add(u"frags"_s, n * 4 / 5);
    add(u"survived_battles"_s, n * 2 / 5);
    return s;
}

QJsonObject withPlayedBattles(QJsonObject info, int n)
{
    if (n <= 0 || !info.value(u"statistics"_s).isObject())
        return info;
    QJsonObject statistics = info.value(u"statistics"_s).toObject();
    // `toObject()` returns a copy, so the changed section has to be inserted back at each level.
    if (statistics.value(u"all"_s).isObject())
        statistics.insert(u"all"_s, addBattles(statistics.value(u"all"_s).toObject(), n));
    info.insert(u"statistics"_s, statistics);
    return info;
}

// The first vehicle takes all the extra battles. An account without vehicles stays without them.
QJsonArray withPlayedBattles(QJsonArray tanks, int n)
{
    if (n <= 0 || tanks.isEmpty())
        return tanks;
    QJsonObject first = tanks.at(0).toObject();
    first.insert(u"statistics"_s, addBattles(first.value(u"statistics"_s).toObject(), n));
    tanks.replace(0, first);
    return tanks;
}

} // namespace

void DemoApi::play(qint64 accountId, int battles)
{
    QMutexLocker lock(&m_playMutex);
    m_played[accountId] += std::max(0, battles);
}

void DemoApi::setGrowth(int battlesPerAnswer)
{
    QMutexLocker lock(&m_playMutex);
    // Takes the same lock as `accountInfo`, which reads the growth while it updates the counters.
    m_growth = std::max(0, battlesPerAnswer);
}

int DemoApi::played(qint64 accountId) const
{
    QMutexLocker lock(&m_playMutex);
    // `value()` gives 0 for an account that has not played and, unlike `operator[]`, adds no
    // entry.
    return m_played.value(accountId);
}

QJsonObject DemoApi::accountInfo(const Params &p, const QString &)
{
    const CommunityWorld &c = m_world.community();
    qint64 caseId = 0;
    return lookUp(p, u"account_id"_s, accountIndexOrCase(c, caseId), [&](int index) {
        if (index >= c.accountCount())
            return QJsonValue(filtered(p, playercases::info(caseId, c, m_world.vehicles())));
        const qint64 id = c.accountIdAt(index);
        {
            QMutexLocker lock(&m_playMutex);
            if (m_growth > 0)
                m_played[id] += m_growth;
        }
        return QJsonValue(filtered(p, withPlayedBattles(c.accountInfo(index), played(id))));
    });
}

QJsonObject DemoApi::accountTanks(const Params &p, const QString &)
{
    const CommunityWorld &c = m_world.community();
    qint64 caseId = 0;
    return lookUp(p, u"account_id"_s, accountIndexOrCase(c, caseId), [&](int index) {
        QJsonArray tanks;
        const QJsonArray all = index >= c.accountCount()
                                   ? playercases::tanks(caseId, m_world.vehicles())
                                   : withPlayedBattles(c.accountTanks(index), played(c.accountIdAt(index)));
        for (const QJsonValue t : all)
            tanks.append(filtered(p, t.toObject()));
        return QJsonValue(tanks);
    });
}

QJsonObject DemoApi::accountAchievements(const Params &p, const QString &)
{
    const CommunityWorld &c = m_world.community();
    qint64 caseId = 0;
    return lookUp(p, u"account_id"_s, accountIndexOrCase(c, caseId), [&](int index) {
        if (index >= c.accountCount())
            return QJsonValue(filtered(p, playercases::achievements(caseId, c)));
        return QJsonValue(filtered(p, c.accountAchievements(index)));
    });
}

QJsonObject DemoApi::clansList(const Params &p, const QString &base)
{
    const QString search = p.valueOr(u"search"_s).trimmed();
    if (search.isEmpty())
        return errors::searchNotSpecified();
    QJsonObject error;
    const auto limit = searchLimit(p, &error);
    if (!limit)
        return error;
    const CommunityWorld &c = m_world.community();
    QJsonArray data;
    for (int i : c.searchClans(search, *limit))
        data.append(filtered(p, c.clanListRecord(i, base)));
    return okEnvelope(data);
}

QJsonObject DemoApi::clansInfo(const Params &p, const QString &base)
{
    const CommunityWorld &c = m_world.community();
    const bool ru = wantsRussian(p);
    return lookUp(p, u"clan_id"_s, [&c](qint64 id) { return c.clanIndex(id); },
                  [&](int index) { return QJsonValue(filtered(p, c.clanInfo(index, ru, base))); });
}

QJsonObject DemoApi::guides(const Params &p, const QString &base)
{
    // Only the "link" kind is published.
    const QString type = p.valueOr(u"type"_s, u"link"_s);
    // Another type is no error: the answer is still "ok", with an empty list.
    const QJsonArray data = type == u"link" ? m_world.content().guides(wantsRussian(p, u"localization"_s), base)
                                            : QJsonArray();
    return QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

QJsonObject DemoApi::rss(const Params &p, const QString &base)
{
    const QString type = p.valueOr(u"type"_s);
    // The comparison is case-sensitive: "News" gives the news sources, a missing type the forum
    // sources, and "news" an empty list.
    const QJsonArray data = type == u"News" ? m_world.content().newsSources(base)
                            : type.isEmpty() ? m_world.content().forumSources(base)
                                             : QJsonArray();
    return QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

} // namespace demo
