/*
 * Composes game API requests and leaves sending them to the caller. Each endpoint method collects
 * its own parameters and ends in request(), which adds the application key and joins host and
 * path. Encyclopedia methods take host and key from Config by way of the Localizer, while account
 * and clan methods use the pair they are given.
 */
#include "api/GameApi.h"

#include "services/Config.h"
#include "services/Localizer.h"

using namespace Qt::StringLiterals;

GameApi::GameApi(const Config &config, const Localizer &localizer)
    : m_config(config), m_localizer(localizer)
{
}

// The configured NA address is itself the text that is looked up, so the localizer's answer is the
// host used. The region chosen by the player plays no part here.
QString GameApi::encyclopediaHost() const
{
    return m_localizer.localizedText(m_config.apiHost(u"NA"_s));
}

QString GameApi::encyclopediaKey() const
{
    // Looked up twice: the first entry names the key whose entry is used.
    return m_localizer.localizedText(m_localizer.localizedText(m_config.apiKey(u"NA"_s)));
}

// The text looked up is "en"; the localizer's answer is what gets sent.
QString GameApi::language() const
{
    return m_localizer.localizedText(u"en"_s);
}

// Host and path are joined as plain text. The paths start with a slash, so a host should come
// without a trailing one.
HttpRequest GameApi::request(const QString &host, const QString &key, const QString &path,
                             RequestParams params) const
{
    // Added here for every endpoint, so the methods below leave it out of their lists.
    params.insert(u"application_id"_s, key);
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    request.url = QUrl(host + path, QUrl::TolerantMode);
    request.params = std::move(params);
    return request;
}

HttpRequest GameApi::vehicles(int limit, int pageNo, bool withFields) const
{
    RequestParams params{
        {u"language"_s, language()},
        {u"limit"_s, limit},
        {u"page_no"_s, pageNo},
    };
    // Without withFields the parameter is absent altogether, not sent empty.
    if (withFields)
        params.insert(u"fields"_s, VehicleListFields);
    return request(encyclopediaHost(), encyclopediaKey(), VehiclesPath, std::move(params));
}

HttpRequest GameApi::vehicleProfile(const QString &tankId) const
{
    return request(encyclopediaHost(), encyclopediaKey(), VehicleProfilePath,
                   {{u"language"_s, language()}, {u"tank_id"_s, tankId}});
}

// Six ids of the same type follow one another, so a swapped pair still compiles. The order is
// tank, radio, engine, gun, turret, suspension, unlike the order of the list below.
HttpRequest GameApi::vehicleProfileModules(const QString &tankId, const QString &radioId,
                                           const QString &engineId, const QString &gunId,
                                           const QString &turretId,
                                           const QString &suspensionId) const
{
    return request(encyclopediaHost(), encyclopediaKey(), VehicleProfileModulesPath,
                   {
                       {u"engine_id"_s, engineId},
                       {u"gun_id"_s, gunId},
                       {u"language"_s, language()},
                       {u"radio_id"_s, radioId},
                       {u"suspension_id"_s, suspensionId},
                       {u"tank_id"_s, tankId},
                       {u"turret_id"_s, turretId},
                   });
}

HttpRequest GameApi::achievements() const
{
    return request(encyclopediaHost(), encyclopediaKey(), AchievementsPath,
                   {{u"language"_s, language()}});
}

// The account methods send no language, unlike the clan and encyclopedia ones.
HttpRequest GameApi::accountList(const QString &client, const QString &appId,
                                 const QString &search) const
{
    return request(client, appId, AccountListPath, {{u"search"_s, search}});
}

HttpRequest GameApi::accountInfo(const QString &client, const QString &appId,
                                 const QString &accountId) const
{
    return request(client, appId, AccountInfoPath, {{u"account_id"_s, accountId}});
}

HttpRequest GameApi::accountTanks(const QString &client, const QString &appId,
                                  const QString &accountId) const
{
    return request(client, appId, AccountTanksPath, {{u"account_id"_s, accountId}});
}

HttpRequest GameApi::accountAchievements(const QString &client, const QString &appId,
                                         const QString &accountId) const
{
    return request(client, appId, AccountAchievementsPath, {{u"account_id"_s, accountId}});
}

// Host and key come from the caller, but the language still comes from the localizer.
HttpRequest GameApi::clansList(const QString &client, const QString &appId,
                               const QString &search) const
{
    return request(client, appId, ClansListPath,
                   {{u"language"_s, language()}, {u"search"_s, search}});
}

HttpRequest GameApi::clansInfo(const QString &client, const QString &appId,
                               const QString &clanId) const
{
    return request(client, appId, ClansInfoPath,
                   {{u"clan_id"_s, clanId}, {u"language"_s, language()}});
}
