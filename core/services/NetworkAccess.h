#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

#include <memory>

class QNetworkReply;

// The process's network access, built in one place: a 60 s transfer timeout
// and four times that for a whole request, the program's user agent, a disk
// cache for images under the cache folder, and redirects followed only to the
// host asked (pictures also from https to https on another host; never to a
// less safe address). A refused redirect is logged and ends the request.
namespace NetworkAccess {

inline constexpr int TransferTimeoutMs = 60000;
// Multiple of a request's silence limit (its transfer timeout) that the whole
// request may take: a server that trickles bytes in cannot hold it for ever.
inline constexpr int WholeRequestFactor = 4;
// The largest picture read (the "http.picture.mb" default), and the most
// memory a picture may take once decoded, in megabytes.
inline constexpr qint64 DefaultPictureLimit = qint64(8) * 1024 * 1024;
inline constexpr int DecodedPictureLimitMb = 64;

// Which redirects a request follows.
enum class RedirectRule {
    SameHost,       // the game API and the content server
    SameHostOrHttps // pictures and other fetched files: also https → https elsewhere
};
// A request attribute (an int of RedirectRule) that sets the rule of one
// request; without it the manager's own rule holds.
inline constexpr QNetworkRequest::Attribute RedirectRuleAttribute =
    QNetworkRequest::Attribute(QNetworkRequest::User + 17);
bool redirectAllowed(const QUrl &from, const QUrl &to, RedirectRule rule);
// True when `reply` ended because a redirect was refused.
bool refusedRedirect(const QNetworkReply *reply);

// "IronvaleCompanion/<version>"
QString userAgent();
// "<CacheLocation>/images" unless set (the profile's picture cache).
QString imageCacheDirectory();
// Before the first manager is made: the folder of the picture disk cache.
void setImageCacheDirectory(const QString &directory);
// The byte limit of the picture managers made from now on.
void setPictureLimit(qint64 bytes);
qint64 pictureLimit();

// Aborts `reply` once it has run `milliseconds` in all (OperationCanceledError).
void limitDuration(QNetworkReply *reply, int milliseconds);
// Aborts `reply` as soon as its answer is announced as, or has grown, larger
// than `limit` bytes; the flag then tells why the reply ended.
std::shared_ptr<bool> limitSize(QNetworkReply *reply, qint64 limit);

// The one manager of the process (created on first use, on the main thread).
QNetworkAccessManager &manager();

// A new manager with the same settings; owned by `parent`.
QNetworkAccessManager *createManager(QObject *parent = nullptr);
// A manager for pictures (the QML image loader asks for one per loader
// thread): a picture past the byte limit, or whose header announces more than
// DecodedPictureLimitMb once decoded, is refused before it is kept anywhere.
QNetworkAccessManager *createPictureManager(QObject *parent = nullptr);

} // namespace NetworkAccess

// Hands QML's image loads a picture manager. Install with
// QQmlEngine::setNetworkAccessManagerFactory.
// Made on the main thread, it also sets the decoder's allocation limit to the
// decoded limit of pictures.
class IronvaleNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    IronvaleNetworkAccessManagerFactory();
    QNetworkAccessManager *create(QObject *parent) override;
};
