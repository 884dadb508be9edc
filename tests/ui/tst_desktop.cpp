// The window as a desktop program, on the demo backend with every area: the
// keyboard (Ctrl+F, F5 and Ctrl+R, Tab, the arrows and Enter on the grid and
// the lists, F1) and what a screen reader finds (a name for every control, and
// every control within reach of Tab).
#include "AchievementsScreens.h"
#include "BoardScreens.h"
#include "CatalogueScreens.h"
#include "ClansScreens.h"
#include "CatalogueScreen.h"
#include "CataloguePicker.h"
#include "FeedsScreens.h"
#include "PlayersScreens.h"
#include "VehicleProfileScreen.h"
#include "VehicleScreens.h"
#include "WindowHarness.h"

#include <QAccessible>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_VehiclePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_BoardPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_PlayersPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ClansPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_AchievementsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_FeedsPlugin)

using namespace Qt::StringLiterals;

namespace {

enum Tab { MenuTab, GuidesTab, HullbookTab, PlayersTab, ClansTab };

// Roles of what a user works (or reads as one piece): each needs a name.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: case QAccessible::CheckBox:
    case QAccessible::RadioButton: case QAccessible::ComboBox: case QAccessible::EditableText:
    case QAccessible::ListItem: case QAccessible::Cell: case QAccessible::PageTab:
    case QAccessible::PageTabList: case QAccessible::MenuItem: case QAccessible::Link:
    case QAccessible::Slider: case QAccessible::SpinBox: case QAccessible::ScrollBar:
    case QAccessible::List: case QAccessible::Table: case QAccessible::Dialog:
    case QAccessible::ButtonMenu: case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Rows and cells are reached through their list or grid; scroll bars by the mouse.
bool needsTabStop(QAccessible::Role role)
{
    return isControl(role) && role != QAccessible::ListItem && role != QAccessible::Cell
           && role != QAccessible::ScrollBar && role != QAccessible::PageTabList
           && role != QAccessible::Dialog;
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// "Role 'name' (QML type)" of one node, for the report.
QString describe(QAccessibleInterface *node)
{
    QString type = QString::fromLatin1(node->object() ? node->object()->metaObject()->className() : "?");
    type = type.section(u"_QML"_s, 0, 0);
    return u"%1 '%2' (%3)"_s.arg(roleName(node->role()), node->text(QAccessible::Name), type);
}

// Whether Tab reaches `item`: it, or the list or grid it is a row of, is in the tab chain.
bool inTabChain(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->activeFocusOnTab())
            return true;
        if (i != item && i->inherits("QQuickItemView"))
            return false;
    }
    return false;
}

struct Findings
{
    QStringList nameless;
    QStringList unreachable;
    int controls = 0;
};

// Every shown node under `node`: the controls without a name, and those Tab cannot reach.
void walk(QAccessibleInterface *node, const QString &path, Findings &found, int depth = 0)
{
    if (depth > 60)
        return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString here = path + u" / "_s + describe(child);
        if (isControl(child->role())) {
            ++found.controls;
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                found.nameless << here;
            auto *item = qobject_cast<QQuickItem *>(child->object());
            if (needsTabStop(child->role()) && item && item->isEnabled() && item->property("enabled").toBool()
                && !inTabChain(item))
                found.unreachable << here;
        }
        walk(child, here, found, depth + 1);
    }
}

} // namespace

class TestDesktop : public QObject, public WindowHarness
{
    Q_OBJECT

    static QList<Registration> allAreas()
    {
        return {registerCatalogueScreens, registerVehicleScreens, registerBoardScreens,
                registerPlayersScreens, registerClansScreens, registerAchievementsScreens,
                registerFeedsScreens};
    }
    QQuickItem *focused() const { return window->activeFocusItem(); }
    // The view of the tab's top screen.
    QQuickItem *topView(int tab) const { return host(tab)->property("currentView").value<QQuickItem *>(); }

    // Presses Tab until the focused item is one `reached` takes (at most `limit` times).
    bool tabTo(const std::function<bool(QQuickItem *)> &reached, int limit = 80)
    {
        for (int i = 0; i < limit; ++i) {
            if (focused() && reached(focused()))
                return true;
            QTest::keyClick(window, Qt::Key_Tab);
        }
        return focused() && reached(focused());
    }
    static QString accessibleName(QQuickItem *item)
    {
        QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node ? node->text(QAccessible::Name) : QString();
    }
    static QAccessible::Role roleOf(QQuickItem *item)
    {
        QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node ? node->role() : QAccessible::NoRole;
    }
    // Whether a visible piece of text inside `root` holds `part`.
    static bool showsTextWith(QQuickItem *root, const QString &part)
    {
        return !visibleItems(root, [&](QQuickItem *i) {
                    return i->property("text").toString().contains(part) && i->opacity() > 0;
                }).isEmpty();
    }
    static bool isSearchField(QQuickItem *item) { return item && item->inherits("QQuickTextInput"); }
    // The list or grid that has the focus (itself or through its current row).
    QQuickItem *focusedView() const
    {
        for (QQuickItem *item = focused(); item; item = item->parentItem())
            if (item->inherits("QQuickItemView"))
                return item;
        return nullptr;
    }
    static bool isInListOrGrid(QQuickItem *item)
    {
        for (; item; item = item->parentItem())
            if (item->inherits("QQuickItemView"))
                return true;
        return false;
    }
    static bool within(QQuickItem *item, QQuickItem *ancestor)
    {
        for (; item; item = item->parentItem())
            if (item == ancestor)
                return true;
        return false;
    }
    void press(const QKeySequence &keys)
    {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
    }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    void openTab(int tab)
    {
        press(QKeySequence(u"Ctrl+%1"_s.arg(tab + 1)));
        QCOMPARE(t->navigator.currentTab(), tab);
        settle();
    }
    // On the tab's root: "cell" taps the first grid cell; other text is typed
    // into the search, and a line break at its end opens the first row found.
    void open(int tab, const QString &opened)
    {
        if (opened == u"cell"_s) {
            QTRY_VERIFY_WITH_TIMEOUT(cell(tab, 0), 20000);
            settle();
            QTest::mouseClick(window, Qt::LeftButton, {}, cell(tab, 0)->mapToScene(QPointF(10, 10)).toPoint());
        } else if (!opened.isEmpty()) {
            press(QKeySequence(u"Ctrl+F"_s));
            type(opened.section(u'\n', 0, 0));
            settle();
            if (opened.endsWith(u'\n')) {
                QVERIFY(tabTo(isInListOrGrid));
                QTest::keyClick(window, Qt::Key_Return);
                QTRY_COMPARE(stack(tab).size(), 2);
            }
        }
        settle();
    }

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init()
    {
        startWindow(allAreas());
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        stopWindow();
    }

    // The catalogue: Ctrl+F puts the focus in its search field; Tab reaches the
    // grid, whose ring follows the arrows; Enter opens the vehicle under it.
    void catalogueGridByKeyboard()
    {
        openTab(HullbookTab);
        auto *root = qobject_cast<CataloguePicker *>(stack(HullbookTab).value(0));
        QVERIFY(root);
        CatalogueScreen *catalogue = root->catalogueScreen();
        QTRY_COMPARE(catalogue->grid()->count(), 40);

        press(QKeySequence(u"Ctrl+F"_s));
        QVERIFY(isSearchField(focused()));
        QVERIFY(within(focused(), page(HullbookTab)));

        QVERIFY(tabTo(isInListOrGrid));
        QQuickItem *grid = focusedView();
        QVERIFY(within(grid, page(HullbookTab)));
        QCOMPARE(grid->property("currentIndex").toInt(), 0);
        auto *ring = grid->property("highlightItem").value<QQuickItem *>();
        QVERIFY(ring && ring->isVisible());
        const int columns = grid->property("columns").toInt();
        QVERIFY(columns >= 2);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(grid->property("currentIndex").toInt(), 1);
        QTest::keyClick(window, Qt::Key_Down);
        const int chosen = 1 + columns;
        QCOMPARE(grid->property("currentIndex").toInt(), chosen);
        QCOMPARE(ring->mapToScene(QPointF()), cell(HullbookTab, chosen)->parentItem()->mapToScene(QPointF()));

        const QString name = catalogue->grid()->record(chosen).value(u"short_name"_s).toString();
        QTest::keyClick(window, Qt::Key_Return);
        settle();
        auto *profile = qobject_cast<VehicleProfileScreen *>(t->navigator.top(HullbookTab));
        QVERIFY(profile);
        QVERIFY(showsText(page(HullbookTab), name));
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        QCOMPARE(stack(HullbookTab), (QList<Screen *>{root}));
    }

    // The search screens: Ctrl+F, the name typed, Tab to the answer's list, the
    // arrows through its rows, and Enter opens the row's screen.
    void searchListsByKeyboard_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opens");
        QTest::newRow("players") << int(PlayersTab) << u"PlayerOne"_s << u"PlayerProfileScreen"_s;
        QTest::newRow("clans") << int(ClansTab) << u"Iron"_s << u"ClanScreen"_s;
    }
    void searchListsByKeyboard()
    {
        QFETCH(int, tab);
        QFETCH(QString, typed);
        QFETCH(QString, opens);
        openTab(tab);
        press(QKeySequence(u"Ctrl+F"_s));
        QVERIFY(isSearchField(focused()));
        QVERIFY(within(focused(), page(tab)));
        type(typed);
        settle();

        QVERIFY(tabTo(isInListOrGrid));
        QQuickItem *list = focusedView();
        QVERIFY(within(list, page(tab)));
        QTRY_VERIFY(list->property("count").toInt() >= 2);
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(list->property("currentIndex").toInt(), 1);
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        QVERIFY(list->property("highlightItem").value<QQuickItem *>()->isVisible());

        QTest::keyClick(window, Qt::Key_Return);
        settle();
        QCOMPARE(stack(tab).size(), 2);
        QCOMPARE(QString::fromLatin1(t->navigator.top(tab)->metaObject()->className()), opens);
    }

    // F5 and Ctrl+R ask the server again where the screen can refresh (the
    // catalogue's download, a list's pull to refresh, a player's, a clan's
    // and a vehicle's page), and nothing where it cannot.
    void refreshByKeyboard_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("opened"); // as everyControlNamedAndReachable takes it
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("sends");
        for (const QString &keys : {u"F5"_s, u"Ctrl+R"_s}) {
            QTest::addRow("guides, %s", qPrintable(keys)) << int(GuidesTab) << QString() << keys << true;
            QTest::addRow("catalogue, %s", qPrintable(keys)) << int(HullbookTab) << QString() << keys << true;
            QTest::addRow("player page, %s", qPrintable(keys)) << int(PlayersTab) << u"PlayerOne\n"_s << keys << true;
            QTest::addRow("clan page, %s", qPrintable(keys)) << int(ClansTab) << u"Iron\n"_s << keys << true;
            QTest::addRow("vehicle page, %s", qPrintable(keys)) << int(HullbookTab) << u"cell"_s << keys << true;
        }
        QTest::newRow("menu, F5") << int(MenuTab) << QString() << u"F5"_s << false;
    }
    void refreshByKeyboard()
    {
        QFETCH(int, tab);
        QFETCH(QString, opened);
        QFETCH(QString, keys);
        QFETCH(bool, sends);
        openTab(tab);
        open(tab, opened);
        QTest::qWait(300);
        const QList<Screen *> shown = stack(tab);
        window->contentItem()->forceActiveFocus(); // out of the search field
        server->clearRequestLog();
        press(QKeySequence(keys));
        if (sends) {
            QTRY_VERIFY_WITH_TIMEOUT(!server->requestLog().isEmpty(), 10000);
        } else {
            QTest::qWait(500);
            QVERIFY(server->requestLog().isEmpty());
        }
        settle();
        QCOMPARE(stack(tab), shown);
        QVERIFY(!t->overlay.isVisible());
        QVERIFY(!t->alerts.isShowing());
    }

    // The menus: Enter on the Menu button opens the drop-down with the focus on
    // its first entry (a tap opens it without, so no ring shows for the mouse)
    // and the arrows move through the entries, Esc closes it; on
    // the catalogue, Enter on Filter opens its column with the focus in its rows,
    // and Enter on a row chooses it.
    void menusByKeyboard()
    {
        openTab(MenuTab);
        QVERIFY(tabTo([](QQuickItem *i) { return roleOf(i) == QAccessible::Button && accessibleName(i) == u"Menu"_s; }));
        QQuickItem *menuButton = focused();
        window->contentItem()->forceActiveFocus(); // as after a tap elsewhere
        tap(menuButton);
        QTRY_VERIFY(t->menus.isOpen());
        QTest::qWait(50);
        QVERIFY(roleOf(focused()) != QAccessible::MenuItem);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!t->menus.isOpen());

        menuButton->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(t->menus.isOpen());
        QTRY_COMPARE(roleOf(focused()), QAccessible::MenuItem);
        const QString first = accessibleName(focused());
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(roleOf(focused()), QAccessible::MenuItem);
        QVERIFY(accessibleName(focused()) != first);
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(accessibleName(focused()), first);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!t->menus.isOpen());

        openTab(HullbookTab);
        auto *root = qobject_cast<CataloguePicker *>(stack(HullbookTab).value(0));
        QVERIFY(root);
        CatalogueScreen *catalogue = root->catalogueScreen();
        QTRY_COMPARE(catalogue->grid()->count(), 40);
        const QString filter = catalogue->filter()->columnHeader(0).text;
        QVERIFY(tabTo([&](QQuickItem *i) { return accessibleName(i) == filter; }));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(catalogue->filter()->openColumn(), 0);
        QTRY_VERIFY(focusedView() && focusedView()->property("count").toInt() > 2);
        QQuickItem *rows = focusedView();
        QCOMPARE(rows->property("currentIndex").toInt(), 0);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(rows->property("currentIndex").toInt(), 1);
        const int revision = catalogue->filter()->menuRevision();
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(catalogue->filter()->menuRevision() != revision);
        // Esc closes the open column and stays on the catalogue.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(catalogue->filter()->openColumn(), -1);
        QTRY_VERIFY(!rows->isVisible());
        QCOMPARE(stack(HullbookTab), (QList<Screen *>{root}));
    }

    // F1 shows the sheet of shortcuts, in the window's language, over the
    // window with its focus on Close; Esc puts it away without leaving the
    // screen, and so do Enter on Close and F1 again. Keys meant for the screen
    // behind it do nothing while it is up.
    void shortcutSheetByF1_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("search");
        QTest::newRow("en") << QString() << u"Keyboard shortcuts"_s << u"Go to the search field"_s;
        QTest::newRow("ru") << u"ru"_s << u"Сочетания клавиш"_s << u"Перейти к строке поиска"_s;
    }
    void shortcutSheetByF1()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, search);
        if (!language.isEmpty()) { // the window again, in that language
            stopWindow();
            startWindow(allAreas(), 40, language);
            window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        openTab(HullbookTab);
        QTRY_VERIFY_WITH_TIMEOUT(cell(HullbookTab, 0), 20000);
        QTest::mouseClick(window, Qt::LeftButton, {}, cell(HullbookTab, 0)->mapToScene(QPointF(10, 10)).toPoint());
        settle();
        QCOMPARE(stack(HullbookTab).size(), 2);

        QQuickItem *sheet = named(u"shortcutSheet"_s);
        QVERIFY(sheet && !sheet->isVisible());
        QTest::keyClick(window, Qt::Key_F1);
        QVERIFY(sheet->isVisible());
        QVERIFY(showsText(sheet, title));
        QVERIFY(showsText(sheet, u"Ctrl+F"_s));
        QVERIFY(showsText(sheet, search));
        QCOMPARE(focused(), named(u"shortcutSheetClose"_s));
        const QString shots = qEnvironmentVariable("IRONVALE_VIEW_SHOTS");
        if (!shots.isEmpty())
            window->grabWindow().save(QDir(shots).filePath(u"shortcuts_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()))));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(stack(HullbookTab).size(), 2);

        QTest::keyClick(window, Qt::Key_F1);
        QVERIFY(sheet->isVisible());
        press(QKeySequence(u"Ctrl+F"_s));
        QCOMPARE(focused(), named(u"shortcutSheetClose"_s));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!sheet->isVisible());
        QTest::keyClick(window, Qt::Key_F1);
        QTest::keyClick(window, Qt::Key_F1);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(stack(HullbookTab).size(), 2);
    }

    // Esc gives up what the loading overlay waits for, at once, on every
    // screen, with the focus in a search field too; and a wait the user gave
    // up shows nothing: no alert, no "No answer … in time" on the screen.
    void escGivesUpTheWait_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("typed"); // into the search field; empty: the tab's first load
        QTest::newRow("player search, in its field") << int(PlayersTab) << u"/ivl/account/list/"_s << u"PlayerOne"_s;
        QTest::newRow("clan search, in its field") << int(ClansTab) << u"/pbn/clans/list/"_s << u"Iron"_s;
        QTest::newRow("catalogue download") << int(HullbookTab) << u"/ivl/encyclopedia/vehicles/"_s << QString();
        QTest::newRow("guides") << int(GuidesTab) << u"/api/IVL/getGuide.php"_s << QString();
    }
    void escGivesUpTheWait()
    {
        QFETCH(int, tab);
        QFETCH(QString, route);
        QFETCH(QString, typed);
        QVERIFY(server->addFault(u"route=%1;kind=delay;ms=3000"_s.arg(route)));
        if (typed.isEmpty()) {
            press(QKeySequence(u"Ctrl+%1"_s.arg(tab + 1)));
        } else {
            openTab(tab);
            press(QKeySequence(u"Ctrl+F"_s));
            type(typed);
        }
        QTRY_VERIFY_WITH_TIMEOUT(t->overlay.isVisible() && !t->overlay.isSuccess(), 10000);
        QQuickItem *field = focused();
        QCOMPARE(isSearchField(field), !typed.isEmpty());

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!t->overlay.isVisible());
        QVERIFY(!t->alerts.isShowing());
        QVERIFY(t->alerts.history().isEmpty());
        QVERIFY(!showsTextWith(page(tab), u"in time"_s));
        QVERIFY(!showsTextWith(page(tab), u"Can not load data"_s));
        QCOMPARE(stack(tab).size(), 1); // Esc gave up the wait, it did not go back
        QCOMPARE(focused(), field);
        server->clearFaults();
    }

    // An alert takes the keyboard: the focus goes to it (Tab and Shift+Tab stay
    // among its buttons), Enter presses its default button and Esc its cancel
    // one, and the screen behind gets none of these keys.
    void alertsTakeTheKeyboard()
    {
        openTab(MenuTab);
        QVERIFY(tabTo([](QQuickItem *i) { return accessibleName(i) == u"Forum"_s; }));
        QQuickItem *forum = focused();
        QQuickItem *website = nullptr;
        const auto websites = visibleItems(page(MenuTab), [](QQuickItem *i) {
            return i->property("name").toString() == u"Official website"_s;
        });
        QVERIFY(!websites.isEmpty());
        website = websites.first();
        QQuickItem *alertHost = nullptr;

        // Esc: the cancel button ("Stay"); the focus comes back.
        tap(website);
        QTRY_VERIFY(t->alerts.isShowing());
        QTRY_COMPARE(accessibleName(focused()), u"Open in browser"_s);
        alertHost = focused();
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(accessibleName(focused()), u"Stay"_s);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focused(), alertHost);
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(accessibleName(focused()), u"Stay"_s);
        press(QKeySequence(u"Ctrl+2"_s)); // a tab behind the alert: not now
        QCOMPARE(t->navigator.currentTab(), int(MenuTab));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!t->alerts.isShowing());
        QVERIFY(t->system.openedUrls.isEmpty());
        QCOMPARE(focused(), forum);

        // Enter: the default button, not the row behind that held the focus.
        tap(website);
        QTRY_VERIFY(t->alerts.isShowing());
        QTRY_COMPARE(accessibleName(focused()), u"Open in browser"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!t->alerts.isShowing());
        QCOMPARE(t->system.openedUrls.size(), 1);
        settle();
        QCOMPARE(stack(MenuTab).size(), 1);
    }

    // What a screen reader finds on the main screens: every control and row
    // named, every control within reach of Tab. A failure lists the paths.
    void everyControlNamedAndReachable_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("opened"); // typed into the search, or "cell" for the first grid cell
        QTest::newRow("menu") << int(MenuTab) << QString();
        QTest::newRow("guides") << int(GuidesTab) << QString();
        QTest::newRow("hullbook") << int(HullbookTab) << QString();
        QTest::newRow("players") << int(PlayersTab) << QString();
        QTest::newRow("clans") << int(ClansTab) << QString();
        QTest::newRow("found players") << int(PlayersTab) << u"PlayerOne"_s;
        QTest::newRow("vehicle profile") << int(HullbookTab) << u"cell"_s;
        QTest::newRow("player profile") << int(PlayersTab) << u"PlayerOne\n"_s;
        QTest::newRow("clan") << int(ClansTab) << u"Iron\n"_s;
    }
    void everyControlNamedAndReachable()
    {
        QFETCH(int, tab);
        QFETCH(QString, opened);
        openTab(tab);
        open(tab, opened);
        QTest::qWait(600);

        Findings found;
        walk(QAccessible::queryAccessibleInterface(window), u"window"_s, found);
        QVERIFY(found.controls > 5);
        QVERIFY2(found.nameless.isEmpty(), qPrintable(u"without a name:\n"_s + found.nameless.join(u'\n')));
        QVERIFY2(found.unreachable.isEmpty(), qPrintable(u"out of Tab's reach:\n"_s + found.unreachable.join(u'\n')));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
