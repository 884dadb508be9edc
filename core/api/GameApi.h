/*
 * Declares the builder that keeps endpoint paths, parameter names and key handling in one place.
 * Callers choose an endpoint method, get back a filled HttpRequest and send it themselves. Two
 * sources of host and key exist side by side: the encyclopedia methods find their own, the region
 * methods are told.
 */
#pragma once

#include "services/HttpClient.h"

#include <QString>
#include <QStringList>

class Config;
class Localizer;

// Builds the game API requests: GET host + path with application_id (and
// language where the endpoint takes it) in the query.
class GameApi
{
public:
    // Each path starts with a slash, because request() puts nothing between host and path.
    static inline const QString VehiclesPath = QStringLiteral("/ivl/encyclopedia/vehicles/");
    static inline const QString VehicleProfilePath = QStringLiteral("/ivl/encyclopedia/vehicleprofile/");
    static inline const QString VehicleProfileModulesPath = QStringLiteral("/ivl/encyclopedia/vehicleprofile//");
    static inline const QString AchievementsPath = QStringLiteral("/ivl/encyclopedia/achievements/");
    static inline const QString AccountListPath = QStringLiteral("/ivl/account/list/");
    static inline const QString AccountInfoPath = QStringLiteral("/ivl/account/info/");
    static inline const QString AccountTanksPath = QStringLiteral("/ivl/account/tanks/");
    static inline const QString AccountAchievementsPath = QStringLiteral("/ivl/account/achievements/");
    static inline const QString ClansListPath = QStringLiteral("/pbn/clans/list/");
    static inline const QString ClansInfoPath = QStringLiteral("/pbn/clans/info/");
    // Goes out as one fields value, and only from vehicles() when withFields is true.
    static inline const QString VehicleListFields = QStringLiteral("-crew, -provisions, -default_profile");

    // Keeps references to both arguments, so they must outlive this object.
    GameApi(const Config &config, const Localizer &localizer);

    // Encyclopedia host: localizedText(NA host); key: localizedText(localizedText(NA key)).
    QString encyclopediaHost() const;
    QString encyclopediaKey() const;
    QString language() const; // localizedText("en")

    // Any endpoint: host + path, application_id added to params.
    HttpRequest request(const QString &host, const QString &key, const QString &path,
                        RequestParams params) const;

    // Encyclopedia endpoints.
    HttpRequest vehicles(int limit, int pageNo, bool withFields) const;
    HttpRequest vehicleProfile(const QString &tankId) const;
    // Mind the argument order: all six are strings, and the compiler cannot catch a mix-up.
    HttpRequest vehicleProfileModules(const QString &tankId, const QString &radioId,
                                      const QString &engineId, const QString &gunId,
                                      const QString &turretId, const QString &suspensionId) const;
    HttpRequest achievements() const;

    // Region endpoints: the screen's `client` (host) and `AppID` (key), as they stand.
    HttpRequest accountList(const QString &client, const QString &appId, const QString &search) const;
    HttpRequest accountInfo(const QString &client, const QString &appId, const QString &accountId) const;
    HttpRequest accountTanks(const QString &client, const QString &appId, const QString &accountId) const;
    HttpRequest accountAchievements(const QString &client, const QString &appId,
                                    const QString &accountId) const;
    // Client and appId belong together: a RegionServer row holds such a pair as host and key.
    HttpRequest clansList(const QString &client, const QString &appId, const QString &search) const;
    HttpRequest clansInfo(const QString &client, const QString &appId, const QString &clanId) const;

private:
    // Read anew for each encyclopedia request; nothing is cached here.
    const Config &m_config;
    const Localizer &m_localizer;
};
