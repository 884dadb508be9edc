/*
 * Turns each content query into an HttpRequest without sending it. The named queries pick a script
 * and parameters and pass through request(), which fixes the method to POST and appends the script
 * to the configured base. The base is read from Config for each request.
 */
#include "api/ContentServer.h"

#include "services/Config.h"
#include "services/Localizer.h"

using namespace Qt::StringLiterals;

ContentServer::ContentServer(const Config &config, const Localizer &localizer)
    : m_config(config), m_localizer(localizer)
{
}

QString ContentServer::baseAddress() const
{
    return m_config.value(Config::ContentBase);
}

QString ContentServer::localization() const
{
    return m_localizer.localizedText(u"en"_s);
}

HttpRequest ContentServer::request(const QString &script, RequestParams params) const
{
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = QUrl(baseAddress() + script, QUrl::TolerantMode);
    request.params = std::move(params);
    return request;
}

HttpRequest ContentServer::guides() const
{
    return request(GuideScript, {{u"localization"_s, localization()}, {u"type"_s, u"link"_s}});
}

// Uses the same script as newsList(); the missing type parameter is what tells the two apart.
HttpRequest ContentServer::forumList() const
{
    return request(RssScript, {});
}

HttpRequest ContentServer::newsList() const
{
    return request(RssScript, {{u"type"_s, u"News"_s}});
}

HttpRequest ContentServer::wiki(const QString &vehicleId) const
{
    return request(WikiScript, {{u"id"_s, vehicleId}, {u"localization"_s, localization()}});
}

// The whole list goes in as the one value of id.
HttpRequest ContentServer::hullbook(const QStringList &vehicleIds) const
{
    return request(HullbookScript,
                   {{u"id"_s, vehicleIds}, {u"localization"_s, localization()}});
}
