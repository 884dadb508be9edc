// Every endpoint the screens call, under every fault kind of the demo backend,
// over the real HTTP client: the screen reacts as it should (an alert, or what
// it had before), nothing crashes, the progress overlay goes, and the cache
// files are byte for byte what they were.
//
// Each case walks a screen flow once without faults (which fills the cache),
// then switches one fault on for one route and walks it again. The catalogue's
// grid, drawn, meets pictures past their size limit the same way.
#include "AchievementsScreens.h"
#include "CatalogueScreens.h"
#include "ClansScreens.h"
#include "CatalogueScreen.h"
#include "FeedsScreens.h"
#include "FeedScreen.h"
#include "PlayerSearchScreen.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"
#include "AchievementListScreen.h"
#include "ClanSearchScreen.h"
#include "ClanScreen.h"
#include "AppGalleryScreen.h"
#include "ShellScreens.h"
#include "VehicleProfileScreen.h"
#include "VehicleScreens.h"

#include "DemoServer.h"
#include "TestServices.h"
#include "ViewHarness.h"
#include "lists/GroupedListScreen.h"
#include "lists/RegionSearchScreen.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"
#include "services/UserDefaults.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <functional>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)

using namespace Qt::StringLiterals;

namespace {

// A network manager that knows how many of its replies are still about: a
// reply goes once its answer (or failure) has been dealt with, so none left
// means every request the screens made has ended.
class CountingNetworkManager : public QNetworkAccessManager
{
public:
    int openReplies() const { return m_open; }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *body) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, body);
        ++m_open;
        connect(reply, &QObject::destroyed, this, [this] { --m_open; });
        return reply;
    }

private:
    int m_open = 0;
};

// The real state services of TestServices with the real HTTP client, on a
// short time limit so that "no answer in time" is quick to reach.
struct Rig
{
    static constexpr int TimeLimitMs = 600;

    Rig() { http.setTimeLimit(TimeLimitMs); }

    TestServices t;
    CountingNetworkManager manager;
    QtHttpClient http{manager, t.config.secrets()};
    ScreenFactory factory;
    // No local database: a player or clan opened before would come back from
    // its stored copy, and every case here meets the screens as on a first opening.
    LocalStore noStore{QString()};
    Services services{t.config, t.localizer, http, t.defaults, t.cache, t.overlay, t.alerts,
                      navigator, t.menus, t.device, t.system, factory, noStore};
    Navigator navigator; // last: the screens go first

    template<typename T>
    T *top(int tab) const { return qobject_cast<T *>(navigator.top(tab)); }
    bool idle() const { return !t.overlay.isVisible(); }
    bool requestsEnded() const { return manager.openReplies() == 0; }
};

// One step of a flow: what the user does, and when it has worked.
struct Step
{
    std::function<void(Rig &)> act;
    std::function<bool(Rig &)> done;
};

enum class Flow { Catalogue, Players, Clans, Achievements, Feed, News, Forum, Guides, Store };

constexpr int CatalogueTab = 2, PlayersTab = 3, ClansTab = 4, AchievementsTab = 0, FeedTab = 1;

// A search screen as the tab's root, searching `text` until it finds something.
Step search(int tab, const QString &screen, const QString &text)
{
    return {[=](Rig &r) {
                r.navigator.setCurrentTab(tab);
                auto *search = static_cast<RegionSearchScreen *>(r.factory.create(screen, r.services));
                r.navigator.setRoot(tab, search);
                search->setUpOnce();
                search->searchEdited(text);
            },
            [=](Rig &r) { return r.idle() && r.top<RegionSearchScreen>(tab)->rowCount() > 0; }};
}

// A list of the content server (news, forum, guides) as the tab's root, from
// the server or from its cache file; then pulled to refresh.
QList<Step> sourceList(const QString &screen)
{
    auto shown = [](Rig &r) { return r.idle() && r.top<GroupedListScreen>(FeedTab)->rowCount() > 0; };
    return {{[=](Rig &r) {
                 r.navigator.setCurrentTab(FeedTab);
                 r.navigator.setRoot(FeedTab, r.factory.create(screen, r.services));
             },
             shown},
            {[](Rig &r) { r.top<GroupedListScreen>(FeedTab)->pullToRefresh(); }, shown}};
}

// `pick`: the catalogue cell picked (a vehicle not kept yet is fetched).
QList<Step> steps(Flow flow, const QUrl &base, int pick)
{
    switch (flow) {
    case Flow::Catalogue:
        return {
            {[](Rig &r) {
                 r.navigator.setCurrentTab(CatalogueTab);
                 r.navigator.setRoot(CatalogueTab, r.factory.create(u"CatalogueScreen"_s, r.services));
             },
             [](Rig &r) { return r.idle() && r.top<CatalogueScreen>(CatalogueTab)->grid()->count() > 0; }},
            // The profile, then the vehicle screen with its notes.
            {[pick](Rig &r) { r.top<CatalogueScreen>(CatalogueTab)->pick()->didSelectItem(pick); },
             [](Rig &r) { return r.idle() && r.top<VehicleProfileScreen>(CatalogueTab); }},
            // Another gun: the profile with its modules.
            {[](Rig &r) { r.top<VehicleProfileScreen>(CatalogueTab)->modules()->pickModule(0, ModuleKind::Gun, 1); },
             [](Rig &r) { return r.idle(); }},
        };
    case Flow::Players:
        return {
            search(PlayersTab, u"PlayerSearchScreen"_s, u"playerone"_s),
            {[](Rig &r) { r.top<PlayerSearchScreen>(PlayersTab)->tapRow(0); },
             [](Rig &r) { return r.idle() && r.top<PlayerProfileScreen>(PlayersTab) && r.top<PlayerProfileScreen>(PlayersTab)->list()->numberOfRows(0) > 0; }},
            {[](Rig &r) { r.top<PlayerProfileScreen>(PlayersTab)->segmentValueChange(PlayerProfileScreen::Tanks); },
             [](Rig &r) { return r.idle() && r.top<PlayerProfileScreen>(PlayersTab)->list()->numberOfRows(0) > 0; }},
        };
    case Flow::Clans:
        return {
            search(ClansTab, u"ClanSearchScreen"_s, u"ironl"_s),
            {[](Rig &r) { r.top<ClanSearchScreen>(ClansTab)->tapRow(0); },
             [](Rig &r) { return r.idle() && r.top<ClanScreen>(ClansTab); }},
        };
    case Flow::Achievements:
        return {{[](Rig &r) {
                     r.navigator.setCurrentTab(AchievementsTab);
                     r.navigator.setRoot(AchievementsTab, r.factory.create(u"AchievementListScreen"_s, r.services));
                 },
                 [](Rig &r) { return r.idle() && r.top<AchievementListScreen>(AchievementsTab)->rowCount() > 100; }}};
    case Flow::Feed:
        return {{[base](Rig &r) {
                     r.navigator.setCurrentTab(FeedTab);
                     auto *reader = r.factory.create(u"HumourFeedScreen"_s, r.services);
                     reader->setProperty("feedAddress", QString(base.toString() + u"/feeds/humour.rss"_s));
                     r.navigator.setRoot(FeedTab, reader);
                     reader->setUpOnce();
                 },
                 [](Rig &r) { return r.idle() && !r.top<FeedScreen>(FeedTab)->itemsToDisplay().isEmpty(); }}};
    case Flow::News:
        return sourceList(u"NewsSourcesScreen"_s);
    case Flow::Forum:
        return sourceList(u"ForumSourcesScreen"_s);
    case Flow::Guides:
        return sourceList(u"GuidesScreen"_s);
    case Flow::Store:
        // "More Apps" from the main menu: the store search, then a program's store page.
        return {{[](Rig &r) { r.navigator.present(r.factory.create(u"AppGalleryScreen"_s, r.services)); },
                 [](Rig &r) {
                     auto *gallery = qobject_cast<AppGalleryScreen *>(r.navigator.presented());
                     return gallery && gallery->rowCount() > 0 && !gallery->indicatorsOn();
                 }},
                {[](Rig &r) { qobject_cast<AppGalleryScreen *>(r.navigator.presented())->tapRow(0); },
                 [](Rig &r) {
                     auto *gallery = qobject_cast<AppGalleryScreen *>(r.navigator.presented());
                     return gallery->storePage() && !gallery->indicatorsOn();
                 }}};
    }
    return {};
}

// Every file under `folder`, by relative path, with its bytes.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// Every item drawn under `item`, by the item tree (delegates are not QObject children).
QList<QQuickItem *> itemsUnder(QQuickItem *item)
{
    QList<QQuickItem *> all;
    for (QQuickItem *child : item->childItems())
        all << child << itemsUnder(child);
    return all;
}

// The statuses of the server's pictures drawn under `root` (Image.status).
QList<int> remotePictureStatuses(QQuickItem *root)
{
    QList<int> statuses;
    for (QQuickItem *item : itemsUnder(root)) {
        if (item->inherits("QQuickImage") && item->property("source").toUrl().scheme() == u"http"_s)
            statuses << item->property("status").toInt();
    }
    return statuses;
}

// How the screen answered a fault.
enum class Reaction {
    Alert,      // an alert says the request failed
    Quiet,      // no alert; the screen stays as it was (nothing to show yet)
    Kept,       // no alert; what the cache holds is shown
    Unaffected, // the fault does not matter to this endpoint: the step works
};

struct Endpoint
{
    const char *name;
    QString route;
    Flow flow;
    int step;          // the step whose request goes to `route`
    bool api;          // answers in the game API's envelope
    Reaction reaction; // to a failed request (no answer, an HTTP error, not JSON)
    // To an API error envelope (which comes as a good answer without `data`).
    Reaction apiError = Reaction::Quiet;
    bool storesNewFiles = false; // a step before the fault stores a file of its own
    bool page = false;           // a web page's first answer: any type of body will do
};

const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> list{
        {"vehicle list", u"/ivl/encyclopedia/vehicles/"_s, Flow::Catalogue, 0, true, Reaction::Quiet},
        {"vehicle profile", u"/ivl/encyclopedia/vehicleprofile/"_s, Flow::Catalogue, 1, true, Reaction::Alert,
         Reaction::Alert},
        {"vehicle notes", u"/api/IVL/getWiki.php"_s, Flow::Catalogue, 1, false, Reaction::Quiet,
         Reaction::Quiet, true},
        {"profile with modules", u"/ivl/encyclopedia/vehicleprofile//"_s, Flow::Catalogue, 2, true, Reaction::Alert},
        {"player search", u"/ivl/account/list/"_s, Flow::Players, 0, true, Reaction::Alert},
        {"player info", u"/ivl/account/info/"_s, Flow::Players, 1, true, Reaction::Alert},
        {"player vehicles", u"/ivl/account/tanks/"_s, Flow::Players, 1, true, Reaction::Alert},
        {"player achievements", u"/ivl/account/achievements/"_s, Flow::Players, 1, true, Reaction::Alert},
        // The profile opens again on the vehicles, the segment last shown.
        // Without names the vehicles are not listed; the profile says nothing more.
        {"vehicle names", u"/api/IVL/getHullbook.php"_s, Flow::Players, 1, false, Reaction::Quiet},
        {"clan search", u"/pbn/clans/list/"_s, Flow::Clans, 0, true, Reaction::Alert},
        {"clan info", u"/pbn/clans/info/"_s, Flow::Clans, 1, true, Reaction::Alert, Reaction::Alert},
        {"achievements", u"/ivl/encyclopedia/achievements/"_s, Flow::Achievements, 0, true, Reaction::Quiet},
        // A feed that fails before its first item says so in its title.
        {"humour feed", u"/feeds/humour.rss"_s, Flow::Feed, 0, false, Reaction::Quiet},
        // The content server's lists keep what they showed (from their file).
        {"news list", u"/api/IVL/getRss.php"_s, Flow::News, 1, false, Reaction::Kept, Reaction::Kept},
        {"forum list", u"/api/IVL/getRss.php"_s, Flow::Forum, 1, false, Reaction::Kept, Reaction::Kept},
        {"guide list", u"/api/IVL/getGuide.php"_s, Flow::Guides, 1, false, Reaction::Kept, Reaction::Kept},
        // An answer without results is an empty gallery, not a failure.
        {"store search", u"/store/search"_s, Flow::Store, 0, false, Reaction::Alert},
        // The store page's first answer, fetched before the page opens in the
        // in-app browser. (What the web engine loads itself is outside the client.)
        {"store page", u"/store/app/*"_s, Flow::Store, 1, false, Reaction::Alert, Reaction::Quiet, false, true},
    };
    return list;
}

struct FaultKind
{
    const char *name;
    QString api;   // the fault line for an endpoint of the game API
    QString other; // for the content server and the feeds
    bool breaksFeeds = true; // a feed is read whatever its content type
    bool envelope = false;   // an API error envelope on the game API's endpoints
    bool delay = false;
    bool otherEnvelope = false; // `other` is an API error envelope too (a good answer)
    bool breaksPages = true;    // a web page's first answer is good whatever its body
    bool trickle = false;       // never silent for long: only the whole request's limit ends it
};

// The application key of the rig's configuration, as a server echoes it back.
const QString EchoedKey = Config().apiKey(u"NA"_s);

const QList<FaultKind> &faultKinds()
{
    static const QList<FaultKind> list{
        {"500", u"kind=status;status=500"_s, u"kind=status;status=500"_s},
        {"503", u"kind=status;status=503"_s, u"kind=status;status=503"_s},
        {"past the time limit", u"kind=delay;ms=2000"_s, u"kind=delay;ms=2000"_s, true, false, true},
        {"dropped", u"kind=drop"_s, u"kind=drop"_s},
        {"truncated", u"kind=truncate"_s, u"kind=truncate"_s},
        {"wrong content type", u"kind=contenttype;type=text/plain"_s, u"kind=contenttype;type=text/plain"_s, false,
         false, false, false, false},
        {"HTML page", u"kind=html"_s, u"kind=html"_s, true, false, false, false, false},
        {"API error", u"kind=apierror"_s, u"kind=apierror"_s, true, true, false, true, false},
        {"rate limit", u"kind=apierror;code=407;message=REQUEST_LIMIT_EXCEEDED"_s, u"kind=status;status=429"_s, true,
         true},
    };
    return list;
}

// More kinds, in a test function of their own (QtTest gives one five minutes).
const QList<FaultKind> &answerFaultKinds()
{
    static const QList<FaultKind> list{
        // The secret watch finds the key if any of it is logged, shown or stored.
        {"API error echoing the key", u"kind=apierror;code=407;message=INVALID_APPLICATION_ID "_s + EchoedKey,
         u"kind=apierror;code=407;message=INVALID_APPLICATION_ID "_s + EchoedKey, true, true, false, true, false},
        {"trickling in", u"kind=trickle;ms=200"_s, u"kind=trickle;ms=200"_s, true, false, true, false, true, true},
    };
    return list;
}

// The share of the cases this run takes: IRONVALE_FAULT_SHARD="i/n" keeps
// every n-th case from the i-th (several processes share the matrix, each
// with its own server); without it, every case.
bool inThisShard(int row)
{
    const QStringList parts = qEnvironmentVariable("IRONVALE_FAULT_SHARD").split(u'/');
    bool indexOk = false, countOk = false;
    const int index = parts.size() == 2 ? parts.at(0).toInt(&indexOk) : 0;
    const int count = parts.size() == 2 ? parts.at(1).toInt(&countOk) : 0;
    if (!indexOk || !countOk || count < 1)
        return true;
    return row % count == index;
}

// Every endpoint under every kind of `kinds` (set 0: faultKinds(), 1: answerFaultKinds()).
void addFaultCases(int set)
{
    const QList<FaultKind> &kinds = set == 0 ? faultKinds() : answerFaultKinds();
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("set");
    for (int e = 0; e < endpoints().size(); ++e) {
        for (int k = 0; k < kinds.size(); ++k) {
            if (inThisShard(e * int(kinds.size()) + k))
                QTest::addRow("%s, %s", endpoints().at(e).name, kinds.at(k).name) << e << k << set;
        }
    }
}

} // namespace

class TestFaultMatrix : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServer> m_server;

    // Runs the steps of `flow` up to `last`; false at the first that does not work.
    static bool walk(Rig &rig, const QList<Step> &flow, int last, int timeoutMs)
    {
        for (int i = 0; i <= last; ++i) {
            flow.at(i).act(rig);
            if (!QTest::qWaitFor([&] { return flow.at(i).done(rig); }, timeoutMs))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        DemoOptions options;
        options.vehicles = 40;
        m_server = std::make_unique<DemoServer>(options);
        QVERIFY(m_server->start());
    }
    void cleanupTestCase() { m_server.reset(); }

    void everyEndpointUnderEveryFault_data() { addFaultCases(0); }
    void everyEndpointUnderEveryFault()
    {
        QFETCH(int, endpoint);
        QFETCH(int, kind);
        QFETCH(int, set);
        const Endpoint &e = endpoints().at(endpoint);
        const FaultKind &f = (set == 0 ? faultKinds() : answerFaultKinds()).at(kind);
        m_server->clearFaults();

        Rig rig;
        rig.t.config.pointAt(m_server->baseUrl());
        registerShellScreens(rig.factory);
        registerCatalogueScreens(rig.factory);
        registerVehicleScreens(rig.factory);
        registerPlayersScreens(rig.factory);
        registerClansScreens(rig.factory);
        registerAchievementsScreens(rig.factory);
        registerFeedsScreens(rig.factory);
        const QList<Step> flow = steps(e.flow, m_server->baseUrl(), 0);

        // Without faults: the whole flow works and fills the cache. (A list
        // kept in the cache is opened from it without a request: its first
        // opening is the one under the fault.)
        const bool firstOpening = e.step == 0 && (e.flow == Flow::Catalogue || e.flow == Flow::Achievements);
        if (!firstOpening)
            QVERIFY2(walk(rig, flow, int(flow.size()) - 1, 20000), "the flow fails without faults");
        QCOMPARE(rig.t.alerts.history().size(), 0);
        for (int tab = 0; tab < rig.navigator.tabCount(); ++tab)
            rig.navigator.setRoot(tab, new Screen(rig.services, u"Empty"_s, u"Ironvale/Test"_s));
        rig.navigator.dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(rig.requestsEnded(), Rig::TimeLimitMs * NetworkAccess::WholeRequestFactor + 5000);
        rig.t.cache.waitForWrites();
        const QMap<QString, QByteArray> cached = snapshot(rig.t.cache.directory());

        // The fault on the one route; the steps before it still work. (In the
        // catalogue another vehicle: the one picked before is kept.)
        const QList<Step> faulted = steps(e.flow, m_server->baseUrl(), 1);
        QVERIFY(m_server->addFault(u"route=%1;"_s.arg(e.route) + (e.api ? f.api : f.other)));
        m_server->clearRequestLog();
        if (e.step > 0)
            QVERIFY2(walk(rig, faulted, e.step - 1, 20000), "a step before the fault fails");
        const qsizetype alertsBefore = rig.t.alerts.history().size();
        faulted.at(e.step).act(rig);
        auto reached = [&] {
            const QList<LoggedRequest> log = m_server->requestLog();
            return std::any_of(log.cbegin(), log.cend(), [&](const LoggedRequest &r) {
                return e.route.endsWith(u'*') ? r.path.startsWith(e.route.chopped(1)) : r.path == e.route;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(reached(), 10000);
        // The answer (or its absence) has been dealt with: the overlay goes.
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), Rig::TimeLimitMs + 10000);
        // Not every request puts the overlay up: the failure has come once
        // every request has ended (the slow ones at their time limit).
        QTRY_VERIFY_WITH_TIMEOUT(rig.requestsEnded(), Rig::TimeLimitMs * NetworkAccess::WholeRequestFactor + 5000);
        QVERIFY(rig.idle());

        const bool unaffected = (e.flow == Flow::Feed && !f.breaksFeeds) || (e.page && !f.breaksPages);
        const bool envelope = e.api ? f.envelope : f.otherEnvelope;
        const Reaction expected = unaffected ? Reaction::Unaffected : envelope ? e.apiError : e.reaction;
        const qsizetype alerts = rig.t.alerts.history().size() - alertsBefore;
        switch (expected) {
        case Reaction::Alert:
            QCOMPARE(alerts, qsizetype(1));
            QVERIFY(!faulted.at(e.step).done(rig) || e.flow == Flow::Catalogue);
            break;
        case Reaction::Quiet:
            QCOMPARE(alerts, qsizetype(0));
            if (e.flow == Flow::Feed)
                QCOMPARE(rig.top<FeedScreen>(FeedTab)->title(), u"Failed"_s);
            break;
        case Reaction::Kept:
            QCOMPARE(alerts, qsizetype(0));
            QVERIFY(faulted.at(e.step).done(rig)); // the cached list is shown
            break;
        case Reaction::Unaffected:
            QCOMPARE(alerts, qsizetype(0));
            QVERIFY(faulted.at(e.step).done(rig));
            break;
        }
        // Whatever failed, what was stored is as it was.
        rig.t.cache.waitForWrites();
        const QMap<QString, QByteArray> after = snapshot(rig.t.cache.directory());
        for (auto it = cached.cbegin(); it != cached.cend(); ++it)
            QVERIFY2(after.contains(it.key()) && after.value(it.key()) == it.value(), qPrintable(it.key()));
        if (!e.storesNewFiles)
            QVERIFY2(after.keys() == cached.keys(), qPrintable(after.keys().join(u' ')));
        // No application key in a log line (debug too), an alert, the cache or
        // the settings: the secret watch checks as the rig goes.
        m_server->clearFaults();
        // Idle keep-alive connections would hold the server's workers.
        rig.manager.clearConnectionCache();
    }

    // The vehicle list's pages answer well but do not add up to the list they
    // announce, announce more than any catalogue holds, or the count check is
    // refused: the download fails whole. Nothing is stored or purged (byte for
    // byte), the overlay goes, no alert; the screen keeps what it showed and
    // says why.
    void catalogueDownloadsThatDoNotAddUp_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason"); // empty: any
        QTest::addColumn<int>("mostPages");  // page requests at most (0: any)
        for (const bool stored : {false, true}) {
            const char *opening = stored ? "reload" : "first opening";
            // Before page 3: the count check (first opening only), page 0 (refused), pages 1 and 2.
            const int beforePage3 = stored ? 3 : 4;
            QTest::addRow("%s, empty data on every page", opening) << stored << u"kind=emptydata"_s
                                                                   << QString() << 0;
            QTest::addRow("%s, empty data from page 3", opening)
                << stored << u"kind=emptydata;after=%1"_s.arg(beforePage3) << QString() << 0;
            QTest::addRow("%s, the same ids on every page", opening) << stored << u"kind=sameids"_s
                                                                     << QString() << 0;
            QTest::addRow("%s, pages shifting between requests", opening) << stored << u"kind=shift"_s
                                                                          << QString() << 0;
            QTest::addRow("%s, a different total on every answer", opening)
                << stored << u"kind=total;step=7"_s << QString() << 0;
            QTest::addRow("%s, a total of a billion", opening)
                << stored << u"kind=total;total=1000000000"_s
                << u"the server claims 1000000000 vehicles, more than 100000"_s
                << (stored ? 2 : 1); // the count check, or page 0 (refused) and page 1
        }
        QTest::addRow("first opening, an API error to the count check")
            << false << u"kind=apierror;count=1"_s << u"SOURCE_NOT_AVAILABLE"_s << 0;
    }
    void catalogueDownloadsThatDoNotAddUp()
    {
        QFETCH(bool, stored);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QFETCH(int, mostPages);
        // Three pages and a half: room for a fault from page 3.
        DemoOptions options;
        options.vehicles = 350;
        DemoServer server(options);
        QVERIFY(server.start());
        Rig rig;
        // These faults are in what the pages say, not in how fast they come: a
        // slow (sanitizer) build must not run into the short limit of the
        // other cases and pass for the wrong reason.
        rig.http.setTimeLimit(15000);
        rig.t.config.pointAt(server.baseUrl());
        registerCatalogueScreens(rig.factory);
        registerVehicleScreens(rig.factory);
        auto open = [&rig] {
            rig.navigator.setCurrentTab(CatalogueTab);
            rig.navigator.setRoot(CatalogueTab, rig.factory.create(u"CatalogueScreen"_s, rig.services));
            return rig.top<CatalogueScreen>(CatalogueTab);
        };
        const QString route = u"route=/ivl/encyclopedia/vehicles/;"_s;
        CatalogueScreen *screen = nullptr;
        if (stored) {
            // A whole catalogue first, stored with its count.
            screen = open();
            QTRY_VERIFY_WITH_TIMEOUT(rig.t.defaults.integerForKey(UserDefaults::HullbookCount) == 350, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 5000);
            QCOMPARE(screen->grid()->count(), 350);
        }
        rig.t.cache.waitForWrites();
        const QMap<QString, QByteArray> cached = snapshot(rig.t.cache.directory());
        QCOMPARE(cached.isEmpty(), !stored);

        QVERIFY(server.addFault(route + fault));
        server.clearRequestLog();
        if (stored)
            screen->loading()->Reload();
        else
            screen = open();
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading()->loadError().isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), Rig::TimeLimitMs + 5000);
        if (!reason.isEmpty())
            QCOMPARE(screen->loading()->loadError(), reason);
        QCOMPARE(rig.t.alerts.history().size(), 0);
        QCOMPARE(screen->grid()->count(), stored ? 350 : 0);
        QCOMPARE(rig.t.defaults.integerForKey(UserDefaults::HullbookCount), stored ? 350 : 0);
        if (mostPages > 0) {
            const QList<LoggedRequest> log = server.requestLog();
            const auto pages = std::count_if(log.cbegin(), log.cend(), [](const LoggedRequest &r) {
                return r.path == u"/ivl/encyclopedia/vehicles/"_s;
            });
            QVERIFY2(pages <= mostPages, qPrintable(QString::number(pages)));
        }
        rig.t.cache.waitForWrites();
        QCOMPARE(snapshot(rig.t.cache.directory()), cached);
        rig.manager.clearConnectionCache();
    }

    // Answers that trickle in, and API errors that echo the key.
    void everyEndpointUnderSlowOrEchoingAnswers_data() { addFaultCases(1); }
    void everyEndpointUnderSlowOrEchoingAnswers() { everyEndpointUnderEveryFault(); }

    // The grid's pictures come past their byte limit: each is refused (an
    // empty picture), the overlay is gone, the catalogue's files are byte for
    // byte what they were, and nothing of the pictures is kept on disk.
    void oversizedPicturesInTheGrid()
    {
        m_server->clearFaults();
        QStandardPaths::setTestModeEnabled(true); // the picture cache of tests, not the user's
        QDir(NetworkAccess::imageCacheDirectory()).removeRecursively();
        Rig rig;
        rig.t.config.pointAt(m_server->baseUrl());
        registerCatalogueScreens(rig.factory);
        registerVehicleScreens(rig.factory);
        const QList<Step> flow = steps(Flow::Catalogue, m_server->baseUrl(), 0);
        QVERIFY2(walk(rig, flow, 0, 20000), "the catalogue fails without faults");
        rig.t.cache.waitForWrites();
        const QMap<QString, QByteArray> cached = snapshot(rig.t.cache.directory());
        QVERIFY(!cached.isEmpty());

        QVERIFY(m_server->addFault(u"route=/images/vehicles/*;kind=pad;bytes=%1"_s.arg(
            NetworkAccess::DefaultPictureLimit + 1)));
        m_server->clearRequestLog();
        IronvaleNetworkAccessManagerFactory factory;
        AppContext context(&rig.services);
        ViewHarness harness;
        harness.networkFactory = &factory;
        auto view = harness.show(rig.top<CatalogueScreen>(CatalogueTab), QSize(375, 667), &context);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Every picture has ended (neither Null, not started yet, nor Loading).
        QTRY_VERIFY_WITH_TIMEOUT(!remotePictureStatuses(view->rootObject()).isEmpty()
                                     && !remotePictureStatuses(view->rootObject()).contains(0)
                                     && !remotePictureStatuses(view->rootObject()).contains(2),
                                 60000);
        const QList<int> statuses = remotePictureStatuses(view->rootObject());
        QCOMPARE(statuses.count(3), statuses.size()); // every one Image.Error
        const QList<LoggedRequest> log = m_server->requestLog();
        QVERIFY(std::any_of(log.cbegin(), log.cend(),
                            [](const LoggedRequest &r) { return r.path.startsWith(u"/images/vehicles/"_s); }));
        QVERIFY(rig.idle());

        view.reset();
        rig.t.cache.waitForWrites();
        QCOMPARE(snapshot(rig.t.cache.directory()), cached);
        QNetworkDiskCache pictures;
        pictures.setCacheDirectory(NetworkAccess::imageCacheDirectory());
        QCOMPARE(pictures.cacheSize(), qint64(0));
        m_server->clearFaults();
        rig.manager.clearConnectionCache();
    }
};

QTEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
