#pragma once

#include "services/HttpClient.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

// Records every request and lets the test answer each one, in any order: with
// a document, with an API error envelope, or with a transport/HTTP failure.
// Answers run the callbacks synchronously inside respond()/fail(), and only
// while the request's context object is alive (as the real client does).
class FakeHttpClient : public HttpClient
{
public:
    struct Request
    {
        HttpRequest request;
        QString method;                            // "GET" or "POST"
        QUrl url;                                  // host + path, as the builder gave it
        QList<std::pair<QString, QString>> pairs;  // in wire order
        QByteArray encoded;                        // the encoded query (GET) or form body (POST)
        bool answered = false;
        bool raw = false;      // a fetch(): answered with respondRaw()
        qint64 maxBytes = -1;  // the limit a fetch() set

        QString path() const { return url.path(); }
        // The value of the first pair called `name`; null when absent.
        QString param(const QString &name) const;
        bool hasParam(const QString &name) const;
        // Every value of the pairs called `name` (e.g. "id[]").
        QStringList params(const QString &name) const;
        // "GET https://host/path?a=1&b=2" as it would go on the wire.
        QString wire() const;
    };

    // Answers requests as they arrive (on the next turn of the event loop), for
    // tests that do not care about order. Return nullopt to leave one pending.
    using Responder = std::function<std::optional<QJsonValue>(const Request &)>;

    void send(const HttpRequest &request, QObject *context, Success onSuccess,
              Failure onFailure) override;
    // Recorded as a GET with `raw` set; answer it with respondRaw() or fail().
    void fetch(const QUrl &url, qint64 maxBytes, QObject *context, RawSuccess onSuccess,
               Failure onFailure) override;
    // Fails every pending request as the real client does when its time limit passes.
    void abandonAll() override;

    const QList<Request> &requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    const Request &at(int index) const { return m_requests.at(index); }
    const Request &last() const { return m_requests.last(); }
    // Indexes of the requests not answered yet, oldest first.
    QList<int> pending() const;
    // The oldest unanswered request whose path ends with `pathSuffix` (e.g.
    // "/account/list/" or "getRss.php"); -1 when there is none.
    int pendingIndex(const QString &pathSuffix) const;

    // Success path with `document`. Returns false when the index is out of
    // range or already answered.
    bool respond(int index, const QJsonValue &document);
    // Success path of a fetch(): `body` as it came. A body past the fetch's
    // limit fails with TooLarge, as the real client does.
    bool respondRaw(int index, const QByteArray &body,
                    const QByteArray &contentType = QByteArrayLiteral("application/rss+xml"));
    // Success path with {"status":"error","error":{...}} (no `data`).
    bool respondApiError(int index, const QJsonObject &error = {{QStringLiteral("code"), 402},
                                                               {QStringLiteral("message"),
                                                                QStringLiteral("INVALID_SEARCH")}});
    // Failure path.
    bool fail(int index, const HttpError &error);
    bool fail(int index, HttpError::Kind kind = HttpError::Kind::Transport,
              const QString &message = QStringLiteral("Connection refused"), int status = 0);
    // Shorthands for the oldest pending request with that path suffix.
    bool respondTo(const QString &pathSuffix, const QJsonValue &document);
    bool failTo(const QString &pathSuffix, const HttpError &error = {});

    // Shorthands for the newest request.
    bool respondLast(const QJsonValue &document) { return respond(count() - 1, document); }
    bool failLast(HttpError::Kind kind = HttpError::Kind::Transport,
                  const QString &message = QStringLiteral("Connection refused"), int status = 0)
    {
        return fail(count() - 1, kind, message, status);
    }

    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // Forgets every recorded request (pending ones are dropped unanswered).
    void clear();

private:
    struct Pending
    {
        QPointer<QObject> context;
        bool guarded = false;
        Success onSuccess;
        Failure onFailure;
        RawSuccess onRaw;
    };
    bool answerable(int index) const;
    // Marks request `index` answered and hands its callbacks to `deliver`, unless
    // the requesting context is gone. False when it cannot be answered.
    bool answer(int index, const std::function<void(const Pending &)> &deliver);

    QList<Request> m_requests;
    QList<Pending> m_callbacks;
    Responder m_responder;
    int m_generation = 0;
    QObject m_timerContext; // deferred answers die with the fake
};
