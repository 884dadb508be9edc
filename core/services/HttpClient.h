#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

// Request parameters: name → value. A value is a string, a number (sent as its
// decimal text) or a QStringList (sent as repeated "name[]" pairs, in list order).
// QMap keeps the names sorted, which is the order they go on the wire.
using RequestParams = QMap<QString, QVariant>;

struct HttpRequest
{
    enum class Method { Get, Post };
    Method method = Method::Get;
    QUrl url;              // host + path, no query
    RequestParams params;  // query (GET) or form body (POST)
};

struct HttpError
{
    enum class Kind {
        Transport,   // no answer: connection refused, reset, timeout, ...
        HttpStatus,  // status outside 200–299
        ContentType, // not application/json, text/json or text/javascript
        Parse,       // body is not JSON
        TooLarge,    // the answer is larger than the client reads (or a raw fetch's own limit)
    };
    Kind kind = Kind::Transport;
    int status = 0;   // HTTP status when one arrived
    QString message;  // readable text; never holds an application key
};

// A raw answer: the body as it came, with its content type.
struct RawResponse
{
    QByteArray body;
    QByteArray contentType; // as sent, parameters included; may be empty
    QUrl url;               // where the answer came from, after redirects
};

// The one way out to the game API, the content server and the feeds.
// Callbacks run on the main thread, and only while `context` is alive.
class HttpClient
{
public:
    using Success = std::function<void(const QJsonValue &document)>;
    using Failure = std::function<void(const HttpError &error)>;
    using RawSuccess = std::function<void(const RawResponse &response)>;

    virtual ~HttpClient() = default;
    virtual void send(const HttpRequest &request, QObject *context, Success onSuccess,
                      Failure onFailure) = 0;
    // GET `url` and hand back its bytes, whatever their type: success for any
    // 2xx status. A body past `maxBytes` stops the transfer and fails with
    // TooLarge. When `context` is destroyed the transfer is abandoned.
    virtual void fetch(const QUrl &url, qint64 maxBytes, QObject *context, RawSuccess onSuccess,
                       Failure onFailure) = 0;
    // Gives up every request in flight (the user left the progress overlay):
    // each fails at once as if its time limit had passed, a Transport error.
    virtual void abandonAll() = 0;
};

namespace HttpEncoding {
// Every byte outside A–Z a–z 0–9 - . _ ~ percent-encoded (UTF-8).
QByteArray percentEncode(const QString &text);
// "a=1&b%5B%5D=x&b%5B%5D=y": names in ascending order, lists as name[] pairs.
QByteArray encodePairs(const RequestParams &params);
// The ordered (name, value) pairs that encodePairs writes, before encoding.
QList<std::pair<QString, QString>> orderedPairs(const RequestParams &params);
// True for the JSON content types the client accepts (parameters such as charset ignored).
bool isJsonContentType(const QByteArray &contentType);
// Replaces every occurrence of each secret in text by "<redacted>".
QString redact(QString text, const QStringList &secrets);
// Server-supplied text fit for a message or a log line: control characters
// become "?", and beyond `maxChars` it is cut short with "…".
QString excerpt(const QString &text, qsizetype maxChars);
// The message of a request that got no answer within its time limit.
QString timedOutMessage(const QUrl &url);
} // namespace HttpEncoding
