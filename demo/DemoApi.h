#pragma once

#include "DemoHttp.h"
#include "DemoWorld.h"

#include <QHash>
#include <QMutex>
#include <QString>

namespace demo {

// Answers one request of the game API, the content server, the feeds, the
// store search, the web pages and the images, from the world. Thread-safe:
// the world is read-only; only the rate counters change.
class DemoApi
{
public:
    DemoApi(const World &world, QHash<QString, QString> keys, double rateLimit);

    // `base`: the server's own address as the caller reached it
    // ("http://127.0.0.1:8080"), for the image addresses inside answers.
    // Unknown paths give a 404 reply.
    Reply handle(const QString &method, const QString &path, const Params &params, const QString &base);

    // Region code of an accepted key, or empty.
    QString regionOfKey(const QString &key) const;

    // Counters that grow: `battles` more battles of the account, from its next
    // answers on (statistics → all, and its first vehicle). Growth: every
    // account information answer first plays that many battles of the account.
    void play(qint64 accountId, int battles);
    void setGrowth(int battlesPerAnswer);
    int played(qint64 accountId) const;

private:
    using Handler = QJsonObject (DemoApi::*)(const Params &, const QString &base);

    Reply handleApi(Handler handler, const Params &params, const QString &base);
    bool rateLimited(const QString &key);

    // Encyclopedia.
    QJsonObject vehicles(const Params &p, const QString &base);
    QJsonObject vehicleProfile(const Params &p, const QString &base);
    QJsonObject vehicleProfileModules(const Params &p, const QString &base);
    QJsonObject profiles(const Params &p, bool withModules);
    QJsonObject achievements(const Params &p, const QString &base);
    // Accounts and clans.
    QJsonObject accountList(const Params &p, const QString &base);
    QJsonObject accountInfo(const Params &p, const QString &base);
    QJsonObject accountTanks(const Params &p, const QString &base);
    QJsonObject accountAchievements(const Params &p, const QString &base);
    QJsonObject clansList(const Params &p, const QString &base);
    QJsonObject clansInfo(const Params &p, const QString &base);
    // Content server scripts.
    QJsonObject wiki(const Params &p, const QString &base);
    QJsonObject hullbook(const Params &p, const QString &base);
    QJsonObject guides(const Params &p, const QString &base);
    QJsonObject rss(const Params &p, const QString &base);

    const World &m_world;
    QHash<QString, QString> m_keys;
    double m_rateLimit;
    QMutex m_rateMutex;
    QHash<QString, std::pair<qint64, int>> m_rate; // key → (second, count)
    mutable QMutex m_playMutex;
    QHash<qint64, int> m_played; // account id → battles played since the start
    int m_growth = 0;
};

} // namespace demo
