// The whole catalogue downloaded from the demo backend through the real HTTP
// client, then opened again from its cache with the server stopped.
#include "CatalogueFixture.h"

#include "Collection1VC.h"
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

class TestCatalogueDemo : public QObject
{
    Q_OBJECT

private slots:
    void downloadThenReopenOffline()
    {
        HullbookProgress::shared().reset();
        DemoOptions options;
        options.vehicles = 250;
        DemoServer server(options);
        QVERIFY(server.start());

        TestServices t;
        t.config.pointAt(server.baseUrl());
        QtHttpClient http(NetworkAccess::manager(), t.config.secrets());
        Services services(t.config, t.localizer, http, t.defaults, t.cache, t.overlay, t.alerts,
                          t.navigator, t.menus, t.device, t.system, t.factory);
        t.cache.save(DataCache::News, QJsonArray{1});
        t.cache.waitForWrites();

        auto *first = new Collection1VC(services);
        t.navigator.setCurrentTab(2);
        t.navigator.setRoot(2, first);
        QTRY_VERIFY_WITH_TIMEOUT(t.overlay.isSuccess(), 30000);
        QCOMPARE(first->count(), options.vehicles);
        QCOMPARE(first->hullbook().size(), options.vehicles);
        // Every vehicle once, in identifier order.
        const QList<int> ids = Fixture::shownIds(*first);
        QCOMPARE(QSet<int>(ids.cbegin(), ids.cend()).size(), options.vehicles);
        QVERIFY(std::is_sorted(ids.cbegin(), ids.cend()));
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), qint64(options.vehicles));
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
        auto *second = new Collection1VC(services);
        t.navigator.push(second);
        QCOMPARE(second->count(), options.vehicles);
        QCOMPARE(second->hullbook(), first->hullbook());
        second->didSelectMenuRow(0, 6); // U.S.S.R.
        for (const QJsonValue &r : second->hullbook())
            QCOMPARE(r.toObject().value(u"nation"_s).toString(), u"ussr"_s);
        QCOMPARE(t.alerts.history().size(), 0);
    }
};

QTEST_MAIN(TestCatalogueDemo)
#include "tst_catalogue_demo.moc"
