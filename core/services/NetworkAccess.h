#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The process's network access, built in one place: redirects only to equally
// safe addresses, a 60 s transfer timeout, the program's user agent, and a disk
// cache for images under the cache folder.
namespace NetworkAccess {

inline constexpr int TransferTimeoutMs = 60000;

// "IronvaleCompanion/<version>"
QString userAgent();
// "<CacheLocation>/images" unless set (the profile's picture cache).
QString imageCacheDirectory();
// Before the first manager is made: the folder of the picture disk cache.
void setImageCacheDirectory(const QString &directory);

// The one manager of the process (created on first use, on the main thread).
QNetworkAccessManager &manager();

// A new manager with the same settings (the QML image loader asks for one per
// loader thread); owned by `parent`.
QNetworkAccessManager *createManager(QObject *parent = nullptr);

} // namespace NetworkAccess

// Hands QML's image loads a manager with the process settings. Install with
// QQmlEngine::setNetworkAccessManagerFactory.
class IronvaleNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
