#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo {

class Rng;
class VehicleWorld;

// Players, clans and achievements of a world. Names, clan membership and the
// achievement catalogue are made when the world is made; every account's
// statistics, vehicles and counters are made on demand from the seed.
class CommunityWorld
{
public:
    CommunityWorld(quint64 seed, const VehicleWorld &vehicles);

    // Achievements: the encyclopedia's `data` object, keyed by API name.
    QJsonObject achievements(bool ru, const QString &base) const;
    const QStringList &achievementKeys() const { return m_achievementKeys; }

    // Accounts.
    int accountCount() const { return int(m_nicknames.size()); }
    qint64 accountIdAt(int index) const;
    int accountIndex(qint64 accountId) const; // -1 when unknown
    // Indexes of the accounts whose nickname matches `search` (prefix matches
    // first, then other substrings), at most `limit`.
    QList<int> searchAccounts(const QString &search, int limit) const;
    QJsonObject accountListRecord(int index) const;
    QJsonObject accountInfo(int index) const;
    // `statistics` → `all` → `battles` of accountInfo(index).
    int accountBattles(int index) const;
    // The vehicles of the account; their battles add up to accountBattles(index).
    QJsonArray accountTanks(int index) const;
    QJsonObject accountAchievements(int index) const;

    // Clans.
    int clanCount() const { return int(m_clans.size()); }
    qint64 clanIdAt(int index) const;
    int clanIndex(qint64 clanId) const;
    QList<int> searchClans(const QString &search, int limit) const;
    QJsonObject clanListRecord(int index, const QString &base) const;
    QJsonObject clanInfo(int index, bool ru, const QString &base) const;

private:
    struct Member
    {
        int account;
        QString role;
        qint64 joinedAt;
    };
    struct Clan
    {
        bool nameNull = false;
        QString name, tag, folded, foldedTag;
        bool disbanded = false;
        int membersCount = 0;
        QList<Member> members;
        int creator = -1;
        qint64 createdAt = 0;
        int descriptionKind = 0; // 0 empty, 1 short, 2 long
        // The showcase clans: a description of their own (JSON null included).
        bool ownDescription = false;
        QJsonValue description;
    };
    // The showcase clans after the generated ones: a null description, one
    // naming a picture file, markup characters in name and description.
    void addShowcaseClans(const QList<int> &order, int next, int fixedAccounts);
    // The generator of accountInfo(index), from its first draw.
    Rng infoRng(int index) const;

    quint64 m_seed;
    const VehicleWorld &m_vehicles;
    QStringList m_nicknames;          // empty string: null nickname
    QList<bool> m_nicknameNull;
    QStringList m_folded;
    QList<int> m_clanOfAccount;       // -1 none
    QList<qint8> m_noClanKind;        // for accounts without clan: 0 → null, 1 → 0
    QList<Clan> m_clans;
    QStringList m_achievementKeys;
};

} // namespace demo
