#include "api/ContentServer.h"
#include "api/GameApi.h"
#include "api/RegionServer.h"

#include "TestServices.h"
#include "services/ScrubbingHttpClient.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The expected application ids. There are three for four regions, since ASIA sends the NA one.
const QString naKey = u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s;
const QString euKey = u"f9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4"_s;
const QString ruKey = u"0123abcd4567ef890123abcd4567ef89"_s;

// A data row carries one of these instead of a finished request, because the services that build
// requests exist only inside the test function.
enum class Endpoint {
    VehiclesCount,
    VehiclesPage,
    VehicleProfile,
    VehicleProfileModules,
    Achievements,
    AccountList,
    AccountInfo,
    AccountTanks,
    AccountAchievements,
    ClansList,
    ClansInfo,
};

// A host and key that match no entry of the region table, so the region endpoints can be seen to
// use the caller's pair and not the encyclopedia's.
const QString client = u"https://region.example"_s;
const QString appId = u"00112233445566778899aabbccddeeff"_s;

// Turns a row's endpoint into a request with fixed arguments; the expected texts in
// gameApiRequests_data() depend on these very values. A new endpoint needs a case here and a row
// there.
HttpRequest build(const GameApi &api, Endpoint endpoint)
{
    switch (endpoint) {
    case Endpoint::VehiclesCount: return api.vehicles(1, 1, false);
    // The last argument adds the "fields" parameter that leaves parts of the record out; with
    // false, as above, the parameter is absent.
    case Endpoint::VehiclesPage: return api.vehicles(100, 3, true);
    case Endpoint::VehicleProfile: return api.vehicleProfile(u"2849"_s);
    case Endpoint::VehicleProfileModules:
        // The five module ids all differ, so two swapped arguments would show up under the wrong
        // parameter name.
        return api.vehicleProfileModules(u"2849"_s, u"r1"_s, u"e2"_s, u"g3"_s, u"t4"_s, u"s5"_s);
    case Endpoint::Achievements: return api.achievements();
    case Endpoint::AccountList: return api.accountList(client, appId, u"tank man, 2"_s);
    case Endpoint::AccountInfo: return api.accountInfo(client, appId, u"1001"_s);
    case Endpoint::AccountTanks: return api.accountTanks(client, appId, u"1001"_s);
    case Endpoint::AccountAchievements: return api.accountAchievements(client, appId, u"1001"_s);
    case Endpoint::ClansList: return api.clansList(client, appId, QString());
    case Endpoint::ClansInfo: return api.clansInfo(client, appId, u"77"_s);
    }
    // Reached only for a value outside the enumeration, since each case returns.
    return {};
}

// What goes on the wire, e.g. "GET https://host/path?a=1".
QString wire(FakeHttpClient &http, const HttpRequest &request)
{
    // No context and no callbacks: the request only has to be recorded, and it is never answered.
    http.send(request, nullptr, {}, {});
    return http.last().wire();
}

} // namespace

// Lets a test data column hold an Endpoint, which travels from the row to QFETCH as a meta type.
Q_DECLARE_METATYPE(Endpoint)

class TestApi : public QObject
{
    Q_OBJECT

private slots:
    void gameApiRequests_data();
    void gameApiRequests();
    void encyclopediaFollowsTheTableRegionDoesNot();
    void contentServerRequests_data();
    void contentServerRequests();
    void contentServerLanguage();
    void regionTable();
    void storedRegion_data();
    void storedRegion();
    void chooseStoresAndSynchronizes();
    void fakeAnswersInAnyOrder();
    void answersReachScreensWithoutKeys_data();
    void answersReachScreensWithoutKeys();
    void answersOutliveTheSettings();
};

// Every expected query lists its parameters by name, whatever order the API set them in, so the
// texts can be compared exactly.
void TestApi::gameApiRequests_data()
{
    QTest::addColumn<Endpoint>("endpoint");
    QTest::addColumn<QString>("expected");

    const QString na = u"GET https://api.ironvale.com/ivl/"_s;
    const QString id = u"application_id="_s;
    const QString region = u"GET https://region.example/"_s;
    QTest::newRow("vehicle count") << Endpoint::VehiclesCount
                                   << na + u"encyclopedia/vehicles/?"_s + id + naKey
                                          + u"&language=en&limit=1&page_no=1"_s;
    // The commas and blanks of the field list are percent-encoded, as %2C and %20, and the blank
    // is not written as a plus sign.
    QTest::newRow("vehicle page") << Endpoint::VehiclesPage
                                  << na + u"encyclopedia/vehicles/?"_s + id + naKey
                                         + u"&fields=-crew%2C%20-provisions%2C%20-default_profile"
                                           u"&language=en&limit=100&page_no=3"_s;
    QTest::newRow("vehicle profile") << Endpoint::VehicleProfile
                                     << na + u"encyclopedia/vehicleprofile/?"_s + id + naKey
                                            + u"&language=en&tank_id=2849"_s;
    QTest::newRow("vehicle profile with modules")
        << Endpoint::VehicleProfileModules
        << na + u"encyclopedia/vehicleprofile//?"_s + id + naKey
               + u"&engine_id=e2&gun_id=g3&language=en&radio_id=r1&suspension_id=s5"
                 u"&tank_id=2849&turret_id=t4"_s;
    QTest::newRow("achievements") << Endpoint::Achievements
                                  << na + u"encyclopedia/achievements/?"_s + id + naKey
                                         + u"&language=en"_s;
    // Account requests carry no language, unlike the clan and encyclopedia ones. The text "tank
    // man, 2" becomes "tank%20man%2C%202".
    QTest::newRow("account list: blank and comma, ordered names")
        << Endpoint::AccountList
        << region + u"ivl/account/list/?"_s + id + appId + u"&search=tank%20man%2C%202"_s;
    QTest::newRow("account info") << Endpoint::AccountInfo
                                  << region + u"ivl/account/info/?account_id=1001&"_s + id + appId;
    QTest::newRow("account tanks") << Endpoint::AccountTanks
                                   << region + u"ivl/account/tanks/?account_id=1001&"_s + id + appId;
    QTest::newRow("account achievements")
        << Endpoint::AccountAchievements
        << region + u"ivl/account/achievements/?account_id=1001&"_s + id + appId;
    // An empty search keeps its parameter with nothing after the equals sign; the clan screen
    // sends this on opening and on Cancel.
    QTest::newRow("clan list: empty search still sent")
        << Endpoint::ClansList
        << region + u"pbn/clans/list/?"_s + id + appId + u"&language=en&search="_s;
    QTest::newRow("clan info") << Endpoint::ClansInfo
                               << region + u"pbn/clans/info/?"_s + id + appId
                                      + u"&clan_id=77&language=en"_s;
}

void TestApi::gameApiRequests()
{
    QFETCH(Endpoint, endpoint);
    QFETCH(QString, expected);
    TestServices t;
    const HttpRequest request = build(t.services.gameApi(), endpoint);
    QCOMPARE(request.method, HttpRequest::Method::Get);
    QCOMPARE(wire(t.http, request), expected);
}

void TestApi::encyclopediaFollowsTheTableRegionDoesNot()
{
    TestServices t;
    // The host entry sends the encyclopedia to Europe; the key takes two steps.
    QVERIFY(t.setTranslations({
        {u"https://api.ironvale.com"_s, u"https://api.ironvale.eu"_s},
        {naKey, u"EU_KEY"_s},
        {u"EU_KEY"_s, euKey},
        {u"en"_s, u"de"_s},
    }));
    const GameApi api = t.services.gameApi();
    QCOMPARE(api.encyclopediaHost(), u"https://api.ironvale.eu"_s);
    QCOMPARE(api.encyclopediaKey(), euKey);
    QCOMPARE(api.language(), u"de"_s);
    QCOMPARE(wire(t.http, api.vehicleProfile(u"1"_s)),
             u"GET https://api.ironvale.eu/ivl/encyclopedia/vehicleprofile/?application_id="_s
                 + euKey + u"&language=de&tank_id=1"_s);

    // Region endpoints use the screen's pair as it stands; only the language is localized.
    QCOMPARE(wire(t.http, api.clansList(u"https://api.ironvale.com"_s, naKey, u"x"_s)),
             u"GET https://api.ironvale.com/pbn/clans/list/?application_id="_s + naKey
                 + u"&language=de&search=x"_s);
    QCOMPARE(wire(t.http, api.accountList(u"https://api.ironvale.com"_s, naKey, u"x"_s)),
             u"GET https://api.ironvale.com/ivl/account/list/?application_id="_s + naKey
                 + u"&search=x"_s);

    // A single-step key entry is used as the key of the second look-up only.
    QVERIFY(t.setTranslations({{naKey, u"EU_KEY"_s}}));
    QCOMPARE(t.services.gameApi().encyclopediaKey(), u"EU_KEY"_s);
    QCOMPARE(t.services.gameApi().encyclopediaHost(), u"https://api.ironvale.com"_s);
}

void TestApi::contentServerRequests_data()
{
    QTest::addColumn<int>("script");
    // The script number selects the call in contentServerRequests(); the two have to be changed
    // together.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("body");
    const QString base = u"https://content.ironvale.app/api/IVL/"_s;
    QTest::newRow("guides") << 0 << base + u"getGuide.php"_s << QByteArray("localization=en&type=link");
    // Forum and news share one address. The forum list sends no body at all, and "type=News" is
    // what sets the other apart.
    QTest::newRow("forum list") << 1 << base + u"getRss.php"_s << QByteArray();
    QTest::newRow("news list") << 2 << base + u"getRss.php"_s << QByteArray("type=News");
    QTest::newRow("wiki") << 3 << base + u"getWiki.php"_s << QByteArray("id=2849&localization=en");
    // A list is sent as one "id[]" pair for each id, in the order given, with the brackets
    // percent-encoded.
    QTest::newRow("hullbook list") << 4 << base + u"getHullbook.php"_s
                                   << QByteArray("id%5B%5D=81&id%5B%5D=2849&localization=en");
}

void TestApi::contentServerRequests()
{
    QFETCH(int, script);
    QFETCH(QString, url);
    QFETCH(QByteArray, body);
    TestServices t;
    const ContentServer server = t.services.contentServer();
    // Any number not named here falls through to the last call, so 4 is the hullbook request.
    const HttpRequest request = script == 0   ? server.guides()
                                : script == 1 ? server.forumList()
                                : script == 2 ? server.newsList()
                                : script == 3 ? server.wiki(u"2849"_s)
                                              : server.hullbook({u"81"_s, u"2849"_s});
    t.http.send(request, nullptr, {}, {});
    // Parameters travel in a POST body, which is why the address is compared whole and without a
    // query.
    QCOMPARE(t.http.last().method, u"POST"_s);
    QCOMPARE(t.http.last().url.toString(), url);
    QCOMPARE(t.http.last().encoded, body);
}

void TestApi::contentServerLanguage()
{
    TestServices t;
    // The second entry would redirect the base address if it were looked up, which makes the check
    // of baseAddress() below mean something.
    QVERIFY(t.setTranslations({{u"en"_s, u"ru"_s},
                               {u"https://content.ironvale.app/api/IVL/"_s, u"https://x.example/"_s}}));
    const ContentServer server = t.services.contentServer();
    QCOMPARE(server.localization(), u"ru"_s);
    // The base address is never looked up.
    QCOMPARE(server.baseAddress(), u"https://content.ironvale.app/api/IVL/"_s);
    QCOMPARE(server.wiki(u"1"_s).params.value(u"localization"_s).toString(), u"ru"_s);

    // Pointing the configuration at a local server swaps scheme, host and port but keeps the path.
    // A new server object is requested afterwards, so it sees the change.
    t.config.pointAt(QUrl(u"http://127.0.0.1:9000"_s));
    QCOMPARE(t.services.contentServer().guides().url.toString(),
             u"http://127.0.0.1:9000/api/IVL/getGuide.php"_s);
}

void TestApi::regionTable()
{
    Config config;
    // Set before the table is built, so the ASIA row must take its host from the configuration.
    config.set(Config::apiHostKey(u"ASIA"_s), u"https://asia.example"_s);
    const QList<RegionServer> rows = RegionServer::table(config);
    // Checked first because the loop below indexes four-entry lists by row number.
    QCOMPARE(rows.size(), 4);
    const QStringList codes{u"NA"_s, u"EU"_s, u"RU"_s, u"ASIA"_s};
    const QStringList labels{u"North American Server"_s, u"European Server"_s,
                             u"Russian Server"_s, u"Asian Server"_s};
    const QStringList keys{naKey, euKey, ruKey, naKey};
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].code, codes[i]);
        QCOMPARE(rows[i].clanMenuLabel, labels[i]);
        // The player menu uses the same label as the clan menu with two blanks in front.
        QCOMPARE(rows[i].playerMenuLabel, u"  "_s + labels[i]);
        QCOMPARE(rows[i].key, keys[i]);
        QCOMPARE(rows[i].host, config.apiHost(codes[i]));
    }
    QCOMPARE(rows[3].host, u"https://asia.example"_s);
    QCOMPARE(RegionServer::MenuImage, u"Menu_icon_locations.png"_s);
}

void TestApi::storedRegion_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    // An invalid QVariant stands for a setting that was never stored; the test then skips
    // setObject().
    QTest::newRow("nothing stored") << QVariant() << u"NA"_s << naKey;
    QTest::newRow("NA") << QVariant(u"NA"_s) << u"NA"_s << naKey;
    QTest::newRow("EU") << QVariant(u"EU"_s) << u"EU"_s << euKey;
    QTest::newRow("RU") << QVariant(u"RU"_s) << u"RU"_s << ruKey;
    QTest::newRow("ASIA sends the NA key") << QVariant(u"ASIA"_s) << u"ASIA"_s << naKey;
    // An unknown code falls back to NA as a whole, with code, key and host together, so a host
    // never ends up with another region's key. Codes are compared with case, hence the same result
    // for "eu" below.
    QTest::newRow("unknown code") << QVariant(u"MARS"_s) << u"NA"_s << naKey;
    QTest::newRow("lower case is not a code") << QVariant(u"eu"_s) << u"NA"_s << naKey;
}

void TestApi::storedRegion()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, code);
    QFETCH(QString, key);
    TestServices t;
    if (stored.isValid())
        t.defaults.setObject(UserDefaults::RegionServer, stored);
    const RegionServer region = RegionServer::selected(t.config, t.defaults);
    QCOMPARE(region.code, code);
    QCOMPARE(region.key, key);
    // Looked up by the expected code and not the stored one, so "MARS" is compared with the NA
    // host.
    QCOMPARE(region.host, t.config.apiHost(code));
    // The pair reaches the region endpoints unchanged.
    QCOMPARE(wire(t.http, t.services.gameApi().accountList(region.host, region.key, u"a"_s)),
             u"GET "_s + t.config.apiHost(code) + u"/ivl/account/list/?application_id="_s + key
                 + u"&search=a"_s);
}

void TestApi::chooseStoresAndSynchronizes()
{
    TestServices t;
    RegionServer::choose(u"ASIA"_s, t.defaults);
    // Another reader of the same file sees the choice at once.
    UserDefaults reader(t.defaults.filePath());
    QCOMPARE(reader.stringForKey(UserDefaults::RegionServer), u"ASIA"_s);
    const RegionServer asia = RegionServer::selected(t.config, reader);
    QCOMPARE(asia.host, u"https://api.ironvale.asia"_s);
    QCOMPARE(asia.key, naKey);
}

void TestApi::fakeAnswersInAnyOrder()
{
    TestServices t;
    const GameApi api = t.services.gameApi();
    QStringList seen;
    // A context of its own, so that it can be destroyed while a request is still open.
    auto context = std::make_unique<QObject>();
    // Ids 1, 2 and 3 become requests 0, 1 and 2; each callback notes its id, so the answers show
    // their order.
    for (const QString &id : {u"1"_s, u"2"_s, u"3"_s}) {
        t.http.send(
            api.accountInfo(client, appId, id), context.get(),
            [&seen, id](const QJsonValue &doc) {
                seen << id + u":"_s + (doc.toObject().contains(u"data"_s) ? u"data"_s : u"none"_s);
            },
            [&seen, id](const HttpError &e) { seen << id + u":"_s + e.message; });
    }
    QCOMPARE(t.http.pending(), (QList<int>{0, 1, 2}));
    // An API error is an answer like any other to the client: the first callback runs, finds no
    // "data" and notes "3:none". Only fail() reaches the error callback.
    QVERIFY(t.http.respondApiError(2));
    QVERIFY(t.http.fail(0));
    QVERIFY(!t.http.fail(0)); // answered already
    // With 2 and 0 answered, request 1 is the only open one that matches the path.
    QCOMPARE(t.http.pendingIndex(u"/account/info/"_s), 1);
    context.reset();
    // The request still counts as answered, but its callback must not run once the context is
    // gone, so "2" never appears in the list below.
    QVERIFY(t.http.respond(1, QJsonObject{{u"data"_s, QJsonObject()}})); // nobody to tell
    QCOMPARE(seen, (QStringList{u"3:none"_s, u"1:Connection refused"_s}));
    QVERIFY(t.http.pending().isEmpty());
    QCOMPARE(t.http.at(1).param(u"account_id"_s), u"2"_s);

    // Deferred answers come on a later turn of the event loop, never inside send().
    bool answered = false;
    t.http.setResponder([](const FakeHttpClient::Request &r) -> std::optional<QJsonValue> {
        return QJsonObject{{u"data"_s, r.param(u"account_id"_s)}};
    });
    // The overlay serves only as a living context object here, since the earlier one has been
    // destroyed.
    t.http.send(api.accountInfo(client, appId, u"9"_s), &t.overlay,
                [&answered](const QJsonValue &doc) {
                    answered = doc.toObject().value(u"data"_s) == u"9"_s;
                },
                {});
    // Were the answer given inside send(), the flag would be set by now; QTRY_VERIFY then runs the
    // event loop until it arrives.
    QVERIFY(!answered);
    QTRY_VERIFY(answered);
    QVERIFY(!t.http.failLast()); // answered already
}

void TestApi::answersReachScreensWithoutKeys_data()
{
    QTest::addColumn<QJsonValue>("answer"); // null: a failure with `message`
    QTest::addColumn<QString>("message");
    QTest::addColumn<QJsonValue>("expected");
    const QString percentKey = QString::fromLatin1(HttpEncoding::percentEncode(euKey));
    auto error = [](const QString &message, const QJsonValue &value) {
        return QJsonValue(QJsonObject{
            {u"status"_s, u"error"_s},
            {u"error"_s, QJsonObject{{u"code"_s, 407}, {u"field"_s, u"application_id"_s},
                                     {u"message"_s, message}, {u"value"_s, value}}}});
    };
    QTest::newRow("API error echoing the key")
        << error(u"INVALID_APPLICATION_ID "_s + naKey, naKey) << QString()
        << error(u"INVALID_APPLICATION_ID <redacted>"_s, u"<redacted>"_s);
    QTest::newRow("in capitals, another region's key")
        << error(u"INVALID_APPLICATION_ID "_s + ruKey.toUpper(), QJsonArray{1, euKey}) << QString()
        << error(u"INVALID_APPLICATION_ID <redacted>"_s, QJsonArray{1, u"<redacted>"_s});
    QTest::newRow("as a member name deep in the error")
        << QJsonValue(QJsonObject{{u"error"_s, QJsonObject{{u"x"_s, QJsonObject{{naKey, 1}, {u"y"_s, 2}}}}}})
        << QString()
        << QJsonValue(QJsonObject{{u"error"_s, QJsonObject{{u"x"_s, QJsonObject{{u"<redacted>"_s, 1}, {u"y"_s, 2}}}}}});
    QTest::newRow("in the meta of an answer with data")
        << QJsonValue(QJsonObject{{u"data"_s, QJsonArray{1}}, {u"meta"_s, QJsonObject{{u"note"_s, QString(u"key "_s + naKey)}}}})
        << QString()
        << QJsonValue(QJsonObject{{u"data"_s, QJsonArray{1}}, {u"meta"_s, QJsonObject{{u"note"_s, u"key <redacted>"_s}}}});
    const QJsonValue clean(QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, QJsonArray{u"a"_s, 1, QJsonValue()}}});
    QTest::newRow("nothing to take out") << clean << QString() << clean;
    QTest::newRow("failure message") << QJsonValue() << u"HTTP 403 from https://x/?application_id="_s + percentKey
                                     << QJsonValue(u"HTTP 403 from https://x/?application_id=<redacted>"_s);
}

void TestApi::answersReachScreensWithoutKeys()
{
    // What a screen is handed (Services::http), whichever client sent it.
    QFETCH(QJsonValue, answer);
    QFETCH(QString, message);
    QFETCH(QJsonValue, expected);
    TestServices t;
    QJsonValue seen;
    t.services.http.send(
        t.services.gameApi().vehicles(1, 1, false), &t.overlay, [&seen](const QJsonValue &document) { seen = document; },
        [&seen](const HttpError &e) { seen = e.message; });
    if (answer.isNull())
        QVERIFY(t.http.failLast(HttpError::Kind::HttpStatus, message));
    else
        QVERIFY(t.http.respond(0, answer));
    QCOMPARE(seen, expected);
}

// An answer may come after the settings that hold the keys are gone (a
// request still in flight while the program or a test winds down): it is
// scrubbed with the keys of its sending, and the settings are not read again.
void TestApi::answersOutliveTheSettings()
{
    FakeHttpClient inner;
    auto keys = std::make_unique<QStringList>(QStringList{naKey});
    int reads = 0;
    ScrubbingHttpClient client(inner, [&keys, &reads] {
        ++reads;
        return keys ? *keys : QStringList();
    });
    QObject context;
    QString failure;
    QJsonValue answer;
    client.send(HttpRequest{}, &context, [&answer](const QJsonValue &d) { answer = d; },
                [&failure](const HttpError &e) { failure = e.message; });
    client.send(HttpRequest{}, &context, [&answer](const QJsonValue &d) { answer = d; },
                [&failure](const HttpError &e) { failure = e.message; });
    const int readsWhenSent = reads;
    keys.reset(); // the settings go
    QVERIFY(inner.fail(0, HttpError::Kind::HttpStatus, u"refused for "_s + naKey));
    QVERIFY(inner.respond(1, QJsonObject{{u"message"_s, QString(u"key "_s + naKey)}}));
    QCOMPARE(reads, readsWhenSent);
    QCOMPARE(failure, u"refused for <redacted>"_s);
    QCOMPARE(answer, QJsonValue(QJsonObject{{u"message"_s, u"key <redacted>"_s}}));
}

// A core application is enough, as no window is shown, and its event loop is what the deferred
// answers need.
QTEST_GUILESS_MAIN(TestApi)
#include "tst_api.moc"
