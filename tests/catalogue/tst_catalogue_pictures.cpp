// The grid's pictures come from the demo backend once. Once every picture has
// been seen, scrolling back and resetting the grid ask the server for nothing,
// and a manager built afresh, as in the next run, answers a picture from the
// disk cache.
#include "CatalogueFixture.h"

#include "CatalogueScreen.h"
#include "DemoServer.h"
#include "TestServices.h"
#include "ViewHarness.h"

#include "services/AppContext.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"

#include <QDir>
#include <QMap>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)

using namespace Qt::StringLiterals;

namespace {

bool isPicturePath(const QString &path)
{
    return path.contains(u"/images/"_s);
}

// How often the server was asked for each picture.
QMap<QString, int> pictureRequests(const DemoServer &server)
{
    QMap<QString, int> counts;
    for (const LoggedRequest &r : server.requestLog()) {
        if (isPicturePath(r.path))
            ++counts[r.path];
    }
    return counts;
}

QQuickItem *gridOf(QQuickView &view)
{
    for (QQuickItem *item : view.rootObject()->findChildren<QQuickItem *>()) {
        if (item->inherits("QQuickGridView"))
            return item;
    }
    return nullptr;
}

// Every item drawn under `item`, by the item tree (delegates are not QObject children).
QList<QQuickItem *> itemsUnder(QQuickItem *item)
{
    QList<QQuickItem *> all;
    for (QQuickItem *child : item->childItems()) {
        all.append(child);
        all.append(itemsUnder(child));
    }
    return all;
}

// The remote pictures the grid shows now: every one drawn (status Ready).
bool picturesShown(QQuickItem *grid, int *shown)
{
    int ready = 0;
    for (QQuickItem *item : itemsUnder(grid)) {
        if (!item->inherits("QQuickImage") || !item->isVisible())
            continue;
        const QUrl source = item->property("source").toUrl();
        if (source.scheme() != u"http"_s)
            continue;
        if (item->property("status").toInt() != 1) // Image.Ready
            return false;
        ++ready;
    }
    *shown = ready;
    return ready > 0;
}

} // namespace

class TestCataloguePictures : public QObject
{
    Q_OBJECT

    HullbookProgress progress; // the page counter the screens of one test share

private slots:
    void picturesAreFetchedOnce()
    {
        progress = HullbookProgress(); // each test its own page counter
        QStandardPaths::setTestModeEnabled(true);
        QDir(NetworkAccess::imageCacheDirectory()).removeRecursively();

        DemoOptions options;
        options.vehicles = 90;
        DemoServer server(options);
        QVERIFY(server.start());

        TestServices t;
        t.device.setScreenSize(375, 667);
        t.config.pointAt(server.baseUrl());
        QtHttpClient http(NetworkAccess::manager(), t.config.secrets());
        Services services(t.config, t.localizer, http, t.defaults, t.cache, t.overlay, t.alerts,
                          t.navigator, t.menus, t.device, t.system, t.factory, t.store);
        AppContext context(&services);
        auto *screen = new CatalogueScreen(services, progress);
        t.navigator.setCurrentTab(2);
        t.navigator.setRoot(2, screen);
        QTRY_VERIFY_WITH_TIMEOUT(t.overlay.isSuccess(), 30000);
        QCOMPARE(screen->grid()->count(), options.vehicles);

        IronvaleNetworkAccessManagerFactory factory;
        ViewHarness harness;
        harness.networkFactory = &factory;
        auto view = harness.show(screen, QSize(375, 667), &context);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QQuickItem *grid = gridOf(*view);
        QVERIFY(grid);
        int shown = 0;
        QTRY_VERIFY_WITH_TIMEOUT(picturesShown(grid, &shown), 10000);
        const int firstScreen = pictureRequests(server).size();
        QVERIFY(firstScreen > 0);

        // To the end a screen at a time: every picture of the grid seen.
        const auto scrollTo = [&](qreal y) {
            grid->setProperty("contentY", y);
            QTRY_VERIFY_WITH_TIMEOUT(picturesShown(grid, &shown), 10000);
        };
        const qreal step = grid->height();
        for (qreal y = 0; !grid->property("atYEnd").toBool(); y += step)
            scrollTo(y);
        const QMap<QString, int> seen = pictureRequests(server);
        QVERIFY2(seen.size() > firstScreen * 3, "the scroll did not reach new pictures");
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));

        // Back to the top, then a grid reset (a filter picked and cleared builds
        // every cell again): the server is asked for none of them again.
        server.clearRequestLog();
        for (qreal y = grid->property("contentY").toReal(); y > 0; y -= step)
            scrollTo(y);
        scrollTo(0);
        screen->filter()->tapMenuRow(0, 10);
        screen->filter()->tapMenuRow(0, 10);
        QTRY_VERIFY_WITH_TIMEOUT(picturesShown(grid, &shown), 10000);
        QVERIFY2(pictureRequests(server).isEmpty(),
                 qPrintable(QStringList(pictureRequests(server).keys()).join(u", "_s)));

        // The next run: a new manager over the same disk cache, no request.
        std::unique_ptr<QNetworkAccessManager> fresh(NetworkAccess::createManager());
        QNetworkReply *reply =
            fresh->get(QNetworkRequest(server.baseUrl().resolved(QUrl(seen.lastKey()))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QVERIFY(!reply->readAll().isEmpty());
        QVERIFY(pictureRequests(server).isEmpty());
        reply->deleteLater();

        view.reset();
    }
};

QTEST_MAIN(TestCataloguePictures)
#include "tst_catalogue_pictures.moc"
