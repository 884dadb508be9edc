// The news, forum and guide lists and the more-apps gallery against the demo
// backend over real HTTP: each list opens and is stored, a feed row opens the
// reader with items, a web row the browser, a row with an empty link nothing,
// a bare picture name the demo does not bundle shows the arrow; the gallery
// lists the maker's programs, downloads their icons and opens a store page.
#include "AppGalleryScreen.h"
#include "DemoServer.h"
#include "FeedScreen.h"
#include "FeedsScreens.h"
#include "ForumSourcesScreen.h"
#include "ShellScreens.h"
#include "SourceRows.h"
#include "TestServices.h"
#include "BrowserScreen.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Live
{
    explicit Live(const QUrl &base)
    {
        t.config.pointAt(base);
        registerShellScreens(t.factory);
        registerFeedsScreens(t.factory);
    }
    TestServices t;
    QtHttpClient http{NetworkAccess::manager(), t.config.secrets()};
    Services services{t.config, t.localizer, http,    t.defaults, t.cache,  t.overlay,
                      t.alerts, t.navigator, t.menus, t.device,   t.system, t.factory, t.store};
};

int firstRow(const FeedSourceList &list, const std::function<bool(const QJsonObject &)> &wanted)
{
    for (int i = 0; i < list.rowCount(); ++i) {
        if (wanted(list.model().row(i).record))
            return i;
    }
    return -1;
}
} // namespace

class TestSourceListsDemo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    void lists_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("cacheFile");
        QTest::newRow("news") << u"NewsSourcesScreen"_s << DataCache::News;
        QTest::newRow("forums") << u"ForumSourcesScreen"_s << DataCache::Forum;
        QTest::newRow("guides") << u"GuidesScreen"_s << DataCache::Guides;
    }
    void lists()
    {
        QFETCH(QString, screen);
        QFETCH(QString, cacheFile);
        Live live(m_server.baseUrl());
        auto *list = qobject_cast<FeedSourceList *>(live.t.factory.create(screen, live.services));
        live.t.navigator.setRoot(0, list);
        QTRY_VERIFY_WITH_TIMEOUT(list->rowCount() > 0, 10000);
        QVERIFY(!live.t.overlay.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(live.t.cache.exists(cacheFile), 5000);
        QVERIFY(list->sectionCount() > 2);

        // A bare picture name that is not bundled: the arrow.
        const int unbundled = firstRow(*list, [](const QJsonObject &r) {
            const QString img = r.value(u"img"_s).toString();
            return img.endsWith(u".png"_s) && !img.contains(u'/') &&
                   !QFile::exists(u":/images/"_s + img);
        });
        QVERIFY(unbundled >= 0);
        QCOMPARE(list->model().row(unbundled).cell.icon1.name,
                 list->arrowFor(list->model().row(unbundled).record));

        // An empty link: nothing opens.
        const int noLink = firstRow(*list, [](const QJsonObject &r) {
            return r.value(u"link"_s).toString().isEmpty() && !r.value(u"rss"_s).isNull();
        });
        QVERIFY(noLink >= 0);
        list->tapRow(noLink);
        QCOMPARE(live.t.navigator.top(0), list);

        // A web row: the browser with the page.
        const int web = firstRow(*list, [](const QJsonObject &r) {
            return SourceRows::openerFor(r).screen == u"BrowserScreen"_s;
        });
        QVERIFY(web >= 0);
        list->tapRow(web);
        auto *page = qobject_cast<BrowserScreen *>(live.t.navigator.top(0));
        QVERIFY(page && !page->pageUrl().isEmpty());
        live.t.navigator.pop(0);

        // A feed row: the reader with the feed's items.
        const int feed = firstRow(*list, [](const QJsonObject &r) {
            return SourceRows::openerFor(r).screen == u"SourceFeedScreen"_s;
        });
        QVERIFY(feed >= 0);
        list->tapRow(feed);
        auto *reader = qobject_cast<FeedScreen *>(live.t.navigator.top(0));
        QVERIFY(reader);
        QTRY_VERIFY_WITH_TIMEOUT(!reader->itemsToDisplay().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!live.t.overlay.isVisible(), 10000);
        QVERIFY(!live.t.alerts.isShowing());
        live.t.navigator.pop(0);

        // Opened again: from the file, without asking the server.
        live.t.cache.waitForWrites();
        QVERIFY(
            m_server.addFault(u"route=/api/IVL/*;kind=status;status=503"_s)); // the server is down
        auto *offline =
            qobject_cast<FeedSourceList *>(live.t.factory.create(screen, live.services));
        live.t.navigator.push(offline, false);
        QCOMPARE(offline->rowCount(), list->rowCount());
        m_server.clearFaults();
    }

    void galleryWithStorePage()
    {
        Live live(m_server.baseUrl());
        auto *gallery = qobject_cast<AppGalleryScreen *>(
            live.t.factory.create(u"AppGalleryScreen"_s, live.services));
        live.t.navigator.present(gallery, false);
        QTRY_VERIFY_WITH_TIMEOUT(gallery->rowCount() > 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(gallery->cachedImageCount() == gallery->rowCount(), 10000);
        QVERIFY(!gallery->indicatorsOn());
        gallery->tapRow(1);
        QTRY_VERIFY_WITH_TIMEOUT(gallery->storePage(), 10000);
        QCOMPARE(gallery->storePage()->pageUrl().path(),
                 u"/store/app/"_s +
                     QString::number(gallery->results().at(1).value(u"trackId"_s).toInteger()));
        QVERIFY(!live.t.alerts.isShowing());
        gallery->done();
        QVERIFY(!gallery->storePage());
    }

private:
    DemoServer m_server;
};

QTEST_MAIN(TestSourceListsDemo)
#include "tst_sourcelists_demo.moc"
