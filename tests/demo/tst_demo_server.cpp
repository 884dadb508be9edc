// The server around the world: parsing and logging of what arrives, the
// fault switches (options, in-process and control route), the rate limit,
// the Host-based addresses, large worlds and the executable.

#include "DemoClient.h"
#include "DemoKinds.h"
#include "DemoServer.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kinds;

namespace {

const QString ListPath = u"/ivl/account/list/"_s;
const QString VehiclesPath = u"/ivl/encyclopedia/vehicles/"_s;

// The JSON log keeps pairs as two-element arrays, not as an object, because an object would lose
// the order and the repeats of names such as `id[]`. Turning them back into DemoPairs lets a
// logged request be compared with what was sent. An entry that is too short gives empty strings,
// since QJsonArray::at() returns an undefined value out of range.
DemoPairs pairsOf(const QJsonArray &list)
{
    DemoPairs pairs;
    for (const QJsonValue &p : list)
        pairs.append({p.toArray().at(0).toString(), p.toArray().at(1).toString()});
    return pairs;
}

// Blank pieces are dropped because text that ends in a newline splits into one piece more than it
// has lines: "{}\n{}\n" gives three pieces and two objects. A line that is not valid JSON still
// counts, as an empty object, so a size check alone does not prove that the lines parse.
QList<QJsonObject> jsonLines(const QByteArray &text)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

} // namespace

class TestDemoServer : public QObject
{
    Q_OBJECT

private:
    // Built with default options but not listening until initTestCase() starts it. It is declared
    // before the client, so the client is destroyed first.
    DemoServer m_server{DemoOptions{}};
    // A pointer because the client needs the port, which is read only after the server has
    // started.
    std::unique_ptr<DemoClient> m_client;

    // The standard request for provoking a fault. It goes through api(), which sends the
    // application key as the first query pair; a test that needs a missing or wrong key uses get()
    // instead.
    DemoAnswer search(const QString &text = u"tanker"_s)
    {
        return m_client->api(ListPath, {{u"search"_s, text}});
    }

private slots:
    // A failed check here makes Qt Test skip all the test functions, so none of them runs with
    // m_client still null.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(m_server.isRunning());
        m_client = std::make_unique<DemoClient>(m_server.port());
        QCOMPARE(m_server.baseUrl(), QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.port())));
    }
    // Many faults in these tests have no count and would go on firing in the next row or test if
    // they were not cleared here. The log must start empty too, as tests compare its exact size.
    void init()
    {
        m_server.clearFaults();
        m_server.clearRequestLog();
    }

    void queryPairsAreLoggedAsReceived()
    {
        // Order, repeats, list names, encoded blanks and commas, '+' and empty values.
        const QByteArray target = "/ivl/account/list/?search=a%20b%2Cc&application_id=" + DemoClient::NaKey.toUtf8()
                                  + "&x%5B%5D=2&x%5B%5D=1&plus=a+b&empty=&search=second&bare";
        QVERIFY(m_client->getRaw(target).isJson);
        const QList<LoggedRequest> log = m_server.requestLog();
        // The list was copied before the requests at the end of the test, so those do not change
        // what is compared here.
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).method, u"GET"_s);
        QCOMPARE(log.at(0).path, ListPath);
        // Decoding comes after splitting: `a%20b%2Cc` stays one value, "a b,c", and `x%5B%5D`
        // becomes the name `x[]`. A plus sign reads as a blank. `empty=` and `bare` both give an
        // empty value; QString() compares equal to an empty string, so it makes no difference
        // which of the two the server stores.
        const DemoPairs expected{{u"search"_s, u"a b,c"_s}, {u"application_id"_s, DemoClient::NaKey},
                                 {u"x[]"_s, u"2"_s}, {u"x[]"_s, u"1"_s}, {u"plus"_s, u"a b"_s},
                                 {u"empty"_s, QString()}, {u"search"_s, u"second"_s}, {u"bare"_s, QString()}};
        QCOMPARE(log.at(0).query, expected);
        QVERIFY(log.at(0).form.isEmpty());
        // The first of repeated values counts.
        QCOMPARE(search(u"a b,c"_s).json.value(u"data"_s), m_client->getRaw(target).json.value(u"data"_s));
    }

    // The id 59393 is sent twice with another id between, so a server that sorted, merged or
    // dropped repeats would fail on the log or on the size of the answer.
    void formPairsAreLoggedAsReceived()
    {
        const DemoPairs form{{u"id[]"_s, u"59393"_s}, {u"id[]"_s, u"305"_s}, {u"id[]"_s, u"59393"_s},
                             {u"localization"_s, u"en"_s}};
        const DemoAnswer a = m_client->post(u"/api/IVL/getHullbook.php"_s, form);
        QCOMPARE(a.json.value(u"data"_s).toArray().size(), 3); // a repeated id is answered twice
        const QList<LoggedRequest> log = m_server.requestLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).method, u"POST"_s);
        QCOMPARE(log.at(0).form, form);
        // The JSON form of the entry has to carry the same pairs in the same order as the
        // in-process one, since the control route and the log file can only be read as JSON.
        const QJsonObject json = log.at(0).toJson();
        QCOMPARE(pairsOf(json.value(u"form"_s).toArray()), form);
        QCOMPARE(json.value(u"path"_s).toString(), u"/api/IVL/getHullbook.php"_s);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<bool>("transport");   // a complete answer arrives
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");  // content type prefix
        QTest::addColumn<QString>("apiError"); // error.message of a JSON body, or empty
        QTest::addColumn<bool>("jsonBody");
        QTest::newRow("503") << u"kind=status"_s << true << 503 << QByteArray() << QString() << false;
        QTest::newRow("500") << u"kind=status;status=500"_s << true << 500 << QByteArray() << QString() << false;
        QTest::newRow("html page") << u"kind=html"_s << true << 200 << QByteArray("text/html") << QString() << false;
        QTest::newRow("html 502") << u"kind=html;status=502"_s << true << 502 << QByteArray("text/html") << QString()
                                  << false;
        QTest::newRow("wrong type") << u"kind=contenttype"_s << true << 200 << QByteArray("text/html") << QString()
                                    << true;
        QTest::newRow("wrong type given") << u"kind=contenttype;type=text/plain"_s << true << 200
                                          << QByteArray("text/plain") << QString() << true;
        QTest::newRow("api error") << u"kind=apierror"_s << true << 200 << QByteArray("application/json")
                                   << u"SOURCE_NOT_AVAILABLE"_s << true;
        QTest::newRow("api error given") << u"kind=apierror;code=407;message=REQUEST_LIMIT_EXCEEDED"_s << true << 200
                                         << QByteArray("application/json") << u"REQUEST_LIMIT_EXCEEDED"_s << true;
        QTest::newRow("drop") << u"kind=drop"_s << false << 0 << QByteArray() << QString() << false;
        QTest::newRow("truncate") << u"kind=truncate"_s << false << 0 << QByteArray() << QString() << false;
        QTest::newRow("delay") << u"kind=delay;ms=20"_s << true << 200 << QByteArray("application/json") << QString()
                               << true;
        QTest::newRow("trickle") << u"kind=trickle;ms=1"_s << true << 200 << QByteArray("application/json")
                                 << QString() << true;
        // Zero bytes after the answer: no longer JSON.
        QTest::newRow("pad") << u"kind=pad;bytes=200000"_s << true << 200 << QByteArray("application/json")
                             << QString() << false;
    }
    void faults()
    {
        QFETCH(QString, spec);
        QFETCH(bool, transport);
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QString, apiError);
        QFETCH(bool, jsonBody);
        QString error;
        QVERIFY2(m_server.addFault(u"route=/ivl/account/list/;count=1;"_s + spec, &error), qPrintable(error));
        const DemoAnswer a = search();
        QCOMPARE(a.transportOk, transport);
        if (transport) {
            QCOMPARE(a.status, status);
            QVERIFY2(a.contentType.startsWith(type), a.contentType.constData());
            QCOMPARE(a.isJson, jsonBody);
            if (!apiError.isEmpty()) {
                QCOMPARE(at(a.json, u"error.message"_s).toString(), apiError);
                QVERIFY(!a.json.contains(u"data"_s));
            } else if (jsonBody) {
                QCOMPARE(a.json.value(u"status"_s).toString(), u"ok"_s);
            }
        }
        // The fault was for one request only, and for that route only.
        const DemoAnswer next = search();
        QCOMPARE(next.status, 200);
        QCOMPARE(next.json.value(u"status"_s).toString(), u"ok"_s);
        QCOMPARE(m_server.requestLog().size(), 2);
    }

    // What the app's own client makes of the transport faults.
    void qtClientSeesFaults_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("error");
        // These specs have no count, so the fault stays until init() clears it and a second
        // attempt by Qt would meet it again.
        QTest::newRow("drop") << u"kind=drop"_s << int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("truncate") << u"kind=truncate"_s << int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("503") << u"kind=status"_s << int(QNetworkReply::ServiceUnavailableError);
        // The control case: the fault is accepted but its route matches nothing requested here, so
        // the answer must arrive unharmed.
        QTest::newRow("none") << u"route=/nowhere"_s << int(QNetworkReply::NoError);
    }
    void qtClientSeesFaults()
    {
        QFETCH(QString, spec);
        QFETCH(int, error);
        QVERIFY(m_server.addFault(spec));
        QNetworkAccessManager manager;
        QUrl url = m_server.baseUrl();
        url.setPath(ListPath);
        // The key is written into the query by hand because this request does not go through
        // DemoClient.
        url.setQuery(u"application_id="_s + DemoClient::NaKey + u"&search=tanker"_s);
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        // The reply can only finish once the event loop runs, which happens inside wait(), so a
        // spy made after get() still sees the signal.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(int(reply->error()), error);
        if (error == QNetworkReply::NoError)
            QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(u"application/json"_s));
        reply->deleteLater();
    }

    // A route matches as a whole unless it ends in `*`, which makes it a prefix. Slashes are
    // compared literally: the path with two slashes at its end is a different route from the one
    // with a single slash, and each needs its own fault.
    void faultRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hit");
        QTest::newRow("exact") << u"/ivl/account/list/"_s << u"/ivl/account/list/"_s << true;
        QTest::newRow("other route") << u"/ivl/account/list/"_s << u"/ivl/account/info/"_s << false;
        QTest::newRow("prefix") << u"/ivl/account/*"_s << u"/ivl/account/info/"_s << true;
        QTest::newRow("one slash is not two") << u"/ivl/encyclopedia/vehicleprofile/"_s
                                              << u"/ivl/encyclopedia/vehicleprofile//"_s << false;
        QTest::newRow("two slashes") << u"/ivl/encyclopedia/vehicleprofile//"_s
                                     << u"/ivl/encyclopedia/vehicleprofile//"_s << true;
        QTest::newRow("every route") << u"*"_s << u"/pbn/clans/list/"_s << true;
        QTest::newRow("content scripts") << u"/api/IVL/*"_s << u"/api/IVL/getWiki.php"_s << true;
    }
    void faultRoutes()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        QFETCH(bool, hit);
        QVERIFY(m_server.addFault(u"kind=status;status=500;route="_s + route));
        // Content scripts take a POST form, the API routes a query with the key. The API call
        // sends the parameters for several routes at once, so that one call serves every row.
        const DemoAnswer a = path.startsWith(u"/api/"_s)
                                 ? m_client->post(path, {{u"id"_s, u"51345"_s}})
                                 : m_client->api(path, {{u"account_id"_s, u"500000001"_s}, {u"search"_s, u"x"_s},
                                                        {u"tank_id"_s, u"59393"_s}});
        QCOMPARE(a.status, hit ? 500 : 200);
    }

    void faultCounts()
    {
        // Each request that is hit uses up one: the count goes from 2 to 0 and the third search is
        // normal.
        QVERIFY(m_server.addFault(u"kind=status;count=2"_s));
        QCOMPARE(search().status, 503);
        QCOMPARE(search().status, 503);
        QCOMPARE(search().status, 200);

        // With a fraction of 0 the fault is in place but fires for no request. Having no count, it
        // would stay in the list, hence the clearing before the next step.
        QVERIFY(m_server.addFault(u"kind=status;fraction=0"_s));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(search().status, 200);
        m_server.clearFaults();

        QVERIFY(m_server.addFault(u"kind=status;fraction=0.5"_s));
        int failed = 0;
        for (int i = 0; i < 60; ++i)
            failed += search().status == 503;
        // About 30 of the 60 requests should fail, with a standard deviation near 4 for
        // independent draws. Accepting 11 to 49 leaves almost five deviations on either side, so
        // chance alone hardly ever fails the test, while a fraction taken as 0 or 1 does.
        QVERIFY(failed > 10 && failed < 50);
        m_server.clearFaults();
        QCOMPARE(search().status, 200);

        // A delay adds to another fault; the first of the others wins.
        QVERIFY(m_server.addFault(u"kind=delay;ms=5;count=1"_s));
        QVERIFY(m_server.addFault(u"kind=status;status=500;count=1"_s));
        QVERIFY(m_server.addFault(u"kind=html;count=1"_s));
        // The status fault was added before the html fault and wins. The html fault did not fire,
        // so its count is untouched and it answers the second search; the third finds nothing
        // left.
        QCOMPARE(search().status, 500);
        const DemoAnswer html = search();
        QCOMPARE(html.status, 200);
        QVERIFY(html.contentType.startsWith("text/html"));
        QCOMPARE(search().status, 200);
    }

    // Several rows name no kind, which is allowed, as the `route=/nowhere` row above shows. What
    // gets them refused is therefore the bad value or the unknown key itself.
    void badFaultSpecs_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::newRow("unknown kind") << u"kind=explode"_s;
        QTest::newRow("status out of range") << u"kind=status;status=99"_s;
        QTest::newRow("zero count") << u"count=0"_s;
        QTest::newRow("fraction above one") << u"fraction=1.5"_s;
        QTest::newRow("negative delay") << u"kind=delay;ms=-1"_s;
        QTest::newRow("unknown key") << u"colour=red"_s;
    }
    // A refusal has to leave a message, agree with the static check isValidFault() and add
    // nothing, which the plain search at the end confirms.
    void badFaultSpecs()
    {
        QFETCH(QString, spec);
        QString error;
        QVERIFY(!m_server.addFault(spec, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!DemoServer::isValidFault(spec));
        QCOMPARE(search().status, 200);
    }

    void controlRoutes()
    {
        // A text/plain body is one raw spec. The control route answers with the list of faults now
        // in force, so callers can see what they added.
        const QByteArray spec = "route=/ivl/account/list/;kind=apierror;message=ACCOUNT_LIST_DISABLED;count=1";
        DemoAnswer added = m_client->request("POST", "/_control/faults", spec, "text/plain");
        QCOMPARE(added.status, 200);
        QCOMPARE(added.json.value(u"faults"_s).toArray().size(), 1);
        QCOMPARE(m_client->request("GET", "/_control/faults").json.value(u"faults"_s).toArray().size(), 1);
        QCOMPARE(at(search().json, u"error.message"_s).toString(), u"ACCOUNT_LIST_DISABLED"_s);
        // The single use was spent by the search above, and a fault whose count has run out leaves
        // the list.
        QCOMPARE(m_client->request("GET", "/_control/faults").json.value(u"faults"_s).toArray().size(), 0);

        // Form bodies and several specs; DELETE clears them.
        added = m_client->post(u"/_control/faults"_s, {{u"spec"_s, u"kind=status;status=500"_s},
                                                       {u"spec"_s, u"kind=delay;ms=1"_s}});
        // Each pair named `spec` adds a fault of its own. The delay does not hide the status
        // fault, so the next search is still a 500.
        QCOMPARE(added.json.value(u"faults"_s).toArray().size(), 2);
        QCOMPARE(search().status, 500);
        QCOMPARE(m_client->request("DELETE", "/_control/faults").status, 200);
        QCOMPARE(search().status, 200);
        QCOMPARE(m_client->request("POST", "/_control/faults", "kind=nonsense", "text/plain").status, 400);

        // The log: JSON lines, keys replaced by their region, control requests left out.
        m_client->get(ListPath, {{u"application_id"_s, u"bogus"_s}, {u"search"_s, u"x"_s}});
        const QList<QJsonObject> lines = jsonLines(m_client->request("GET", "/_control/log").body);
        // Three searches and the request with the bogus key make four API requests. The control
        // requests between them must not show up, which the loop below checks by path.
        QVERIFY(lines.size() >= 4);
        for (const QJsonObject &line : lines)
            QVERIFY(!line.value(u"path"_s).toString().startsWith(u"/_control"_s));
        const DemoPairs first = pairsOf(lines.at(0).value(u"query"_s).toArray());
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments. The first line comes from search(), whose key is known and is
        // therefore written as its region.
        QCOMPARE(first.at(0), (std::pair{u"application_id"_s, u"[key NA]"_s}));
        const DemoPairs last = pairsOf(lines.last().value(u"query"_s).toArray());
        QCOMPARE(last.at(0), (std::pair{u"application_id"_s, u"[unknown key]"_s}));
        // No line may hold the full key, whichever field it might have slipped into.
        QVERIFY(!m_client->request("GET", "/_control/log").body.contains(DemoClient::NaKey.toUtf8()));
        QCOMPARE(m_client->request("DELETE", "/_control/log").status, 200);
        QVERIFY(m_server.requestLog().isEmpty());
    }

    void readmeFaultExampleWorksAsWritten()
    {
        // The example of demo/README.md, sent as curl sends `--data`: as a form.
        QFile readme(qEnvironmentVariable("IRONVALE_TEST_DATA") + u"/../../demo/README.md"_s);
        QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
        // Only the text between the single quotes after `--data` is captured. The pattern is
        // literal, so rewording the command in the README, even by changing the order of its
        // options, makes this test fail until both agree again.
        const QRegularExpressionMatch example =
            QRegularExpression(u"curl -X POST -H 'X-Ironvale-Control: 1' --data '([^']+)'"_s).match(QString::fromUtf8(readme.readAll()));
        QVERIFY(example.hasMatch());
        const QString fault = example.captured(1);
        // Route and message are taken from the example itself, so the README may name another
        // route or message without a change here, as long as the route is one that api() can call.
        const QString route = QRegularExpression(u"route=([^;]+)"_s).match(fault).captured(1);
        const QString message = QRegularExpression(u"message=([^;]+)"_s).match(fault).captured(1);
        QVERIFY(!route.isEmpty() && !message.isEmpty());

        // Labelled as a form, the text `route=...;kind=...` holds no pair named `spec`. The server
        // then has to fall back to the raw body and read it as one spec.
        const DemoAnswer added = m_client->request("POST", "/_control/faults", fault.toUtf8(),
                                                   "application/x-www-form-urlencoded");
        QCOMPARE(added.status, 200);
        QCOMPARE(added.json.value(u"faults"_s).toArray().size(), 1);
        const DemoAnswer answer = m_client->api(route, {{u"clan_id"_s, u"1"_s}});
        QCOMPARE(at(answer.json, u"error.message"_s).toString(), message);

        // Form pairs named `spec` still take precedence over the raw text.
        m_server.clearFaults();
        QCOMPARE(m_client->post(u"/_control/faults"_s, {{u"spec"_s, u"kind=status;status=502"_s}})
                     .json.value(u"faults"_s).toArray().size(), 1);
        QCOMPARE(search().status, 502);
    }

    // `curl -X POST -H 'X-Ironvale-Control: 1' URL` sends neither a body nor a
    // length: the battles are played all the same, and counted on the vehicles too.
    void playWithoutABody()
    {
        const qint64 account = at(search(u"tanker"_s).json, u"data"_s).toArray().at(0).toObject()
                                   .value(u"account_id"_s).toInteger();
        QVERIFY(account > 0);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_server.port()));
        QVERIFY(socket.waitForConnected(5000));
        socket.write("POST /_control/play?account_id=" + QByteArray::number(account)
                     + "&battles=7 HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: curl/7.88.1\r\nAccept: */*\r\n"
                       "X-Ironvale-Control: 1\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            answer += socket.readAll();
        answer += socket.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
        QVERIFY2(answer.contains("\"played\":7"), answer.constData());

        const auto lookUp = [this, account](const QString &path) {
            return m_client->api(path, {{u"account_id"_s, QString::number(account)}})
                .json.value(u"data"_s).toObject().value(QString::number(account));
        };
        qint64 vehicleBattles = 0;
        for (const QJsonValue &t : lookUp(u"/ivl/account/tanks/"_s).toArray())
            vehicleBattles += at(t.toObject(), u"statistics.battles"_s).toInteger();
        QCOMPARE(vehicleBattles, at(lookUp(u"/ivl/account/info/"_s).toObject(), u"statistics.all.battles"_s).toInteger());
    }

    void controlChangesNeedTheHeader_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // What a cross-site page can make a browser send without a preflight.
        QTest::newRow("form post") << QByteArray("POST") << QByteArray("application/x-www-form-urlencoded")
                                   << QByteArray("spec=kind%3Dstatus%3Bstatus%3D500");
        QTest::newRow("text post") << QByteArray("POST") << QByteArray("text/plain")
                                   << QByteArray("kind=status;status=500");
        QTest::newRow("multipart post") << QByteArray("POST") << QByteArray("multipart/form-data; boundary=x")
                                        << QByteArray("--x\r\nContent-Disposition: form-data; name=\"spec\"\r\n\r\n"
                                                      "kind=status;status=500\r\n--x--\r\n");
        QTest::newRow("delete") << QByteArray("DELETE") << QByteArray() << QByteArray();
    }
    // A plain httplib client is used on purpose, as DemoClient's control requests are accepted.
    // Before the refused calls there is one fault in place and one logged request, so that both an
    // unwanted addition and an unwanted deletion would be noticed.
    void controlChangesNeedTheHeader()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QVERIFY(m_server.addFault(u"route=/web/official;kind=status;status=502"_s));
        QCOMPARE(search().status, 200);
        httplib::Client client("127.0.0.1", m_server.port());
        for (const char *route : {"/_control/faults", "/_control/log"}) {
            const httplib::Result answer = method == "DELETE"
                                               ? client.Delete(route)
                                               : client.Post(route, body.toStdString(), contentType.toStdString());
            // A Result without an answer converts to false and must not be dereferenced, so this
            // check has to stand before the next two.
            QVERIFY(answer);
            QCOMPARE(answer->status, 403);
            // The refusal names the header, which tells someone using curl what to add.
            QVERIFY(QByteArray::fromStdString(answer->body).contains(DemoServer::ControlHeader));
        }
        // Nothing changed: the log is kept, no fault was added, the one there still fires.
        QCOMPARE(m_server.requestLog().size(), 1);
        QCOMPARE(search().status, 200);
        QCOMPARE(m_client->get(u"/web/official"_s).status, 502);
        QCOMPARE(m_client->request("GET", "/_control/faults").json.value(u"faults"_s).toArray().size(), 1);
        // Reading needs no header.
        QCOMPARE(client.Get("/_control/faults")->status, 200);
    }

    // The machine calls itself through one of its outside addresses, so the server sees a caller
    // that is not loopback without a second machine being needed.
    void controlRoutesRefuseOtherHosts()
    {
        QString address;
        for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
                address = a.toString();
                break;
            }
        }
        if (address.isEmpty())
            QSKIP("no address besides loopback");
        DemoOptions options;
        options.host = u"0.0.0.0"_s;
        options.vehicles = 10;
        DemoServer open(options);
        QVERIFY(open.start());
        httplib::Client client(address.toStdString(), open.port());
        auto refused = client.Post("/_control/faults", "kind=status", "text/plain");
        QVERIFY(refused);
        QCOMPARE(refused->status, 403);
        // Reading needs no header on loopback, so this 403 can only come from the address used.
        QCOMPARE(client.Get("/_control/log")->status, 403);
        // The API itself answers every caller of a server told to listen widely.
        QCOMPARE(client.Get("/web/official")->status, 200);
        QCOMPARE(DemoClient(open.port()).request("GET", "/_control/faults").status, 200);
    }

    void optionFaultsAndLogFile()
    {
        QTemporaryDir dir;
        DemoOptions options;
        options.vehicles = 20;
        options.logFile = dir.filePath(u"requests.jsonl"_s);
        // The second entry is invalid on purpose: a server started in-process must still come up
        // and apply the good one. The executable is stricter and exits on a bad fault.
        options.faults = {u"route=/pbn/clans/list/;kind=status;status=500;count=1"_s, u"not a fault"_s};
        DemoServer server(options);
        QVERIFY(server.start());
        DemoClient client(server.port());
        QCOMPARE(client.api(u"/pbn/clans/list/"_s, {{u"search"_s, u"iron"_s}}).status, 500);
        QCOMPARE(client.api(u"/pbn/clans/list/"_s, {{u"search"_s, u"iron"_s}}).status, 200);
        client.post(u"/api/IVL/getWiki.php"_s, {{u"id"_s, u"51345"_s}, {u"localization"_s, u"en"_s}});
        // The file is read only after the stop, when no more lines can be added to it. The request
        // log in memory survives the stop and is used at the end.
        server.stop();
        QVERIFY(!server.isRunning());

        QFile file(options.logFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains(DemoClient::NaKey.toUtf8()));
        const QList<QJsonObject> lines = jsonLines(text);
        // Two clan searches, the failed one included, and one content request.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(2).value(u"method"_s).toString(), u"POST"_s);
        // Parenthesised for the same reason as the pairs in controlRoutes(): the macro would split
        // at the commas.
        QCOMPARE(pairsOf(lines.at(2).value(u"form"_s).toArray()),
                 (DemoPairs{{u"id"_s, u"51345"_s}, {u"localization"_s, u"en"_s}}));
        QCOMPARE(server.requestLog().at(0).query.at(0).second, DemoClient::NaKey); // in-process: exact
    }

    // A limited request still has HTTP status 200 and shows the limit only as an error in its
    // body. How many of the 12 are limited is left open and just one is demanded, so the result
    // does not hang on the speed of the machine.
    void rateLimit()
    {
        DemoOptions options;
        options.vehicles = 10;
        options.rateLimit = 2;
        DemoServer server(options);
        QVERIFY(server.start());
        DemoClient client(server.port());
        int limited = 0;
        for (int i = 0; i < 12; ++i) {
            const DemoAnswer a = client.api(u"/ivl/account/list/"_s, {{u"search"_s, u"tanker"_s}});
            QCOMPARE(a.status, 200);
            if (a.json.value(u"status"_s) == u"error"_s) {
                QCOMPARE(at(a.json, u"error.message"_s).toString(), u"REQUEST_LIMIT_EXCEEDED"_s);
                ++limited;
            }
        }
        QVERIFY(limited > 0);
        // Without a key the key error comes first; the content server has no limit.
        QCOMPARE(at(client.get(u"/ivl/account/list/"_s, {{u"search"_s, u"x"_s}}).json, u"error.message"_s).toString(),
                 u"INVALID_APPLICATION_ID"_s);
        // Five requests in a row are well above the limit of 2, so a limit that wrongly covered
        // the content scripts would show.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(client.post(u"/api/IVL/getWiki.php"_s, {{u"id"_s, u"51345"_s}}).json.value(u"status"_s).toString(),
                     u"ok"_s);
    }

    // Pictures never change for their address: kept by the client for a week,
    // then revalidated by tag with an empty 304. API answers are not cached.
    void picturesCarryCacheHeaders()
    {
        httplib::Client client("127.0.0.1", m_server.port());
        const char *picture = "/images/vehicles/big/ussr-1.png";
        const auto first = client.Get(picture);
        QVERIFY(first);
        QCOMPARE(first->status, 200);
        // 604800 seconds are 7 * 24 * 3600, the week named above.
        QCOMPARE(first->get_header_value("Cache-Control"), std::string("public, max-age=604800"));
        const std::string tag = first->get_header_value("ETag");
        // HTTP wants the tag in double quotes; a size above 2 means there is something between
        // them.
        QVERIFY(tag.size() > 2 && tag.front() == '"' && tag.back() == '"');
        QCOMPARE(client.Get(picture)->get_header_value("ETag"), tag);

        // The tag goes back exactly as received, quotes included. A match must save the transfer,
        // so the body has to be empty, while a foreign tag gets the full picture again.
        const auto same = client.Get(picture, {{"If-None-Match", tag}});
        QVERIFY(same);
        QCOMPARE(same->status, 304);
        QVERIFY(same->body.empty());
        const auto other = client.Get(picture, {{"If-None-Match", "\"elsewhere\""}});
        QCOMPARE(other->status, 200);
        QCOMPARE(other->body, first->body);
        // Tags must differ between pictures, or a cache could be told that the wrong one is still
        // current.
        QVERIFY(client.Get("/images/vehicles/big/ussr-2.png")->get_header_value("ETag") != tag);

        const auto api = client.Get(("/ivl/encyclopedia/vehicles/?application_id=" +
                                     DemoClient::NaKey.toStdString()).c_str());
        QCOMPARE(api->status, 200);
        QVERIFY(!api->has_header("Cache-Control"));
        QVERIFY(!api->has_header("ETag"));
    }

    // An empty `base` stands for the server's own address, which is not known until it runs. The
    // last row holds characters that cannot occur in a host name, and these must not be copied
    // into the addresses of the answer.
    void addressesFollowTheHost_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("base");
        QTest::newRow("name and port") << QByteArray("demo.example:8080") << u"http://demo.example:8080"_s;
        QTest::newRow("ipv6") << QByteArray("[::1]:81") << u"http://[::1]:81"_s;
        QTest::newRow("not a host") << QByteArray("evil\"><script>") << QString();
    }
    void addressesFollowTheHost()
    {
        QFETCH(QByteArray, host);
        QFETCH(QString, base);
        if (base.isEmpty())
            base = m_server.baseUrl().toString();
        httplib::Client client("127.0.0.1", m_server.port());
        // A Host header given here is sent in place of the one httplib would write itself. The
        // first page with one entry is enough, but the lookup below relies on vehicle 59393 being
        // that entry.
        const auto r = client.Get("/ivl/encyclopedia/vehicles/?application_id=" + DemoClient::NaKey.toStdString()
                                      + "&limit=1&page_no=1",
                                  httplib::Headers{{"Host", host.toStdString()}});
        QVERIFY(r);
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
        const QString icon = at(json, u"data.59393.images.big_icon"_s).toString();
        QVERIFY2(icon.startsWith(base + u"/images/"_s), qPrintable(icon));
    }

    // With 100 vehicles to a page, 100000 fill exactly 1000 pages. Page 1000 must be full and page
    // 1001 must be refused with an error naming `page_no`, which catches a page count that is off
    // by one.
    void largeWorld()
    {
        DemoOptions options;
        options.vehicles = 100000;
        DemoServer server(options);
        QVERIFY(server.start());
        DemoClient client(server.port());
        auto page = [&](int n) {
            return client.api(VehiclesPath, {{u"fields"_s, u"tank_id,tier"_s}, {u"limit"_s, u"100"_s},
                                             {u"page_no"_s, QString::number(n)}}).json;
        };
        QCOMPARE(at(page(1), u"meta.total"_s).toInt(), 100000);
        const QJsonObject last = page(1000);
        QCOMPARE(last.value(u"data"_s).toObject().size(), 100);
        QCOMPARE(at(page(1001), u"error.field"_s).toString(), u"page_no"_s);
        // Every id of the last page has a profile.
        const QString id = last.value(u"data"_s).toObject().keys().constFirst();
        const QJsonObject p = client.api(u"/ivl/encyclopedia/vehicleprofile/"_s, {{u"tank_id"_s, id}}).json;
        QVERIFY(at(p, u"data."_s + id + u".gun.name"_s).isString());
    }

    void startAndStop()
    {
        DemoOptions options;
        options.vehicles = 5;
        // The shared server is listening on this port, so the second start has to fail cleanly and
        // leave isRunning() false.
        options.port = m_server.port(); // taken
        DemoServer clash(options);
        QVERIFY(!clash.start());
        QVERIFY(!clash.isRunning());

        // Port 0 lets the system pick a free port, so the real one can be read only after start().
        options.port = 0;
        DemoServer server(options);
        QVERIFY(server.start());
        const int first = server.port();
        QVERIFY(first > 0);
        server.stop();
        QVERIFY(!server.isRunning());
        QVERIFY(!DemoClient(first).get(u"/web/official"_s).transportOk);
        // The same object can be started again after a stop. The port is asked for anew because
        // the system may hand out a different one.
        QVERIFY(server.start());
        QCOMPARE(DemoClient(server.port()).get(u"/web/official"_s).status, 200);
    }

    void executable()
    {
        const QString program = QCoreApplication::applicationDirPath() + u"/ironvale-demo-server"_s;
        if (!QFile::exists(program))
            QSKIP("ironvale-demo-server is not built next to the tests");
        QProcess process;
        // The first line on standard output is the chosen port and the only way to learn it, so
        // nothing may be printed before it.
        process.start(program, {u"--port"_s, u"0"_s, u"--seed"_s, u"3"_s, u"--vehicles"_s, u"50"_s, u"--fault"_s,
                                u"route=/web/*;kind=status;status=503;count=1"_s});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForReadyRead(20000));
        const int port = process.readLine().trimmed().toInt();
        // toInt() gives 0 for text that is not a number, so an error message in place of the port
        // fails here.
        QVERIFY(port > 0);
        DemoClient client(port);
        QCOMPARE(at(client.api(VehiclesPath, {{u"limit"_s, u"1"_s}, {u"page_no"_s, u"1"_s}}).json,
                    u"meta.total"_s).toInt(), 50);
        QCOMPARE(client.get(u"/web/official"_s).status, 503);
        QCOMPARE(client.get(u"/web/official"_s).status, 200);
        // The seed is sent as a JSON string, not as a number, so toInt() on it would give 0.
        QCOMPARE(client.request("GET", "/_control/status").json.value(u"seed"_s).toString(), u"3"_s);
        process.terminate();
        QVERIFY(process.waitForFinished(10000));

        // One vehicle above the 100000 that largeWorld() uses, an unknown fault kind and a port
        // that is not a number. Each must end the program by itself with exit code 2 instead of
        // starting a server with a default in its place.
        for (const QStringList &bad : {QStringList{u"--vehicles"_s, u"100001"_s},
                                       QStringList{u"--fault"_s, u"kind=boom"_s},
                                       QStringList{u"--port"_s, u"http"_s}}) {
            QProcess refused;
            refused.start(program, bad);
            QVERIFY(refused.waitForFinished(10000));
            QCOMPARE(refused.exitCode(), 2);
        }
    }
};

// A QCoreApplication without a GUI is enough and needs no display. It provides the event loop for
// the Qt network test and the application directory in which executable() looks for the program.
QTEST_GUILESS_MAIN(TestDemoServer)
#include "tst_demo_server.moc"
