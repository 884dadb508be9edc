#include "services/QtHttpClient.h"

#include "services/Log.h"
#include "services/NetworkAccess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// An address fit for a message: no query, no user information.
QString printable(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// Longest piece of a server's header quoted in a message, and longest message.
constexpr qsizetype MaxQuoted = 80;
constexpr qsizetype MaxMessage = 400;

struct Outcome
{
    bool ok = false;
    QJsonValue document;
    HttpError error;
};

// The failures every answer can have, whatever its body: no answer, a status
// outside 2xx, a transfer that broke off. False when the transfer went well.
bool transferFailed(QNetworkReply *reply, const QUrl &url, HttpError &error)
{
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    error.status = status;

    // Past the time limit, or abandoned by the user: the same failure. (The
    // size limit also aborts; its callers look at their own flag first.)
    if (NetworkAccess::refusedRedirect(reply)) {
        error.kind = HttpError::Kind::Transport;
        error.message = u"Refused a redirect of %1 to another address"_s.arg(printable(url));
        return true;
    }
    if (reply->error() == QNetworkReply::OperationCanceledError
        || reply->error() == QNetworkReply::TimeoutError) {
        error.kind = HttpError::Kind::Transport;
        error.message = HttpEncoding::timedOutMessage(url);
        return true;
    }

    if (status == 0) {
        error.kind = HttpError::Kind::Transport;
        error.message = reply->errorString();
        if (error.message.isEmpty())
            error.message = u"No answer from "_s + printable(url);
        return true;
    }
    if (status < 200 || status > 299) {
        error.kind = HttpError::Kind::HttpStatus;
        error.message = u"HTTP %1 from %2"_s.arg(status).arg(printable(url));
        return true;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // A status arrived but the transfer broke off (timeout, reset).
        error.kind = HttpError::Kind::Transport;
        error.message = reply->errorString();
        return true;
    }
    return false;
}

HttpError tooLargeError(const QUrl &url, qint64 limit)
{
    HttpError error;
    error.kind = HttpError::Kind::TooLarge;
    error.message = u"Answer from %1 is larger than %2 bytes"_s.arg(printable(url)).arg(limit);
    return error;
}

// Judges a finished reply in a fixed order: size, transfer, content type, JSON. The first check
// that fails decides the error kind, and `document` is filled only when all of them pass.
Outcome evaluate(QNetworkReply *reply, const QUrl &url, bool tooLarge, qint64 limit)
{
    Outcome out;
    // Must come first: the size limit ends the reply with abort(), which transferFailed() would
    // report as a time limit.
    if (tooLarge) {
        out.error = tooLargeError(url, limit);
        return out;
    }
    if (transferFailed(reply, url, out.error))
        return out;
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Checked before parsing, so an HTML page sent with status 200 is reported as a wrong content
    // type and not as broken JSON.
    if (!HttpEncoding::isJsonContentType(contentType)) {
        out.error.kind = HttpError::Kind::ContentType;
        out.error.message = contentType.isEmpty()
            ? u"Missing content type from %1"_s.arg(printable(url))
            : u"Unexpected content type %1"_s.arg(
                HttpEncoding::excerpt(QString::fromLatin1(contentType), MaxQuoted));
        return out;
    }
    // readAll() consumes the body, so it can be taken from the reply only once.
    const QByteArray body = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull()) {
        out.error.kind = HttpError::Kind::Parse;
        out.error.message = u"Invalid JSON: "_s
            + (parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                             : u"empty body"_s);
        return out;
    }
    out.ok = true;
    out.document = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return out;
}

// Removes the query string (in either spelling) and every secret from a text.
QString scrub(QString text, const QUrl &url, const QStringList &secrets)
{
    // An error text may quote the address encoded or decoded, so each spelling is looked for:
    // "q=a%20b" may also appear as "q=a b".
    for (const QString &query : {url.query(QUrl::FullyEncoded), url.query(QUrl::PrettyDecoded),
                                 url.query(QUrl::FullyDecoded)}) {
        // Replacing an empty string would put the marker between all characters of the text.
        if (!query.isEmpty())
            text.replace(query, u"<query>"_s);
    }
    // Secrets go before the text is cut; a cut through the middle of a secret would leave a piece
    // that no longer matches.
    return HttpEncoding::excerpt(HttpEncoding::redact(text, secrets), MaxMessage);
}

} // namespace

QtHttpClient::QtHttpClient(QNetworkAccessManager &manager, QStringList secrets)
    : m_manager(manager), m_secrets(std::move(secrets))
{
}

// Only a GET with parameters gets a changed address. For a POST the URL stays as given, since
// send() puts the parameters in the body.
QUrl QtHttpClient::requestUrl(const HttpRequest &request)
{
    if (request.method != HttpRequest::Method::Get || request.params.isEmpty())
        return request.url;
    QUrl url = request.url;
    // Replaces a query already present in the URL. The pairs are encoded by now, so strict mode
    // takes them as they are instead of repairing them.
    url.setQuery(QString::fromLatin1(HttpEncoding::encodePairs(request.params)), QUrl::StrictMode);
    return url;
}

void QtHttpClient::send(const HttpRequest &request, QObject *context, Success onSuccess,
                        Failure onFailure)
{
    const QUrl url = requestUrl(request);
    QNetworkRequest networkRequest(url);
    // Answers of the game API and the content server are never taken from, or
    // put into, the image disk cache.
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    networkRequest.setAttribute(NetworkAccess::RedirectRuleAttribute,
                                int(NetworkAccess::RedirectRule::SameHost));

    QNetworkReply *reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/x-www-form-urlencoded"));
        networkRequest.setTransferTimeout(m_timeLimitMs);
        reply = track(m_manager.post(networkRequest, HttpEncoding::encodePairs(request.params)));
    } else {
        networkRequest.setTransferTimeout(m_timeLimitMs);
        reply = track(m_manager.get(networkRequest));
    }

    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    const QStringList secrets = m_secrets;
    const qint64 limit = m_answerLimit;
    const std::shared_ptr<bool> tooLarge = NetworkAccess::limitSize(reply, limit);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, url, guarded, guard, secrets, limit, tooLarge,
                      onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)]() {
                         reply->deleteLater();
                         Outcome outcome = evaluate(reply, url, *tooLarge, limit);
                         if (!outcome.ok) {
                             outcome.error.message = scrub(outcome.error.message, url, secrets);
                             qCWarning(lcHttp).noquote()
                                 << "Request failed:" << outcome.error.message;
                         }
                         if (guarded && guard.isNull())
                             return;
                         if (outcome.ok) {
                             if (onSuccess)
                                 onSuccess(outcome.document);
                         } else if (onFailure) {
                             onFailure(outcome.error);
                         }
                     });
}

void QtHttpClient::fetch(const QUrl &url, qint64 maxBytes, QObject *context,
                         RawSuccess onSuccess, Failure onFailure)
{
    QNetworkRequest networkRequest(url);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    networkRequest.setAttribute(NetworkAccess::RedirectRuleAttribute,
                                int(NetworkAccess::RedirectRule::SameHostOrHttps));
    networkRequest.setTransferTimeout(m_timeLimitMs);
    QNetworkReply *reply = track(m_manager.get(networkRequest));

    // Past the caller's limit, or the client's own, the transfer stops.
    const qint64 limit = maxBytes >= 0 ? qMin(maxBytes, m_answerLimit) : m_answerLimit;
    const std::shared_ptr<bool> tooLarge = NetworkAccess::limitSize(reply, limit);
    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    if (context)
        QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
    const QStringList secrets = m_secrets;
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, url, limit, tooLarge, guarded, guard, secrets,
         onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)]() {
            reply->deleteLater();
            if (guarded && guard.isNull())
                return;
            HttpError error;
            if (*tooLarge) {
                error = tooLargeError(url, limit);
            } else if (!transferFailed(reply, url, error)) {
                if (onSuccess)
                    onSuccess(RawResponse{
                        reply->readAll(),
                        reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                        reply->url()});
                return;
            }
            error.message = scrub(error.message, url, secrets);
            qCWarning(lcHttp).noquote() << "Request failed:" << error.message;
            if (onFailure)
                onFailure(error);
        });
}

QNetworkReply *QtHttpClient::track(QNetworkReply *reply)
{
    // The time limit counts silence; the whole request may take a few times that.
    NetworkAccess::limitDuration(reply, NetworkAccess::WholeRequestFactor * m_timeLimitMs);
    m_inFlight.removeIf([](const QPointer<QNetworkReply> &r) { return r.isNull() || r->isFinished(); });
    m_inFlight.append(reply);
    return reply;
}

// Each reply still running ends as a cancelled operation, which transferFailed() reports as a
// Transport error with the time limit message. Its failure callback runs before the loop moves on.
// Requests sent by such callbacks land in the emptied list and are not aborted here.
void QtHttpClient::abandonAll()
{
    // A copy: the failure callbacks, run from inside abort(), may send anew.
    const QList<QPointer<QNetworkReply>> replies = std::exchange(m_inFlight, {});
    for (const QPointer<QNetworkReply> &reply : replies) {
        // Tested anew at each step, since a callback run by an earlier abort() may have ended or
        // deleted this reply.
        if (reply && !reply->isFinished()) {
            qCInfo(lcHttp).noquote() << "Request abandoned:" << printable(reply->url());
            reply->abort();
        }
    }
}
