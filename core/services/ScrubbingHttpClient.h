#pragma once

#include "services/HttpClient.h"

#include <QStringList>

#include <functional>

// The way every answer reaches the screens (Services::http): a client that
// sends through another and takes every application key out of the messages
// that come back, before a screen can log, show or store them — the strings
// and member names of a document but its `data` records (an API error that
// echoes the key: "INVALID_APPLICATION_ID <key>"), and the message of a
// failure. A document without a key is handed on as it came.
class ScrubbingHttpClient : public HttpClient
{
public:
    using Secrets = std::function<QStringList()>;

    ScrubbingHttpClient(HttpClient &inner, Secrets secrets);

    void send(const HttpRequest &request, QObject *context, Success onSuccess,
              Failure onFailure) override;
    void fetch(const QUrl &url, qint64 maxBytes, QObject *context, RawSuccess onSuccess,
               Failure onFailure) override;
    void abandonAll() override;

    // `value` with every secret in its strings and member names, but under a
    // `data` member of the whole, replaced by "<redacted>" (see HttpEncoding::redact).
    static QJsonValue scrubbed(const QJsonValue &value, const QStringList &secrets);

private:
    Failure scrubbedFailure(Failure onFailure) const;

    HttpClient &m_inner;
    Secrets m_secrets;
};
