#include "services/QtHttpClient.h"

#include "services/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An address fit for a message: no query, no user information.
QString printable(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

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

Outcome evaluate(QNetworkReply *reply, const QUrl &url)
{
    Outcome out;
    if (transferFailed(reply, url, out.error))
        return out;
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (!HttpEncoding::isJsonContentType(contentType)) {
        out.error.kind = HttpError::Kind::ContentType;
        out.error.message = contentType.isEmpty()
            ? u"Missing content type from %1"_s.arg(printable(url))
            : u"Unexpected content type %1"_s.arg(QString::fromLatin1(contentType));
        return out;
    }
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
    for (const QString &query : {url.query(QUrl::FullyEncoded), url.query(QUrl::PrettyDecoded),
                                 url.query(QUrl::FullyDecoded)}) {
        if (!query.isEmpty())
            text.replace(query, u"<query>"_s);
    }
    return HttpEncoding::redact(text, secrets);
}

} // namespace

QtHttpClient::QtHttpClient(QNetworkAccessManager &manager, QStringList secrets)
    : m_manager(manager), m_secrets(std::move(secrets))
{
}

QUrl QtHttpClient::requestUrl(const HttpRequest &request)
{
    if (request.method != HttpRequest::Method::Get || request.params.isEmpty())
        return request.url;
    QUrl url = request.url;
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

    QNetworkReply *reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_manager.post(networkRequest, HttpEncoding::encodePairs(request.params));
    } else {
        reply = m_manager.get(networkRequest);
    }

    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    const QStringList secrets = m_secrets;
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, url, guarded, guard, secrets, onSuccess = std::move(onSuccess),
                      onFailure = std::move(onFailure)]() {
                         reply->deleteLater();
                         Outcome outcome = evaluate(reply, url);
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
    QNetworkReply *reply = m_manager.get(networkRequest);

    // Past the limit (announced or received) the transfer stops.
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes, tooLarge](qint64 received, qint64 total) {
                         if (maxBytes >= 0 && (received > maxBytes || total > maxBytes)
                             && !*tooLarge) {
                             *tooLarge = true;
                             reply->abort();
                         }
                     });
    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    if (context)
        QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
    const QStringList secrets = m_secrets;
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, url, maxBytes, tooLarge, guarded, guard, secrets,
         onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)]() {
            reply->deleteLater();
            if (guarded && guard.isNull())
                return;
            HttpError error;
            if (*tooLarge) {
                error.kind = HttpError::Kind::TooLarge;
                error.message = u"More than %1 bytes from %2"_s.arg(maxBytes).arg(printable(url));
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
