/*
 * Builds network managers that share one set of rules, both for the process-wide manager() and for
 * the QML factory, which end up in createManager(). Each manager gets its own disk cache object as
 * a child, pointed at the directory that imageCacheDirectory() gives at that moment. A directory
 * set later therefore reaches only managers made afterwards. The manager subclass adds the user
 * agent as each request is created, so callers need not set it.
 */
#include "services/NetworkAccess.h"

#include "services/Profile.h"

#include <QCoreApplication>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Adds the program's user agent to every request that names none.
class IronvaleAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original,
                                 QIODevice *outgoingData) override
    {
        // A user agent chosen by the caller wins; the request then passes through untouched.
        if (original.hasRawHeader("User-Agent"))
            return QNetworkAccessManager::createRequest(op, original, outgoingData);
        // The request arrives const, so the header goes on a copy.
        QNetworkRequest request(original);
        request.setHeader(QNetworkRequest::UserAgentHeader, NetworkAccess::userAgent());
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }
};

} // namespace

namespace NetworkAccess {

QString userAgent()
{
    return u"IronvaleCompanion/"_s + QStringLiteral(IRONVALE_VERSION);
}

namespace {
// Empty means not set: imageCacheDirectory() then falls back to the standard profile.
QString g_imageCacheDirectory;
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

QNetworkAccessManager *createManager(QObject *parent)
{
    auto *nam = new IronvaleAccessManager(parent);
    nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    nam->setTransferTimeout(TransferTimeoutMs);
    auto *cache = new QNetworkDiskCache(nam);
    cache->setCacheDirectory(imageCacheDirectory());
    nam->setCache(cache);
    return nam;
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

QNetworkAccessManager *IronvaleNetworkAccessManagerFactory::create(QObject *parent)
{
    return NetworkAccess::createManager(parent);
}
