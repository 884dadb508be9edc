import QtQuick
import QtQuick.Window
import Ironvale.Core
import Ironvale.Shell
import Ironvale.Components

// The window: five tabs, each a navigation bar over its own stack, the tab
// bar, the modally presented screen, the drop-down menu, alerts and the
// progress overlay on top.
Window {
    id: window
    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    color: "black"
    title: "Ironvale Companion"

    readonly property Navigator navigator: AppContext.navigator

    function reportSize() {
        if (AppContext.device)
            AppContext.device.setScreenSize(width, height)
    }
    onWidthChanged: reportSize()
    onHeightChanged: reportSize()

    Component.onCompleted: {
        var bars = AppDelegate.barAppearance
        Theme.barsOpaque = bars.opaque
        Theme.navigationBarBackground = bars.navigationBackground
        Theme.navigationBarTitle = bars.navigationTitle
        Theme.tabBarBackground = bars.tabBackground
        Theme.tabIconNormal = bars.tabIconNormal
        Theme.tabTitleNormal = bars.tabTitleNormal
        Theme.tabTitleSelected = bars.tabTitleSelected
        reportSize()
    }

    Item {
        id: tabs
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tabBar.top

        // Qt 6.4's Loader refuses an inline component bound to this file
        // (`pragma ComponentBehavior: Bound`), so this file goes without the
        // pragma, and the tab pages reach the window by id.
        // qmllint disable unqualified
        Repeater {
            id: tabPages
            model: window.navigator ? window.navigator.tabCount : 0
            delegate: Item {
                id: tabPage
                required property int index
                anchors.fill: parent
                readonly property bool current: window.navigator !== null
                                                && window.navigator.currentTab === index
                visible: current
                readonly property var currentView: host.currentView

                NavigationBar {
                    id: navigationBar
                    z: 2
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    screen: host.topScreen
                    previousScreen: host.previousScreen
                    depth: host.depth
                    onBackClicked: window.navigator.pop(tabPage.index)
                }
                ScreenHost {
                    id: host
                    objectName: "host" + tabPage.index
                    tab: tabPage.index
                    anchors.top: navigationBar.visible ? navigationBar.bottom : parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                }
            }
        }
        // qmllint enable unqualified
    }

    MainTabBar {
        id: tabBar
        objectName: "tabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        titles: AppDelegate.tabTitles
        enabledTabs: AppDelegate.tabEnabled
        currentIndex: window.navigator ? window.navigator.currentTab : 0
        onTabClicked: function(index) { window.navigator.tapTab(index) }
    }

    // Keyboard: Ctrl+1 to Ctrl+5 choose a tab (one whose screen is part of the
    // build; the current tab goes back to its root, as a tap does), Esc and
    // Alt+Left go back, Ctrl+Q quits. This window is the only owner of Esc: it
    // first gives up what the progress overlay waits for, then answers an
    // alert with its cancel button, then closes the open menu, then the
    // presented screen, then goes back in the current tab's stack. While an
    // alert or the sheet of shortcuts is up, nothing behind takes keys.
    readonly property bool blocked: shortcutSheet.open || (!!AppContext.alerts && AppContext.alerts.showing)
    function chooseTab(tab: int) {
        if (!window.blocked && window.navigator && tab < window.navigator.tabCount
                && AppDelegate.tabEnabled[tab])
            window.navigator.tapTab(tab)
    }
    function goBack() {
        if (!window.navigator)
            return
        var overlay = AppContext.overlay
        if (shortcutSheet.open)
            shortcutSheet.close()
        else if (overlay && overlay.visible && !overlay.success)
            overlay.cancel()
        else if (AppContext.alerts && AppContext.alerts.showing)
            AppContext.alerts.cancelCurrent()
        else if (AppContext.menus && AppContext.menus.open)
            AppContext.menus.close()
        else if (window.closeOnShownView())
            return
        else if (window.navigator.presented)
            window.navigator.dismiss(true)
        else
            window.navigator.pop(window.navigator.currentTab)
    }
    Shortcut { sequence: "Ctrl+1"; onActivated: window.chooseTab(0) }
    Shortcut { sequence: "Ctrl+2"; onActivated: window.chooseTab(1) }
    Shortcut { sequence: "Ctrl+3"; onActivated: window.chooseTab(2) }
    Shortcut { sequence: "Ctrl+4"; onActivated: window.chooseTab(3) }
    Shortcut { sequence: "Ctrl+5"; onActivated: window.chooseTab(4) }
    Shortcut { sequences: ["Esc", "Alt+Left"]; onActivated: window.goBack() }
    Shortcut { sequence: "Ctrl+Q"; onActivated: Qt.quit() }

    // Keyboard, on the screen shown: Ctrl+F goes to its search field, F5 and
    // Ctrl+R refresh it, F1 shows the sheet of shortcuts. A view takes part by
    // defining focusSearch() and refresh(), on its root or an item inside it.
    function shownView() {
        if (!window.navigator)
            return null
        if (window.navigator.presented)
            return modal.currentView
        var page = tabPages.itemAt(window.navigator.currentTab)
        return page ? page.currentView : null
    }
    function handlerOf(item, name: string) {
        if (!item || !item.visible)
            return null
        if (typeof item[name] === "function")
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = window.handlerOf(children[i], name)
            if (found)
                return found
        }
        return null
    }
    function onShownView(name: string) {
        if (window.blocked)
            return
        var target = window.handlerOf(window.shownView(), name)
        if (target)
            target[name]()
    }
    // Esc first closes what the shown screen has open (a view's closeMenu()
    // says whether it closed something), then goes back.
    function closeOnShownView(): bool {
        var target = window.handlerOf(window.shownView(), "closeMenu")
        return target ? target.closeMenu() : false
    }
    Shortcut { sequence: "Ctrl+F"; onActivated: window.onShownView("focusSearch") }
    Shortcut { sequences: ["F5", "Ctrl+R"]; onActivated: window.onShownView("refresh") }
    Shortcut { sequence: "F1"; onActivated: shortcutSheet.toggle() }

    ModalHost { id: modal; anchors.fill: parent }

    DropDownMenu {
        anchors.fill: parent
        topInset: Theme.navigationBarHeight
    }
    AlertHost { anchors.fill: parent }
    ProgressHud { anchors.fill: parent }
    ShortcutSheet { id: shortcutSheet; objectName: "shortcutSheet"; anchors.fill: parent }
}
