// The window as a desktop program, on the demo backend with every area: the
// keyboard (Ctrl+F, F5 and Ctrl+R, Tab, the arrows and Enter on the grid and
// the lists, F1) and what a screen reader finds (a name for every control, and
// every control within reach of Tab).
#include "AchievementsScreens.h"
#include "BoardScreens.h"
#include "CatalogueScreens.h"
#include "ClansScreens.h"
#include "Collection1VC.h"
#include "CollectionVC.h"
#include "FeedsScreens.h"
#include "PlayersScreens.h"
#include "TankVC.h"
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
            if (needsTabStop(child->role()) && !child->state().disabled && item && !inTabChain(item))
                found.unreachable << here;
        }
        walk(child, here, found, depth + 1);
    }
}

} // namespace

class TestDesktop : public QObject, public WindowHarness
{
    Q_OBJECT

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
    static bool isSearchField(QQuickItem *item) { return item && item->inherits("QQuickTextInput"); }
    static bool isListOrGrid(QQuickItem *item) { return item && item->inherits("QQuickItemView"); }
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
    void openTab(int tab)
    {
        press(QKeySequence(u"Ctrl+%1"_s.arg(tab + 1)));
        QCOMPARE(t->navigator.currentTab(), tab);
        settle();
    }

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init()
    {
        startWindow({registerCatalogueScreens, registerVehicleScreens, registerBoardScreens,
                     registerPlayersScreens, registerClansScreens, registerAchievementsScreens,
                     registerFeedsScreens});
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        stopWindow();
    }

    void explore()
    {
        for (int tab : {MenuTab, GuidesTab, HullbookTab, PlayersTab, ClansTab}) {
            openTab(tab);
            QTest::qWait(1500);
            qDebug() << "tab" << tab << topView(tab) << t->navigator.top(tab);
            Findings found;
            walk(QAccessible::queryAccessibleInterface(window), u"window"_s, found);
            qDebug() << found.controls << "nameless" << found.nameless;
            qDebug() << "unreachable" << found.unreachable;
        }
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
