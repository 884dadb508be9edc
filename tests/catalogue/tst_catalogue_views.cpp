// The catalogue's views load and draw the screen's state without a QML
// warning: the grid, the open drop-down columns, a search result and the
// container.
#include "CatalogueFixture.h"

#include "CatalogueScreen.h"
#include "CataloguePicker.h"
#include "TestServices.h"
#include "ViewHarness.h"

#include "services/AppContext.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Draws catalogue screens in a real Qt Quick window and fails on any QML warning the harness
// collects. Each test builds its services and context, brings a screen into the wanted state,
// shows it, lets it settle and then reads the warnings. One harness serves all the tests, so its
// warning list is emptied before each of them. The view is released while the screen, context and
// services it draws from still exist. The plugin imports link in the QML modules that the views
// load.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)

using namespace Qt::StringLiterals;

class TestCatalogueViews : public QObject
{
    Q_OBJECT

    HullbookProgress progress; // the page counter the screens of one test share

    ViewHarness harness{u"QQuickImage: Connection refused"_s};
    // Refers to the harness's own list, so clearing it clears what the harness has collected. It
    // must stay below `harness`, as members are initialised in the order of their declaration.
    QStringList &warnings = harness.warnings;

    auto show(Screen *screen, QSize size, AppContext *context)
    {
        return harness.show(screen, size, context);
    }
    static void settle(QQuickView &view, const QString &name) { ViewHarness::settle(view, name); }

private slots:
    void init()
    {
        // The harness outlives the single test, so without the clearing below a warning from one
        // data row would fail the rows after it.
        progress = HullbookProgress(); // each test its own page counter
        warnings.clear();
    }

    void catalogueStates_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("openColumn");
        QTest::addColumn<QString>("search");
        QTest::newRow("grid-phone") << QSize(375, 667) << -1 << QString();
        QTest::newRow("grid-tablet-landscape") << QSize(1024, 768) << -1 << QString();
        QTest::newRow("menu-filter") << QSize(375, 667) << 0 << QString();
        QTest::newRow("menu-option") << QSize(768, 1024) << 1 << QString();
        QTest::newRow("menu-sort") << QSize(375, 667) << 2 << QString();
        QTest::newRow("search-exact") << QSize(375, 667) << -1 << u"T-34"_s;
    }
    void catalogueStates()
    {
        QFETCH(QSize, size);
        QFETCH(int, openColumn);
        QFETCH(QString, search);
        TestServices t;
        t.device.setScreenSize(size.width(), size.height());
        AppContext context(&t.services);
        Fixture::storeCatalogue(t, Fixture::vehicles());
        auto *screen = Fixture::openCatalogue(t, progress);
        screen->filter()->tapMenuRow(0, 10); // Germany
        screen->filter()->tapMenuRow(0, 10);
        if (openColumn >= 0) {
            screen->filter()->tapMenuRow(0, 6);
            screen->filter()->openMenuColumn(openColumn);
        }
        if (!search.isEmpty())
            screen->search()->searchTextDidChange(search);
        auto view = show(screen, size, &context);
        QTRY_VERIFY(view->rootObject());
        settle(*view, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(screen->filter()->openColumn(), openColumn);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        view.reset();
    }

    // A first opening that fails: the grid says why; tapping "Try again"
    // downloads the list and the grid fills.
    void failedOpeningOffersARetry()
    {
        TestServices t;
        AppContext context(&t.services);
        auto *screen = Fixture::openCatalogue(t, progress);
        t.http.fail(0, HttpError::Kind::Transport, u"Host unreachable"_s);
        auto view = show(screen, QSize(375, 667), &context);
        QTRY_VERIFY(view->rootObject());
        settle(*view, u"grid-failed"_s);
        QQuickItem *empty = ViewHarness::find(view->rootObject(), u"emptyState"_s);
        QVERIFY(empty && empty->isVisible());
        const QStringList shown = ViewHarness::texts(empty);
        QVERIFY2(shown.contains(u"Host unreachable"_s), qPrintable(shown.join(u'|')));
        QVERIFY(shown.contains(u"The vehicle list could not be loaded."_s));

        QQuickItem *retry = ViewHarness::find(view->rootObject(), u"retryButton"_s);
        QVERIFY(retry);
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
        QCOMPARE(t.http.count(), 2);
        t.http.respond(1, Fixture::page(1, 11));
        for (int index = t.http.pendingIndex(u"/vehicles/"_s); index >= 0;
             index = t.http.pendingIndex(u"/vehicles/"_s))
            t.http.respond(index, Fixture::page(t.http.at(index).param(u"page_no"_s).toInt(), 11));
        QCOMPARE(screen->grid()->count(), 11);
        QTRY_VERIFY(!empty->isVisible());
        auto *grid = qobject_cast<QQuickItem *>(ViewHarness::find(view->rootObject(), u"hullbookGrid"_s));
        QVERIFY(grid);
        QTRY_COMPARE(grid->property("count").toInt(), 11);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        view.reset();
    }

    // The server refuses the count check: the grid gives its reason as it was
    // sent (plain text, markup and all) and offers "Try again".
    void refusedCountCheckShowsTheServersReason()
    {
        TestServices t;
        AppContext context(&t.services);
        auto *screen = Fixture::openCatalogue(t, progress);
        t.http.respondApiError(0, {{u"code"_s, 504}, {u"message"_s, u"<b>SOURCE_NOT_AVAILABLE</b>"_s}});
        auto view = show(screen, QSize(375, 667), &context);
        QTRY_VERIFY(view->rootObject());
        QQuickItem *empty = ViewHarness::find(view->rootObject(), u"emptyState"_s);
        QVERIFY(empty && empty->isVisible());
        QQuickItem *reason = ViewHarness::find(view->rootObject(), u"emptyStateReason"_s);
        QVERIFY(reason && reason->isVisible());
        QCOMPARE(reason->property("text").toString(), u"<b>SOURCE_NOT_AVAILABLE</b>"_s);
        QCOMPARE(reason->property("textFormat").toInt(), int(Qt::PlainText));
        QQuickItem *retry = ViewHarness::find(view->rootObject(), u"retryButton"_s);
        QVERIFY(retry && retry->isVisible());
        QVERIFY(ViewHarness::texts(retry).contains(u"Try again"_s));
        QVERIFY(!t.overlay.isVisible());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        view.reset();
    }

    // A reload whose pages do not make the whole list: the catalogue shown stays,
    // a strip over it says the list could not be loaded, and its "Try again"
    // downloads afresh.
    void failedReloadKeepsTheCatalogueAndSaysSo()
    {
        TestServices t;
        AppContext context(&t.services);
        Fixture::storeCatalogue(t, Fixture::vehicles());
        auto *screen = Fixture::openCatalogue(t, progress);
        auto view = show(screen, QSize(375, 667), &context);
        QTRY_VERIFY(view->rootObject());
        QQuickItem *banner = ViewHarness::find(view->rootObject(), u"failureBanner"_s);
        QVERIFY(banner && !banner->isVisible());
        screen->loading()->Reload();
        // Every page the first page's records.
        for (int index = t.http.pendingIndex(u"/vehicles/"_s); index >= 0;
             index = t.http.pendingIndex(u"/vehicles/"_s))
            t.http.respond(index, Fixture::page(1, 250));
        QCOMPARE(screen->grid()->count(), 11);
        QTRY_VERIFY(banner->isVisible());
        const QStringList shown = ViewHarness::texts(banner);
        QVERIFY2(shown.contains(u"The vehicle list could not be loaded."_s), qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(u"100 of 250 vehicles arrived"_s), qPrintable(shown.join(u'|')));
        auto *grid = qobject_cast<QQuickItem *>(ViewHarness::find(view->rootObject(), u"hullbookGrid"_s));
        QTRY_COMPARE(grid->property("count").toInt(), 11);

        QQuickItem *retry = ViewHarness::find(view->rootObject(), u"failureBannerRetry"_s);
        QVERIFY(retry);
        const int before = t.http.count();
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
        QCOMPARE(t.http.count(), before + 1);
        QCOMPARE(t.http.at(before).param(u"page_no"_s), u"0"_s);
        QTRY_VERIFY(!banner->isVisible());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        view.reset();
    }

    void container()
    {
        TestServices t;
        AppContext context(&t.services);
        Fixture::storeCatalogue(t, Fixture::vehicles());
        auto *container = new CataloguePicker(t.services, progress);
        t.navigator.setCurrentTab(2);
        t.navigator.setRoot(2, container);
        auto view = show(container, QSize(375, 667), &context);
        settle(*view, u"container"_s);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        view.reset();
    }
};

QTEST_MAIN(TestCatalogueViews)
#include "tst_catalogue_views.moc"
