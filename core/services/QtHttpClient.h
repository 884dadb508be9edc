#pragma once

#include "services/HttpClient.h"

#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;

// HttpClient on a QNetworkAccessManager (normally NetworkAccess::manager()).
// GET sends the encoded pairs as the query, POST as an
// application/x-www-form-urlencoded body. An answer succeeds only with a 2xx
// status, a JSON content type and a body that parses. Error messages and log
// lines have every secret (the application keys) and every query string removed.
class QtHttpClient : public HttpClient
{
public:
    explicit QtHttpClient(QNetworkAccessManager &manager, QStringList secrets = {});

    void setSecrets(const QStringList &secrets) { m_secrets = secrets; }
    const QStringList &secrets() const { return m_secrets; }

    void send(const HttpRequest &request, QObject *context, Success onSuccess,
              Failure onFailure) override;
    // A GET on the same manager (its redirect policy and timeout), without
    // the JSON checks; never taken from or put into the disk cache.
    void fetch(const QUrl &url, qint64 maxBytes, QObject *context, RawSuccess onSuccess,
               Failure onFailure) override;

    // The address that goes on the wire: url + "?" + encoded pairs (GET).
    static QUrl requestUrl(const HttpRequest &request);

private:
    QNetworkAccessManager &m_manager;
    QStringList m_secrets;
};
