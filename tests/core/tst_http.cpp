#include "services/Config.h"
#include "services/HttpClient.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"
#include "services/SystemServices.h"

#include "LogCapture.h"
#include "LoopbackServer.h"

#include <QtTest>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QUrlQuery>
#include <QTcpServer>

#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

// Lets the enum be used as a column type in the acceptance table.
Q_DECLARE_METATYPE(HttpError::Kind)

namespace {

// The client gets this text as something to keep out of messages and logs. It contains letters, so
// its upper-case spelling is a different string and redaction regardless of case can be tested.
const QString key = u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s;

// Records which callback fired. Either one sets done but only success sets ok, so an untouched
// Outcome means that no answer came. The error fields mean something only when done is set and ok
// is not.
struct Outcome
{
    bool done = false;
    bool ok = false;
    bool onMainThread = false;
    QJsonValue document;
    HttpError error;
};

// A loopback server that reports what it received and answers as told.
class EchoServer
{
public:
    EchoServer()
    {
        // Everything the request carried, as JSON.
        auto echo = [](const httplib::Request &req, httplib::Response &res) {
            const QJsonObject answer{
                {u"method"_s, QString::fromStdString(req.method)},
                {u"target"_s, QString::fromStdString(req.target)},
                {u"body"_s, QString::fromStdString(req.body)},
                {u"contentType"_s, QString::fromStdString(req.get_header_value("Content-Type"))},
                {u"userAgent"_s, QString::fromStdString(req.get_header_value("User-Agent"))},
            };
            res.set_content(QJsonDocument(answer).toJson().toStdString(), "application/json");
        };
        m_server.routes.Get(R"(/echo/.*)", echo);
        m_server.routes.Post(R"(/echo/.*)", echo);
        // /answer?status=N&type=T&body=B: an answer of that status, content type and body.
        m_server.routes.Get("/answer", [](const httplib::Request &req, httplib::Response &res) {
            res.status = std::stoi(req.get_param_value("status"));
            res.body = req.get_param_value("body");
            if (req.has_param("type"))
                res.set_header("Content-Type", req.get_param_value("type"));
        });
        // /sized?bytes=N[&chunked=1]: a JSON answer of exactly N bytes, announced
        // with its length or sent in chunks without one.
        m_server.routes.Get("/sized", [](const httplib::Request &req, httplib::Response &res) {
            const size_t bytes = std::stoul(req.get_param_value("bytes"));
            auto body = std::make_shared<std::string>("[" + std::string(bytes - 2, ' ') + "]");
            if (req.get_param_value("chunked") != "1") {
                res.set_content(*body, "application/json");
                return;
            }
            res.set_chunked_content_provider(
                "application/json", [body, sent = size_t(0)](size_t, httplib::DataSink &sink) mutable {
                    const size_t piece = std::min<size_t>(16384, body->size() - sent);
                    if (piece > 0 && !sink.write(body->data() + sent, piece))
                        return false;
                    sent += piece;
                    if (sent == body->size())
                        sink.done();
                    return true;
                });
        });
        // A content type of 20000 characters.
        m_server.routes.Get("/hostile", [](const httplib::Request &, httplib::Response &res) {
            res.set_content("{}", "text/" + std::string(20000, 'x'));
        });
        // /slow?ms=N: the echo answer after N milliseconds of silence.
        m_server.routes.Get("/slow", [](const httplib::Request &req, httplib::Response &res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
            res.set_content("{}", "application/json");
        });
        // /trickle?ms=N: a JSON answer of 10000 announced bytes, one byte every N
        // milliseconds, so that the line is never silent for long.
        m_server.routes.Get("/trickle", [](const httplib::Request &req, httplib::Response &res) {
            const int ms = std::stoi(req.get_param_value("ms"));
            res.set_content_provider(10000, "application/json", [ms](size_t offset, size_t, httplib::DataSink &sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                return sink.write(offset == 0 ? "[" : " ", 1);
            });
        });
        m_server.routes.Get("/redirect", [](const httplib::Request &, httplib::Response &res) {
            res.set_redirect("/echo/redirected");
        });
        // /away?to=URL: a redirect to that address.
        m_server.routes.Get("/away", [](const httplib::Request &req, httplib::Response &res) {
            res.set_redirect(req.get_param_value("to"));
        });
        m_server.start();
        port = m_server.port;
    }
    QString base() const { return u"http://127.0.0.1:%1"_s.arg(port); }

    int port = -1;

private:
    LoopbackServer m_server;
};

} // namespace

class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Encoding, without a network.
    void percentEncoding_data();
    void percentEncoding();
    void pairOrderAndLists_data();
    void pairOrderAndLists();
    void jsonContentTypes_data();
    void jsonContentTypes();
    void redaction_data();
    void redaction();

    // The real client against a loopback server.
    void queryOnTheWire_data();
    void queryOnTheWire();
    void formBody();
    void acceptance_data();
    void acceptance();
    void connectionRefused();
    void noAnswerInTime_data();
    void noAnswerInTime();
    void tricklingAnswerEndsInTime_data();
    void tricklingAnswerEndsInTime();
    void redirectFollowed();
    void redirectRules_data();
    void redirectRules();
    void redirectToAnotherHostRefused_data();
    void redirectToAnotherHostRefused();
    void errorsNeverHoldTheKey_data();
    void errorsNeverHoldTheKey();
    void answerSizeLimit_data();
    void answerSizeLimit();
    void hostileHeaderCutShort();
    void noCallbackAfterContextIsGone();
    void noContextStillCallsBack();

    void processManagerSettings();
    void mailtoAddress();
    void deviceModelIsTheProductName_data();
    void deviceModelIsTheProductName();

private:
    Outcome run(const HttpRequest &request, QObject *context = nullptr);
    // The same address through fetch(): `ok` and `error` set.
    Outcome runRaw(const HttpRequest &request);
    HttpRequest get(const QString &path, const RequestParams &params = {}) const;

    std::unique_ptr<EchoServer> m_server;
    std::unique_ptr<QtHttpClient> m_client;
    // Default receiver for callbacks. It lives as long as the test object, so run() gets its
    // answer even when a slot names no context.
    QObject m_context;
};

void TestHttp::initTestCase()
{
    // Has to come before the first use of the network manager, whose disk cache lies under the
    // standard cache folder. In test mode that folder is separate from the user's real one.
    QStandardPaths::setTestModeEnabled(true);
    m_server = std::make_unique<EchoServer>();
    QVERIFY(m_server->port > 0);
    m_client = std::make_unique<QtHttpClient>(NetworkAccess::manager(), QStringList{key});
}

void TestHttp::cleanupTestCase()
{
    // The client goes first because it works with the manager and may still hold requests to the
    // server that is about to stop.
    m_client.reset();
    // Close idle keep-alive connections first, so the server's workers end at once.
    NetworkAccess::manager().clearConnectionCache();
    // One pass of the event loop lets work that the clearing has queued for this thread run before
    // the server is stopped.
    QCoreApplication::processEvents();
    m_server.reset();
}

// Turns the asynchronous send into a call that waits, by running the event loop until a callback
// arrives. A null context is replaced by m_context here, so the case without any context has to
// call send() itself.
Outcome TestHttp::run(const HttpRequest &request, QObject *context)
{
    // Shared with both callbacks, so an answer that arrives after the wait has been given up still
    // writes to valid memory.
    auto outcome = std::make_shared<Outcome>();
    m_client->send(
        request, context ? context : &m_context,
        [outcome](const QJsonValue &document) {
            outcome->done = outcome->ok = true;
            // Callers may touch objects of the main thread in a callback, so delivery there is
            // part of what is tested.
            outcome->onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            outcome->document = document;
        },
        [outcome](const HttpError &error) {
            outcome->done = true;
            outcome->onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            outcome->error = error;
        });
    // On a timeout the macro executes a bare return, which would not compile in a function that
    // returns a value. Inside the lambda it only ends the wait; the failure is recorded and the
    // Outcome goes back with done unset.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 30000); }();
    return *outcome;
}

Outcome TestHttp::runRaw(const HttpRequest &request)
{
    Outcome outcome;
    m_client->fetch(QtHttpClient::requestUrl(request), -1, &m_context,
                    [&](const RawResponse &) { outcome.done = outcome.ok = true; },
                    [&](const HttpError &error) {
                        outcome.done = true;
                        outcome.error = error;
                    });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, 30000); }();
    return outcome;
}

// Parameters stay separate from the URL, so building the query is left to the client and is tested
// along with it.
HttpRequest TestHttp::get(const QString &path, const RequestParams &params) const
{
    return {HttpRequest::Method::Get, QUrl(m_server->base() + path), params};
}

// Only letters, digits and the four marks - . _ ~ stay as they are. Everything else becomes the
// escaped UTF-8 bytes: é is C3 A9 and Ж is D0 96, so one character can give two escapes.
void TestHttp::percentEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("unreserved kept") << u"AZaz09-._~"_s << QByteArray("AZaz09-._~");
    QTest::newRow("blank and comma") << u"a b,c"_s << QByteArray("a%20b%2Cc");
    QTest::newRow("delimiters") << u"&=+?/#"_s << QByteArray("%26%3D%2B%3F%2F%23");
    QTest::newRow("sub-delimiters") << u"!*'();:@$"_s << QByteArray("%21%2A%27%28%29%3B%3A%40%24");
    QTest::newRow("brackets") << u"id[]"_s << QByteArray("id%5B%5D");
    QTest::newRow("percent itself") << u"100%"_s << QByteArray("100%25");
    QTest::newRow("UTF-8") << u"é Ж"_s << QByteArray("%C3%A9%20%D0%96");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestHttp::percentEncoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(HttpEncoding::percentEncode(text), encoded);
}

// Pairs are ordered by name, but the items of a list keep their own order: 9, 1, 5 is sent as
// given. The names column holds the unencoded names, while the encoded column shows their brackets
// as %5B%5D.
void TestHttp::pairOrderAndLists_data()
{
    QTest::addColumn<RequestParams>("params");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("names ascending")
        << RequestParams{{u"search"_s, u"x"_s}, {u"language"_s, u"en"_s},
                         {u"application_id"_s, u"k"_s}}
        << QByteArray("application_id=k&language=en&search=x")
        << QStringList{u"application_id"_s, u"language"_s, u"search"_s};
    QTest::newRow("list as repeated name[] in list order")
        << RequestParams{{u"localization"_s, u"en"_s}, {u"id"_s, QStringList{u"9"_s, u"1"_s, u"5"_s}}}
        << QByteArray("id%5B%5D=9&id%5B%5D=1&id%5B%5D=5&localization=en")
        << QStringList{u"id[]"_s, u"id[]"_s, u"id[]"_s, u"localization"_s};
    // An empty list and an empty text differ: the list has no item to repeat and vanishes, whereas
    // the text is sent as a name with nothing after the equals sign.
    QTest::newRow("empty list sends nothing")
        << RequestParams{{u"id"_s, QStringList()}, {u"a"_s, u"1"_s}} << QByteArray("a=1")
        << QStringList{u"a"_s};
    QTest::newRow("empty value kept") << RequestParams{{u"search"_s, QString()}}
                                      << QByteArray("search=") << QStringList{u"search"_s};
    // The second number does not fit into 32 bits and must appear without an exponent. A whole
    // floating-point value such as 2.0 loses its fraction.
    QTest::newRow("numbers as decimal text")
        << RequestParams{{u"limit"_s, 100}, {u"page_no"_s, qint64(12345678901)},
                         {u"ratio"_s, 1.5}, {u"whole"_s, 2.0}}
        << QByteArray("limit=100&page_no=12345678901&ratio=1.5&whole=2")
        << QStringList{u"limit"_s, u"page_no"_s, u"ratio"_s, u"whole"_s};
    QTest::newRow("fields as one value")
        << RequestParams{{u"fields"_s, u"-crew, -provisions, -default_profile"_s}}
        << QByteArray("fields=-crew%2C%20-provisions%2C%20-default_profile")
        << QStringList{u"fields"_s};
    QTest::newRow("names are encoded too") << RequestParams{{u"a b"_s, u"&"_s}}
                                           << QByteArray("a%20b=%26") << QStringList{u"a b"_s};
    QTest::newRow("no parameters") << RequestParams() << QByteArray() << QStringList();
}

void TestHttp::pairOrderAndLists()
{
    QFETCH(RequestParams, params);
    QFETCH(QByteArray, encoded);
    QFETCH(QStringList, names);
    QCOMPARE(HttpEncoding::encodePairs(params), encoded);
    QStringList pairNames;
    for (const auto &pair : HttpEncoding::orderedPairs(params))
        pairNames.append(pair.first);
    QCOMPARE(pairNames, names);
}

// The part before the semicolon is compared as a whole, regardless of case and surrounding blanks.
// A type that merely begins with an accepted one, such as application/jsonx, is refused.
void TestHttp::jsonContentTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("json");
    QTest::newRow("application/json") << QByteArray("application/json") << true;
    QTest::newRow("text/json") << QByteArray("text/json") << true;
    QTest::newRow("text/javascript") << QByteArray("text/javascript") << true;
    QTest::newRow("charset parameter") << QByteArray("application/json; charset=utf-8") << true;
    QTest::newRow("upper case") << QByteArray("Application/JSON") << true;
    QTest::newRow("blanks") << QByteArray(" text/json ;charset=UTF-8") << true;
    QTest::newRow("html") << QByteArray("text/html") << false;
    QTest::newRow("plain") << QByteArray("text/plain") << false;
    QTest::newRow("json-ish") << QByteArray("application/json-patch+json") << false;
    QTest::newRow("prefix only") << QByteArray("application/jsonx") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestHttp::jsonContentTypes()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, json);
    QCOMPARE(HttpEncoding::isJsonContentType(type), json);
}

void TestHttp::redaction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in a query") << u"GET /x?application_id="_s + key + u"&a=1"_s
                                << u"GET /x?application_id=<redacted>&a=1"_s;
    QTest::newRow("twice") << key + u" "_s + key << u"<redacted> <redacted>"_s;
    QTest::newRow("upper-case spelling") << key.toUpper() << u"<redacted>"_s;
    QTest::newRow("nothing to hide") << u"HTTP 404"_s << u"HTTP 404"_s;
}

void TestHttp::redaction()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The list also holds a null string, which must have no effect; the row "HTTP 404" expects its
    // text back without any mark.
    QCOMPARE(HttpEncoding::redact(text, {QString(), key}), expected);
}

// Each target is what the server should see before decoding. A plus sign has to be sent as %2B
// because servers commonly read a bare plus in a query as a blank.
void TestHttp::queryOnTheWire_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<RequestParams>("params");
    QTest::addColumn<QString>("target");

    QTest::newRow("blank and comma, names in order")
        << u"/echo/ivl/account/list/"_s
        << RequestParams{{u"search"_s, u"tank man,1"_s}, {u"language"_s, u"en"_s},
                         {u"application_id"_s, key}}
        << u"/echo/ivl/account/list/?application_id="_s + key
               + u"&language=en&search=tank%20man%2C1"_s;
    QTest::newRow("empty search still sent")
        << u"/echo/ivl/account/list/"_s
        << RequestParams{{u"search"_s, QString()}, {u"application_id"_s, key}}
        << u"/echo/ivl/account/list/?application_id="_s + key + u"&search="_s;
    QTest::newRow("fields as one value")
        << u"/echo/ivl/encyclopedia/vehicles/"_s
        << RequestParams{{u"fields"_s, u"-crew, -provisions, -default_profile"_s}}
        << u"/echo/ivl/encyclopedia/vehicles/?fields=-crew%2C%20-provisions%2C%20-default_profile"_s;
    QTest::newRow("list parameter")
        << u"/echo/list/"_s << RequestParams{{u"id"_s, QStringList{u"2"_s, u"1"_s}}}
        << u"/echo/list/?id%5B%5D=2&id%5B%5D=1"_s;
    QTest::newRow("delimiters and UTF-8")
        << u"/echo/x/"_s << RequestParams{{u"q"_s, u"a&b=c+d?e/f Ж"_s}}
        << u"/echo/x/?q=a%26b%3Dc%2Bd%3Fe%2Ff%20%D0%96"_s;
    // A path with a double slash must reach the server as written, not be tidied to a single one
    // on the way.
    QTest::newRow("double slash kept")
        << u"/echo/ivl/encyclopedia/vehicleprofile//"_s << RequestParams{{u"tank_id"_s, 1}}
        << u"/echo/ivl/encyclopedia/vehicleprofile//?tank_id=1"_s;
    QTest::newRow("no parameters") << u"/echo/plain/"_s << RequestParams() << u"/echo/plain/"_s;
}

void TestHttp::queryOnTheWire()
{
    QFETCH(QString, path);
    QFETCH(RequestParams, params);
    QFETCH(QString, target);
    const Outcome outcome = run(get(path, params));
    // Checked before the document is read, so a failed request shows its error message instead of
    // a confusing mismatch on empty fields.
    QVERIFY2(outcome.ok, qPrintable(outcome.error.message));
    QVERIFY(outcome.onMainThread);
    const QJsonObject echo = outcome.document.toObject();
    QCOMPARE(echo.value(u"method"_s).toString(), u"GET"_s);
    QCOMPARE(echo.value(u"target"_s).toString(), target);
    // The version is a macro set by the build, so this expectation follows it without an edit
    // here.
    QCOMPARE(echo.value(u"userAgent"_s).toString(),
             u"IronvaleCompanion/"_s + QStringLiteral(IRONVALE_VERSION));
}

void TestHttp::formBody()
{
    HttpRequest request{HttpRequest::Method::Post, QUrl(m_server->base() + u"/echo/api/IVL/getHullbook.php"_s),
                        RequestParams{{u"localization"_s, u"en"_s},
                                      {u"id"_s, QStringList{u"81"_s, u"1"_s}},
                                      {u"type"_s, u"a b,c"_s}}};
    const Outcome outcome = run(request);
    QVERIFY2(outcome.ok, qPrintable(outcome.error.message));
    const QJsonObject echo = outcome.document.toObject();
    QCOMPARE(echo.value(u"method"_s).toString(), u"POST"_s);
    // The target has no query: a Post carries its parameters in the body only, in the same order
    // and with the same escapes as a query would.
    QCOMPARE(echo.value(u"target"_s).toString(), u"/echo/api/IVL/getHullbook.php"_s);
    QCOMPARE(echo.value(u"body"_s).toString(),
             u"id%5B%5D=81&id%5B%5D=1&localization=en&type=a%20b%2Cc"_s);
    QCOMPARE(echo.value(u"contentType"_s).toString(), u"application/x-www-form-urlencoded"_s);
}

// The failing rows show the order of the checks: status first, then content type, then JSON. An
// HTML page with status 503 is therefore a status error, and a valid object sent as text/html is
// refused before it is parsed. In rows that succeed, kind and message only fill their columns.
void TestHttp::acceptance_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<HttpError::Kind>("kind");
    QTest::addColumn<QString>("message");

    const QString json = u"application/json"_s;
    const QString object = u"{\"status\":\"ok\",\"data\":{\"1\":null}}"_s;
    using K = HttpError::Kind;
    QTest::newRow("200 object") << 200 << json << object << true << K::Transport << QString();
    QTest::newRow("200 array") << 200 << json << u"[1,2]"_s << true << K::Transport << QString();
    QTest::newRow("201") << 201 << json << object << true << K::Transport << QString();
    QTest::newRow("299") << 299 << json << object << true << K::Transport << QString();
    QTest::newRow("charset parameter") << 200 << u"application/json; charset=utf-8"_s << object
                                       << true << K::Transport << QString();
    QTest::newRow("text/json") << 200 << u"text/json"_s << object << true << K::Transport << QString();
    QTest::newRow("text/javascript") << 200 << u"text/javascript"_s << object << true
                                     << K::Transport << QString();
    // The client judges the transfer, not the content. An error reported inside valid JSON is
    // delivered as a success, and the caller has to look for it.
    QTest::newRow("API error envelope is a success")
        << 200 << json << u"{\"status\":\"error\",\"error\":{\"message\":\"INVALID\"}}"_s << true
        << K::Transport << QString();
    // Status 204 lies in the accepted range, but it has no body, so the request fails at the JSON
    // step.
    QTest::newRow("204 without body") << 204 << json << QString() << false << K::Parse
                                      << u"Invalid JSON"_s;
    QTest::newRow("300") << 300 << json << object << false << K::HttpStatus << u"HTTP 300 from "_s;
    QTest::newRow("404") << 404 << json << object << false << K::HttpStatus << u"HTTP 404 from "_s;
    QTest::newRow("500") << 500 << json << object << false << K::HttpStatus << u"HTTP 500 from "_s;
    QTest::newRow("503 html") << 503 << u"text/html"_s << u"<h1>down</h1>"_s << false
                              << K::HttpStatus << u"HTTP 503 from "_s;
    QTest::newRow("html") << 200 << u"text/html"_s << object << false << K::ContentType
                          << u"Unexpected content type text/html"_s;
    QTest::newRow("plain text") << 200 << u"text/plain"_s << object << false << K::ContentType
                                << u"Unexpected content type text/plain"_s;
    QTest::newRow("broken JSON") << 200 << json << u"{\"data\": [1,"_s << false << K::Parse
                                 << u"Invalid JSON: "_s;
    QTest::newRow("empty body") << 200 << json << QString() << false << K::Parse
                                << u"Invalid JSON"_s;
    // Valid JSON is not enough: the top level must be an object or an array.
    QTest::newRow("bare string") << 200 << json << u"\"text\""_s << false << K::Parse
                                 << u"Invalid JSON"_s;
}

void TestHttp::acceptance()
{
    QFETCH(int, status);
    QFETCH(QString, type);
    QFETCH(QString, body);
    QFETCH(bool, ok);
    QFETCH(HttpError::Kind, kind);
    QFETCH(QString, message);

    // The wanted body and type travel as query parameters, so each row also passes through the
    // client's encoding and the server's decoding.
    const Outcome outcome =
        run(get(u"/answer"_s, {{u"status"_s, status}, {u"body"_s, body}, {u"type"_s, type}}));
    QVERIFY(outcome.onMainThread);
    QCOMPARE(outcome.ok, ok);
    if (ok) {
        // Parses the same text locally and wraps it by kind, because the callback receives a plain
        // JSON value and not a document.
        const QJsonDocument expected = QJsonDocument::fromJson(body.toUtf8());
        QCOMPARE(outcome.document,
                 expected.isArray() ? QJsonValue(expected.array()) : QJsonValue(expected.object()));
    } else {
        QCOMPARE(outcome.error.kind, kind);
        // Only the start is compared, since an address or a parser detail may follow the fixed
        // words.
        QVERIFY2(outcome.error.message.startsWith(message), qPrintable(outcome.error.message));
        // The status is kept even when it was not the cause: a parse or content type error still
        // reports 200.
        QCOMPARE(outcome.error.status, status);
    }
}

void TestHttp::connectionRefused()
{
    // Opens a port and closes it again to obtain a number on which nobody is likely to listen. It
    // has to be read before close(), after which the socket has no port to report.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    LogCapture log;
    const Outcome outcome = run({HttpRequest::Method::Get,
                                 QUrl(u"http://127.0.0.1:%1/ivl/account/list/"_s.arg(port)),
                                 {{u"application_id"_s, key}}});
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.onMainThread);
    QCOMPARE(outcome.error.kind, HttpError::Kind::Transport);
    // No HTTP answer arrived, so the status stays at 0. This tells a failed connection from a
    // refusal by the server.
    QCOMPARE(outcome.error.status, 0);
    QVERIFY(!outcome.error.message.isEmpty());
    QVERIFY(!outcome.error.message.contains(key));
    // Shows that the failure really was logged; without it, the search for the key below could
    // pass on an empty log.
    QVERIFY(log.all().contains(u"ironvale.http"_s));
    QVERIFY(!log.all().contains(key));
}

// Crosses two ways of ending a request, by the limit or by abandonAll(), with the two ways of
// starting it, send() or fetch().
void TestHttp::noAnswerInTime_data()
{
    QTest::addColumn<bool>("abandon");
    QTest::addColumn<bool>("raw");
    QTest::newRow("past the time limit") << false << false;
    QTest::newRow("fetch past the time limit") << false << true;
    QTest::newRow("abandoned") << true << false;
    QTest::newRow("fetch abandoned") << true << true;
}

void TestHttp::noAnswerInTime()
{
    // The server stays silent far longer than the limit; either way out ends
    // the request with the same Transport failure, before the answer comes.
    QFETCH(bool, abandon);
    QFETCH(bool, raw);
    const int limit = m_client->timeLimit();
    m_client->setTimeLimit(abandon ? QtHttpClient::DefaultTimeLimitMs : 300);
    const HttpRequest request = get(u"/slow"_s, {{u"ms"_s, 4000}, {u"application_id"_s, key}});
    if (abandon)
        QTimer::singleShot(200, &m_context, [this] { m_client->abandonAll(); });
    LogCapture log;
    const Outcome outcome = raw ? runRaw(request) : run(request);
    m_client->setTimeLimit(limit);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error.kind, HttpError::Kind::Transport);
    QCOMPARE(outcome.error.message, HttpEncoding::timedOutMessage(request.url));
    QVERIFY(!outcome.error.message.contains(key));
    QVERIFY(!log.all().contains(key));
    // Nothing is left for a later abandonment to reach.
    m_client->abandonAll();
}

void TestHttp::tricklingAnswerEndsInTime_data()
{
    QTest::addColumn<bool>("raw");
    QTest::newRow("request") << false;
    QTest::newRow("fetch") << true;
}

void TestHttp::tricklingAnswerEndsInTime()
{
    // A byte every 100 ms never lets the 300 ms silence limit pass; the whole
    // request still ends at four times that, long before the 1000 s answer is in.
    QFETCH(bool, raw);
    const int limit = m_client->timeLimit();
    m_client->setTimeLimit(300);
    const auto restore = qScopeGuard([this, limit] { m_client->setTimeLimit(limit); });
    const HttpRequest request = get(u"/trickle"_s, {{u"ms"_s, 100}});
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = raw ? runRaw(request) : run(request);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error.kind, HttpError::Kind::Transport);
    QCOMPARE(outcome.error.message, HttpEncoding::timedOutMessage(request.url));
    // Well past the silence limit, well before the answer would be in.
    QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void TestHttp::redirectFollowed()
{
    const Outcome outcome = run(get(u"/redirect"_s));
    QVERIFY2(outcome.ok, qPrintable(outcome.error.message));
    // The final target shows that the second request was really made and that its answer, not the
    // redirect, was delivered.
    QCOMPARE(outcome.document.toObject().value(u"target"_s).toString(), u"/echo/redirected"_s);
}

void TestHttp::redirectRules_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("api");     // the game API's rule
    QTest::addColumn<bool>("picture"); // the rule of pictures and fetched files
    QTest::newRow("same host, other path") << u"https://a.example/x"_s << u"https://a.example/y"_s << true << true;
    QTest::newRow("host in another case") << u"http://a.example/x"_s << u"http://A.Example/y"_s << true << true;
    QTest::newRow("same host, up to https") << u"http://a.example/x"_s << u"https://a.example/x"_s << true << true;
    QTest::newRow("same host, down to http") << u"https://a.example/x"_s << u"http://a.example/x"_s << false
                                             << false;
    QTest::newRow("https to https elsewhere") << u"https://a.example/x"_s << u"https://cdn.example/x"_s << false
                                              << true;
    QTest::newRow("http to another host") << u"http://a.example/x"_s << u"http://b.example/x"_s << false << false;
    QTest::newRow("http to https elsewhere") << u"http://a.example/x"_s << u"https://b.example/x"_s << false
                                             << false;
    QTest::newRow("https to http elsewhere") << u"https://a.example/x"_s << u"http://b.example/x"_s << false
                                             << false;
    QTest::newRow("to a bundled file") << u"https://a.example/x"_s << u"qrc:/images/logo.png"_s << false << false;
    QTest::newRow("to a local file") << u"http://a.example/x"_s << u"file:///etc/passwd"_s << false << false;
}

void TestHttp::redirectRules()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, api);
    QFETCH(bool, picture);
    using NetworkAccess::RedirectRule;
    QCOMPARE(NetworkAccess::redirectAllowed(QUrl(from), QUrl(to), RedirectRule::SameHost), api);
    QCOMPARE(NetworkAccess::redirectAllowed(QUrl(from), QUrl(to), RedirectRule::SameHostOrHttps), picture);
}

void TestHttp::redirectToAnotherHostRefused_data()
{
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("pictures"); // the manager QML loads pictures with
    QTest::newRow("request") << false << false;
    QTest::newRow("fetch") << true << false;
    QTest::newRow("picture") << true << true;
}

void TestHttp::redirectToAnotherHostRefused()
{
    // The same loopback server under another name is another host to the client.
    QFETCH(bool, raw);
    QFETCH(bool, pictures);
    const QString elsewhere = u"http://localhost:%1/echo/elsewhere"_s.arg(m_server->port);
    const HttpRequest request = get(u"/away"_s, {{u"to"_s, elsewhere}});
    LogCapture log;
    Outcome outcome;
    if (pictures) {
        IronvaleNetworkAccessManagerFactory factory;
        QObject owner;
        QNetworkReply *reply = factory.create(&owner)->get(QNetworkRequest(QtHttpClient::requestUrl(request)));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(NetworkAccess::refusedRedirect(reply));
        QVERIFY(reply->readAll().isEmpty());
    } else {
        outcome = raw ? runRaw(request) : run(request);
    }
    if (!pictures) {
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.error.kind, HttpError::Kind::Transport);
        QVERIFY2(outcome.error.message.startsWith(u"Refused a redirect"_s), qPrintable(outcome.error.message));
    }
    QVERIFY2(log.all().contains(u"Redirect refused: http://127.0.0.1:%1/away to http://localhost:%1/echo/elsewhere"_s
                                    .arg(m_server->port)),
             qPrintable(log.all()));
}

// Each row places the key where an error text might quote it: the query, the path, the content
// type or the body. The path row has no handler on the server, so it ends as a 404.
void TestHttp::errorsNeverHoldTheKey_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<RequestParams>("params");
    QTest::newRow("status error, key in query")
        << u"/answer"_s
        << RequestParams{{u"status"_s, 503}, {u"body"_s, key}, {u"application_id"_s, key}};
    QTest::newRow("status error, key in path") << u"/nothing/"_s + key + u"/x"_s
                                               << RequestParams{{u"application_id"_s, key}};
    QTest::newRow("content type error")
        << u"/answer"_s
        << RequestParams{{u"status"_s, 200}, {u"type"_s, key}, {u"body"_s, u"{}"_s},
                         {u"application_id"_s, key}};
    QTest::newRow("parse error")
        << u"/answer"_s
        << RequestParams{{u"status"_s, 200}, {u"type"_s, u"text/json"_s}, {u"body"_s, key},
                         {u"application_id"_s, key}};
}

void TestHttp::errorsNeverHoldTheKey()
{
    QFETCH(QString, path);
    QFETCH(RequestParams, params);
    LogCapture log;
    const Outcome outcome = run(get(path, params));
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.error.message.isEmpty());
    QVERIFY2(!outcome.error.message.contains(key, Qt::CaseInsensitive),
             qPrintable(outcome.error.message));
    // Not even the parameter name may appear, so dropping the whole query is expected and not just
    // masking its value.
    QVERIFY(!outcome.error.message.contains(u"application_id"_s));
    // Makes sure something was logged, because the next check would also succeed on an empty log.
    QVERIFY(log.all().contains(u"ironvale.http"_s));
    QVERIFY2(!log.all().contains(key, Qt::CaseInsensitive), qPrintable(log.all()));
}

// The limit is inclusive: 4096 bytes pass and 4097 fail. An announced length can be judged from
// the header, but a chunked answer has to be counted while it arrives.
void TestHttp::answerSizeLimit_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("ok");
    QTest::newRow("at the limit") << 4096 << false << true;
    QTest::newRow("at the limit, in chunks") << 4096 << true << true;
    QTest::newRow("one byte over, announced") << 4097 << false << false;
    QTest::newRow("over, in chunks without a length") << 40000 << true << false;
    QTest::newRow("far over, announced") << 8 * 1024 * 1024 << false << false;
}

void TestHttp::answerSizeLimit()
{
    QFETCH(int, bytes);
    QFETCH(bool, chunked);
    QFETCH(bool, ok);
    // Checked before the change, so it also notices an earlier slot that left another limit
    // behind.
    QCOMPARE(m_client->answerLimit(), QtHttpClient::DefaultAnswerLimit);
    QCOMPARE(QtHttpClient::DefaultAnswerLimit, Config().answerLimitBytes()); // 64 MB
    m_client->setAnswerLimit(4096);
    // The slot can leave at several points, by a failed check or the early return, and the guard
    // restores the limit on each of them.
    const auto restore = qScopeGuard([this] {
        m_client->setAnswerLimit(QtHttpClient::DefaultAnswerLimit);
    });
    LogCapture log;
    const Outcome outcome =
        run(get(u"/sized"_s, {{u"bytes"_s, bytes}, {u"chunked"_s, chunked ? 1 : 0}}));
    QCOMPARE(outcome.ok, ok);
    if (ok) {
        // The blanks between the brackets carry no meaning, so the body parses to an empty array
        // however long it is.
        QCOMPARE(outcome.document, QJsonValue(QJsonArray()));
        return;
    }
    QCOMPARE(outcome.error.kind, HttpError::Kind::TooLarge);
    QVERIFY2(outcome.error.message.contains(u"larger than 4096 bytes"_s),
             qPrintable(outcome.error.message));
    QVERIFY(!outcome.error.message.contains(u"bytes="_s)); // no query in the text
    QVERIFY(log.all().contains(u"larger than 4096 bytes"_s));
}

void TestHttp::hostileHeaderCutShort()
{
    LogCapture log;
    const Outcome outcome = run(get(u"/hostile"_s));
    // The type does not match an accepted one, so the error quotes it, and that is how 20005
    // characters could reach messages and logs.
    QCOMPARE(outcome.error.kind, HttpError::Kind::ContentType);
    QVERIFY2(outcome.error.message.startsWith(u"Unexpected content type text/xxx"_s),
             qPrintable(outcome.error.message));
    QVERIFY(outcome.error.message.endsWith(u"…"_s));
    // Both bounds are far below the length of the header. The exact cut may change without
    // breaking the test as long as the text stays short and ends in an ellipsis.
    QVERIFY(outcome.error.message.size() < 200);
    QVERIFY(log.all().size() < 1000);
    // Control characters become question marks one for one, so a header cannot start a new log
    // line. The result has 5 characters, within the 10 allowed, and gets no ellipsis.
    QCOMPARE(HttpEncoding::excerpt(u"a\u0001b\nc"_s, 10), u"a?b?c"_s);
    // The ellipsis comes on top of the limit: three characters are kept and the result has four.
    QCOMPARE(HttpEncoding::excerpt(u"abcdef"_s, 3), u"abc…"_s);
}

void TestHttp::noCallbackAfterContextIsGone()
{
    // With the context gone no callback can report the end, so the test watches the manager itself
    // to learn when the reply is finished.
    QSignalSpy finished(&NetworkAccess::manager(), &QNetworkAccessManager::finished);
    bool called = false;
    auto context = std::make_unique<QObject>();
    m_client->send(get(u"/echo/late"_s), context.get(),
                   [&called](const QJsonValue &) { called = true; },
                   [&called](const HttpError &) { called = true; });
    // Destroyed before the event loop runs again, so the answer cannot have been delivered yet.
    context.reset();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    // Gives callbacks that were queued by the finished reply a chance to run, so that the final
    // check does not pass too early.
    QCoreApplication::processEvents();
    QVERIFY(!called);
}

// A null context means that the callback is not tied to the life of an object. Calling send()
// directly is necessary because run() would put m_context in its place. The error callback is left
// empty, so a failure shows up as a timeout.
void TestHttp::noContextStillCallsBack()
{
    bool called = false;
    m_client->send(get(u"/echo/free"_s), nullptr, [&called](const QJsonValue &) { called = true; },
                   {});
    QTRY_VERIFY_WITH_TIMEOUT(called, 30000);
}

void TestHttp::processManagerSettings()
{
    QNetworkAccessManager &manager = NetworkAccess::manager();
    QCOMPARE(&manager, &NetworkAccess::manager()); // one for the process
    // Every redirect is checked against the rule of its request.
    QCOMPARE(manager.redirectPolicy(), QNetworkRequest::UserVerifiedRedirectPolicy);
    QCOMPARE(manager.transferTimeout(), 60000);
    auto *cache = qobject_cast<QNetworkDiskCache *>(manager.cache());
    QVERIFY(cache);
    QVERIFY(cache->cacheDirectory().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    QVERIFY(QDir::cleanPath(cache->cacheDirectory()).endsWith(u"/images"_s));

    // QML's image loads get a manager of their own with the same settings.
    IronvaleNetworkAccessManagerFactory factory;
    QObject owner;
    QNetworkAccessManager *qml = factory.create(&owner);
    QCOMPARE(qml->parent(), &owner);
    QCOMPARE(qml->redirectPolicy(), QNetworkRequest::UserVerifiedRedirectPolicy);
    QCOMPARE(qml->transferTimeout(), 60000);
    QVERIFY(qobject_cast<QNetworkDiskCache *>(qml->cache()));
}

// Blanks must be %20, as mail programs may show a plus literally, and the ampersand must be %26,
// or the body would end at "en-US " and the rest would be read as another field.
void TestHttp::mailtoAddress()
{
    const QUrl url = DesktopSystemServices::mailtoUrl(
        {u"feedback@ironvale.app"_s}, u"Ironvale 1.0"_s,
        u"Model: PC Linux Version: 12, Localization: en-US & more?"_s);
    QCOMPARE(url.scheme(), u"mailto"_s);
    QCOMPARE(url.toEncoded(),
             QByteArray("mailto:feedback@ironvale.app?subject=Ironvale%201.0&body=Model%3A%20PC%20"
                        "Linux%20Version%3A%2012%2C%20Localization%3A%20en-US%20%26%20more%3F"));
    // Reads the body back through a query parser to show that the escapes return the original
    // text.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
             u"Model: PC Linux Version: 12, Localization: en-US & more?"_s);
    // Several recipients share one path, separated by commas.
    QCOMPARE(DesktopSystemServices::mailtoUrl({u"a@x.example"_s, u"b@x.example"_s}, {}, {}).path(),
             u"a@x.example,b@x.example"_s);
}

void TestHttp::deviceModelIsTheProductName_data()
{
    QTest::addColumn<QByteArray>("contents"); // of the product_name file; null: no file
    QTest::addColumn<QString>("model");
    QTest::newRow("product name") << QByteArray("ThinkPad X1 Carbon Gen 9\n") << u"ThinkPad X1 Carbon Gen 9"_s;
    QTest::newRow("no file") << QByteArray() << u"Desktop"_s;
    // A file holding only a line break leaves nothing after trimming and falls back to the general
    // name, just as a missing file does.
    QTest::newRow("empty") << QByteArray("\n") << u"Desktop"_s;
    QTest::newRow("board placeholder") << QByteArray("To Be Filled By O.E.M.\n") << u"Desktop"_s;
}

void TestHttp::deviceModelIsTheProductName()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, model);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"product_name"_s);
    // A null array stands for a missing file, so isNull() is needed here; isEmpty() would not tell
    // it from a file that exists but has no content.
    if (!contents.isNull()) {
        // The inner scope closes the file and writes out its buffer before the path is read below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QCOMPARE(DesktopSystemServices::modelFromProductName(path), model);
}

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
