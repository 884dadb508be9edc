#pragma once

#include "services/HttpClient.h"

#include <QString>
#include <QStringList>

class Config;
class Localizer;

// Builds the content server requests: POST base address + script, form body.
class ContentServer
{
public:
    static inline const QString GuideScript = QStringLiteral("getGuide.php");
    static inline const QString RssScript = QStringLiteral("getRss.php");
    static inline const QString WikiScript = QStringLiteral("getWiki.php");
    static inline const QString HullbookScript = QStringLiteral("getHullbook.php");

    ContentServer(const Config &config, const Localizer &localizer);

    QString baseAddress() const; // ends in "/api/IVL/"; not localized
    QString localization() const; // localizedText("en")

    HttpRequest request(const QString &script, RequestParams params) const;
    HttpRequest guides() const;                        // localization, type=link
    HttpRequest forumList() const;                     // no parameters
    HttpRequest newsList() const;                      // type=News
    HttpRequest wiki(const QString &vehicleId) const;  // id, localization
    HttpRequest hullbook(const QStringList &vehicleIds) const; // id[] list, localization

private:
    const Config &m_config;
    const Localizer &m_localizer;
};
