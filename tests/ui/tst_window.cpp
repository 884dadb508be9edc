// The application window driven as a user drives it, against the demo backend:
// tabs, grid cells and the profile's controls are tapped through the QML items,
// and the check is what the window shows.
#include "CatalogueScreens.h"
#include "CatalogueScreen.h"
#include "CataloguePicker.h"
#include "VehicleProfileScreen.h"
#include "VehicleScreens.h"
#include "WindowHarness.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_VehiclePlugin)

using namespace Qt::StringLiterals;

class TestWindow : public QObject, public WindowHarness
{
    Q_OBJECT

private slots:
    void init() { startWindow({registerCatalogueScreens, registerVehicleScreens}); }
    void cleanup() { stopWindow(); }

    // The window makes the first tab's views only; another tab's are made when
    // it is first chosen, and show its screen; the first tab's stay.
    void tabsMakeTheirViewsWhenFirstChosen()
    {
        QCOMPARE(host(0)->property("depth").toInt(), 1);
        QVERIFY(showsText(page(0), u"IRONVALE"_s));
        QCOMPARE(host(2)->property("depth").toInt(), 0);

        tapTab(2);
        QCOMPARE(host(2)->property("depth").toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(t->overlay.isSuccess(), 20000);
        settle();
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        QVERIFY(!showsText(page(0), u"IRONVALE"_s));

        tapTab(0);
        QCOMPARE(host(0)->property("depth").toInt(), 1);
        QVERIFY(showsText(page(0), u"IRONVALE"_s));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Hullbook tab → a vehicle → "compare" → a second vehicle → the tab again:
    // the tab's own catalogue stays its root and comes back, and the next pick
    // shows one vehicle, not a comparison with the kept one.
    void compareThenBackToTheTabRoot()
    {
        tapTab(2);
        QCOMPARE(t->navigator.currentTab(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(t->overlay.isSuccess(), 20000); // the first download
        settle();
        auto *root = qobject_cast<CataloguePicker *>(stack(2).value(0));
        QVERIFY(root);
        CatalogueScreen *catalogue = root->catalogueScreen();
        QTRY_COMPARE(catalogue->grid()->count(), 40);
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        const QString first = catalogue->grid()->record(0).value(u"short_name"_s).toString();
        QVERIFY(showsText(page(2), first));

        tap(cell(2, 0));
        settle();
        auto *profile = qobject_cast<VehicleProfileScreen *>(t->navigator.top(2));
        QVERIFY(profile);
        QVERIFY(showsText(page(2), first));

        tap(named(u"compare2"_s));
        settle();
        auto *picker = qobject_cast<CataloguePicker *>(t->navigator.top(2));
        QVERIFY(picker && picker != root);
        QCOMPARE(stack(2), (QList<Screen *>{root, profile, picker}));

        const QString second = picker->catalogueScreen()->grid()->record(1).value(u"short_name"_s).toString();
        tap(cell(2, 1));
        settle();
        auto *compared = qobject_cast<VehicleProfileScreen *>(t->navigator.top(2));
        QVERIFY(compared && compared != profile);
        QCOMPARE(stack(2), (QList<Screen *>{root, picker, compared}));
        QVERIFY(showsText(page(2), first));
        QVERIFY(showsText(page(2), second));

        tapTab(2); // the current tab again: back to its root
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        QCOMPARE(host(2)->property("depth").toInt(), 1);
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        QVERIFY(showsText(page(2), first));

        tap(cell(2, 2));
        settle();
        auto *single = qobject_cast<VehicleProfileScreen *>(t->navigator.top(2));
        QVERIFY(single);
        QCOMPARE(single->unitNumber(), 0);
        QVERIFY(single->unit(2).isEmpty());
        QCOMPARE(stack(2).size(), 2);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The keyboard: Ctrl+<n> chooses tab n when its screen is part of the build
    // (on the current tab, back to its root), Esc and Alt+Left go back one
    // screen (and no further than the tab's root), Ctrl+Q quits.
    void keyboardChoosesTabsGoesBackAndQuits()
    {
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(t->navigator.currentTab(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(t->overlay.isSuccess(), 20000);
        settle();
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier); // Players: not in this build
        QCOMPARE(t->navigator.currentTab(), 2);

        Screen *root = stack(2).value(0);
        tap(cell(2, 0));
        settle();
        QCOMPARE(stack(2).size(), 2);
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        tap(cell(2, 1));
        settle();
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        QTest::keyClick(window, Qt::Key_Escape); // at the root: stays
        QCOMPARE(stack(2), (QList<Screen *>{root}));
        QVERIFY(showsText(page(2), u"Hullbook"_s));
        // The current tab's Ctrl+<n>, as a tap on it: back to its root.
        tap(cell(2, 1));
        settle();
        QCOMPARE(stack(2).size(), 2);
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        settle();
        QCOMPARE(stack(2), (QList<Screen *>{root}));

        QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(t->navigator.currentTab(), 0);
        QVERIFY(page(0)->isVisible());
        QVERIFY(!page(2)->isVisible());

        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
