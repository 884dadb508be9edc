#pragma once

#include "services/HttpClient.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;

// HttpClient on a QNetworkAccessManager (normally NetworkAccess::manager()).
// GET sends the encoded pairs as the query, POST as an
// application/x-www-form-urlencoded body. An answer succeeds only with a 2xx
// status, a JSON content type and a body that parses, no larger than the answer
// limit (a larger one is cut off as soon as it is announced or has grown past
// it). Error messages and log lines have every secret (the application keys) and
// every query string removed, and what the server sent cut short.
class QtHttpClient : public HttpClient
{
public:
    static constexpr qint64 DefaultAnswerLimit = qint64(64) * 1024 * 1024;
    static constexpr int DefaultTimeLimitMs = 60000;

    explicit QtHttpClient(QNetworkAccessManager &manager, QStringList secrets = {});

    void setSecrets(const QStringList &secrets) { m_secrets = secrets; }
    const QStringList &secrets() const { return m_secrets; }
    // Largest answer body read, in bytes.
    void setAnswerLimit(qint64 bytes) { m_answerLimit = bytes; }
    qint64 answerLimit() const { return m_answerLimit; }
    // How long a request may go without a byte, in milliseconds (the
    // "http.timelimit.ms" setting), and four times that in all; past either the
    // request fails as a Transport error.
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    int timeLimit() const { return m_timeLimitMs; }

    void send(const HttpRequest &request, QObject *context, Success onSuccess,
              Failure onFailure) override;
    // A GET on the same manager (its redirect policy and timeout), without
    // the JSON checks; never taken from or put into the disk cache.
    void fetch(const QUrl &url, qint64 maxBytes, QObject *context, RawSuccess onSuccess,
               Failure onFailure) override;
    void abandonAll() override;

    // The address that goes on the wire: url + "?" + encoded pairs (GET).
    static QUrl requestUrl(const HttpRequest &request);

private:
    // Sets the whole request's time limit and keeps the reply for abandonAll().
    QNetworkReply *track(QNetworkReply *reply);

    QNetworkAccessManager &m_manager;
    QStringList m_secrets;
    qint64 m_answerLimit = DefaultAnswerLimit;
    int m_timeLimitMs = DefaultTimeLimitMs;
    QList<QPointer<QNetworkReply>> m_inFlight;
};
