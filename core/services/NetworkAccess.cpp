#include "services/NetworkAccess.h"

#include "services/Log.h"
#include "services/Profile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *RefusedRedirectProperty = "ironvaleRefusedRedirect";
// Bytes of a picture's beginning looked at for its size; past them it is
// left to the decoder's own allocation limit.
constexpr qint64 PictureHeaderBytes = 256 * 1024;

QString printable(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// Refuses a picture whose header announces more than the decoded limit.
void limitDecodedSize(QNetworkReply *reply)
{
    auto decided = std::make_shared<bool>(false);
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, decided] {
        if (*decided)
            return;
        QByteArray head = reply->peek(PictureHeaderBytes);
        QBuffer buffer(&head);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid()) {
            *decided = head.size() >= PictureHeaderBytes;
            return;
        }
        *decided = true;
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (bytes > qint64(NetworkAccess::DecodedPictureLimitMb) * 1024 * 1024) {
            qCWarning(lcHttp).noquote() << u"Picture refused: %1 is %2×%3 pixels"_s.arg(printable(reply->url()))
                                               .arg(size.width())
                                               .arg(size.height());
            reply->abort();
        }
    });
}

// Adds the program's user agent to every request that names none, and holds
// every reply to the redirect rule, the whole request's time limit and, for
// pictures, their size limits.
class IronvaleAccessManager : public QNetworkAccessManager
{
public:
    IronvaleAccessManager(QObject *parent, NetworkAccess::RedirectRule rule, qint64 pictureLimit)
        : QNetworkAccessManager(parent), m_rule(rule), m_pictureLimit(pictureLimit)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original,
                                 QIODevice *outgoingData) override
    {
        QNetworkRequest request(original);
        if (!original.hasRawHeader("User-Agent"))
            request.setHeader(QNetworkRequest::UserAgentHeader, NetworkAccess::userAgent());
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        const QVariant rule = request.attribute(NetworkAccess::RedirectRuleAttribute);
        followRedirects(reply, rule.isValid() ? NetworkAccess::RedirectRule(rule.toInt()) : m_rule);
        const int silence = request.transferTimeout() > 0 ? request.transferTimeout() : transferTimeout();
        NetworkAccess::limitDuration(reply, NetworkAccess::WholeRequestFactor * silence);
        if (m_pictureLimit > 0) {
            const auto tooLarge = NetworkAccess::limitSize(reply, m_pictureLimit);
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, tooLarge, limit = m_pictureLimit] {
                if (*tooLarge)
                    qCWarning(lcHttp).noquote()
                        << u"Picture refused: %1 is larger than %2 bytes"_s.arg(printable(reply->url())).arg(limit);
            });
            limitDecodedSize(reply);
        }
        return reply;
    }

private:
    static void followRedirects(QNetworkReply *reply, NetworkAccess::RedirectRule rule)
    {
        auto current = std::make_shared<QUrl>(reply->request().url());
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, rule, current](const QUrl &to) {
            const QUrl target = current->resolved(to);
            if (NetworkAccess::redirectAllowed(*current, target, rule)) {
                *current = target;
                emit reply->redirectAllowed();
                return;
            }
            qCWarning(lcHttp).noquote()
                << u"Redirect refused: %1 to %2"_s.arg(printable(*current), printable(target));
            reply->setProperty(RefusedRedirectProperty, true);
            reply->abort();
        });
    }

    NetworkAccess::RedirectRule m_rule;
    qint64 m_pictureLimit;
};

std::atomic<qint64> g_pictureLimit{NetworkAccess::DefaultPictureLimit};
QString g_imageCacheDirectory;

QNetworkAccessManager *makeManager(QObject *parent, NetworkAccess::RedirectRule rule, qint64 pictureLimit)
{
    auto *nam = new IronvaleAccessManager(parent, rule, pictureLimit);
    nam->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    nam->setTransferTimeout(NetworkAccess::TransferTimeoutMs);
    auto *cache = new QNetworkDiskCache(nam);
    cache->setCacheDirectory(NetworkAccess::imageCacheDirectory());
    nam->setCache(cache);
    return nam;
}

} // namespace

namespace NetworkAccess {

QString userAgent()
{
    return u"IronvaleCompanion/"_s + QStringLiteral(IRONVALE_VERSION);
}

bool redirectAllowed(const QUrl &from, const QUrl &to, RedirectRule rule)
{
    const QString fromScheme = from.scheme().toLower();
    const QString toScheme = to.scheme().toLower();
    if (toScheme != u"https"_s && toScheme != u"http"_s)
        return false;
    if (fromScheme == u"https"_s && toScheme != u"https"_s)
        return false; // never to a less safe address
    if (to.host().compare(from.host(), Qt::CaseInsensitive) == 0)
        return true;
    return rule == RedirectRule::SameHostOrHttps && fromScheme == u"https"_s && !to.host().isEmpty();
}

bool refusedRedirect(const QNetworkReply *reply)
{
    return reply && reply->property(RefusedRedirectProperty).toBool();
}

QString imageCacheDirectory()
{
    return g_imageCacheDirectory.isEmpty() ? Profile::standard().imageCacheDirectory
                                           : g_imageCacheDirectory;
}

void setImageCacheDirectory(const QString &directory)
{
    g_imageCacheDirectory = directory;
}

void setPictureLimit(qint64 bytes)
{
    g_pictureLimit = bytes > 0 ? bytes : DefaultPictureLimit;
}

qint64 pictureLimit()
{
    return g_pictureLimit;
}

void limitDuration(QNetworkReply *reply, int milliseconds)
{
    if (!reply || milliseconds <= 0 || reply->isFinished())
        return;
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(milliseconds);
}

std::shared_ptr<bool> limitSize(QNetworkReply *reply, qint64 limit)
{
    auto tooLarge = std::make_shared<bool>(false);
    auto check = [reply, limit, tooLarge](qint64 received) {
        if (*tooLarge)
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (received > limit || (announced.isValid() && announced.toLongLong() > limit)) {
            *tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [check] { check(0); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [check](qint64 received, qint64) { check(received); });
    // Progress reports are spaced out; every piece that comes is announced at once.
    QObject::connect(reply, &QIODevice::readyRead, reply,
                     [reply, check] { check(reply->pos() + reply->bytesAvailable()); });
    return tooLarge;
}

QNetworkAccessManager *createManager(QObject *parent)
{
    return makeManager(parent, RedirectRule::SameHost, 0);
}

QNetworkAccessManager *createPictureManager(QObject *parent)
{
    return makeManager(parent, RedirectRule::SameHostOrHttps, pictureLimit());
}

QNetworkAccessManager &manager()
{
    // Owned by the application object; built again should a new one replace it.
    static QPointer<QNetworkAccessManager> instance;
    if (!instance)
        instance = createManager(QCoreApplication::instance());
    return *instance;
}

} // namespace NetworkAccess

IronvaleNetworkAccessManagerFactory::IronvaleNetworkAccessManagerFactory()
{
    QImageReader::setAllocationLimit(NetworkAccess::DecodedPictureLimitMb);
}

QNetworkAccessManager *IronvaleNetworkAccessManagerFactory::create(QObject *parent)
{
    return NetworkAccess::createPictureManager(parent);
}
