#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace demo {

struct Reply;

// What the program's own content server publishes besides notes (guides,
// news and forum lists), the feeds those lists point at, the maker's apps in
// the store search, and the web pages the app opens.
class ContentWorld
{
public:
    explicit ContentWorld(quint64 seed) : m_seed(seed) {}

    QJsonArray guides(bool ru, const QString &base) const;
    QJsonArray newsSources(const QString &base) const;
    QJsonArray forumSources(const QString &base) const;

    // "/feeds/<name>.rss" (RSS 2.0) or "/feeds/<name>.atom" (Atom).
    std::optional<Reply> feed(const QString &path, const QString &base) const;
    // The store search answer for `term` (matches the seller or an app name).
    QJsonObject storeSearch(const QString &term, const QString &entity, const QString &base) const;
    // "/store/app/<id>" or "/store/app/id<id>".
    std::optional<Reply> productPage(const QString &path, const QString &base) const;
    // Any "/web/..." page.
    std::optional<Reply> webPage(const QString &path, const QString &base) const;

private:
    quint64 m_seed;
};

} // namespace demo
