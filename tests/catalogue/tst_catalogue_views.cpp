// The catalogue's views load and draw the screen's state without a QML
// warning: the grid, the open drop-down columns, a search result and the
// container.
#include "CatalogueFixture.h"

#include "Collection1VC.h"
#include "CollectionVC.h"
#include "TestServices.h"
#include "ViewHarness.h"

#include "services/AppContext.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)

using namespace Qt::StringLiterals;

class TestCatalogueViews : public QObject
{
    Q_OBJECT

    ViewHarness harness{u"QQuickImage: Connection refused"_s};
    QStringList &warnings = harness.warnings;

    auto show(Screen *screen, QSize size, AppContext *context)
    {
        return harness.show(screen, size, context);
    }
    static void settle(QQuickView &view, const QString &name) { ViewHarness::settle(view, name); }

private slots:
    void init()
    {
        HullbookProgress::shared().reset();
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
        auto *screen = Fixture::openCatalogue(t);
        screen->didSelectMenuRow(0, 10); // Germany
        screen->didSelectMenuRow(0, 10);
        if (openColumn >= 0) {
            screen->didSelectMenuRow(0, 6);
            screen->openMenuColumn(openColumn);
        }
        if (!search.isEmpty())
            screen->searchTextDidChange(search);
        auto view = show(screen, size, &context);
        QTRY_VERIFY(view->rootObject());
        settle(*view, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(screen->openColumn(), openColumn);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        view.reset();
    }

    void container()
    {
        TestServices t;
        AppContext context(&t.services);
        Fixture::storeCatalogue(t, Fixture::vehicles());
        auto *container = new CollectionVC(t.services);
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
