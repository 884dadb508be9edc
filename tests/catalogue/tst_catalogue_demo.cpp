// The whole catalogue downloaded from the demo backend through the real HTTP
// client, then opened again from its cache with the server stopped.
#include "CatalogueFixture.h"

#include "CatalogueScreen.h"
#include "DemoServer.h"
#include "TestServices.h"

#include "cache/DataCache.h"
#include "services/NetworkAccess.h"
#include "services/ProgressOverlay.h"
#include "services/QtHttpClient.h"
#include "services/Services.h"
#include "services/UserDefaults.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// A demo server of `vehicles` vehicles and the services that reach it over real HTTP.
struct DemoRig
{
    explicit DemoRig(int vehicles) : server(options(vehicles)), http(NetworkAccess::manager(), t.config.secrets())
    {
        started = server.start();
        t.config.pointAt(server.baseUrl());
    }
    static DemoOptions options(int vehicles)
    {
        DemoOptions o;
        o.vehicles = vehicles;
        return o;
    }
    // The tab's catalogue screen, loading.
    CatalogueScreen *openCatalogue()
    {
        auto *screen = new CatalogueScreen(services, progress);
        t.navigator.setCurrentTab(2);
        t.navigator.setRoot(2, screen);
        return screen;
    }

    DemoServer server;
    bool started = false;
    HullbookProgress progress; // the page counter of this rig's catalogue screens
    TestServices t;
    QtHttpClient http;
    Services services{t.config, t.localizer, http, t.defaults, t.cache, t.overlay, t.alerts,
                      t.navigator, t.menus, t.device, t.system, t.factory, t.store};
};

class TestCatalogueDemo : public QObject
{
    Q_OBJECT

private slots:
    void downloadThenReopenOffline()
    {
        DemoRig rig(250);
        QVERIFY(rig.started);
        auto &t = rig.t;
        auto &server = rig.server;
        auto &services = rig.services;
        const int vehicles = 250;
        t.cache.save(DataCache::News, QJsonArray{1});
        t.cache.waitForWrites();

        auto *first = rig.openCatalogue();
        QTRY_VERIFY_WITH_TIMEOUT(t.overlay.isSuccess(), 30000);
        QCOMPARE(first->grid()->count(), vehicles);
        QCOMPARE(first->grid()->visibleRecords().size(), vehicles);
        // Every vehicle once, in identifier order.
        const QList<int> ids = Fixture::shownIds(*first);
        QCOMPARE(QSet<int>(ids.cbegin(), ids.cend()).size(), vehicles);
        QVERIFY(std::is_sorted(ids.cbegin(), ids.cend()));
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), qint64(vehicles));
        QVERIFY(!t.cache.exists(DataCache::News));

        // Page requests as the server saw them: page 0 up to one beyond the last.
        QStringList pages;
        for (const LoggedRequest &r : server.requestLog()) {
            if (!r.path.endsWith(u"/vehicles/"_s))
                continue;
            for (const auto &[name, value] : r.query)
                if (name == u"page_no"_s)
                    pages.append(value);
        }
        QCOMPARE(pages, (QStringList{u"1"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));

        server.stop();
        auto *second = new CatalogueScreen(services, rig.progress);
        t.navigator.push(second);
        QCOMPARE(second->grid()->count(), vehicles);
        QCOMPARE(second->grid()->visibleRecords(), first->grid()->visibleRecords());
        second->filter()->tapMenuRow(0, 6); // U.S.S.R.
        for (const QJsonValue &r : second->grid()->visibleRecords())
            QCOMPARE(r.toObject().value(u"nation"_s).toString(), u"ussr"_s);
        QCOMPARE(t.alerts.history().size(), 0);
    }

    // A passing rate limit on the first pages of a Reload: the download fails,
    // and the stored catalogue, its count and the other caches stay.
    void reloadThroughARateLimitKeepsTheCatalogue()
    {
        DemoRig rig(150);
        QVERIFY(rig.started);
        auto &t = rig.t;
        auto *screen = rig.openCatalogue();
        QTRY_VERIFY_WITH_TIMEOUT(t.overlay.isSuccess(), 30000);
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 150);
        t.cache.save(DataCache::News, QJsonArray{1});
        t.cache.waitForWrites();

        QVERIFY(rig.server.addFault(
            u"route=/ivl/encyclopedia/vehicles/;kind=apierror;code=407;message=REQUEST_LIMIT_EXCEEDED;count=2"_s));
        screen->loading()->Reload();
        QTRY_VERIFY_WITH_TIMEOUT(!t.overlay.isVisible(), 30000);
        QCOMPARE(screen->grid()->count(), 150);
        t.cache.waitForWrites();
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 150);
        QCOMPARE(t.cache.load(DataCache::Hullbook).document.toObject().size(), 150);
        QVERIFY(t.cache.exists(DataCache::News));

        // The limit has passed: the next Reload goes through.
        screen->loading()->Reload();
        QTRY_VERIFY_WITH_TIMEOUT(t.overlay.isSuccess(), 30000);
        QCOMPARE(screen->grid()->count(), 150);
        t.cache.waitForWrites(); // the other caches go once the new file is in place
        QTRY_VERIFY(!t.cache.exists(DataCache::News));
    }
};

QTEST_MAIN(TestCatalogueDemo)
#include "tst_catalogue_demo.moc"
