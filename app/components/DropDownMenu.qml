pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core

// The open drop-down menu. From the navigation bar (style 0): the items over
// a full-width dark gradient below the bar, white tint. From a button or as a
// popover: a list hanging below the button's place. Items align left (icon
// left of the text) or right (text right-aligned, icon right of it).
Item {
    id: menu
    anchors.fill: parent
    // Where the navigation bar ends, in this item's coordinates.
    property real topInset: 0
    readonly property var presenter: AppContext.menus
    readonly property bool open: presenter ? presenter.open : false
    readonly property var items: presenter ? presenter.items : []
    readonly property bool alignRight: presenter ? presenter.alignment === 1 : false
    readonly property bool fromBar: presenter ? presenter.anchor === 0 : true
    readonly property rect anchorRect: presenter ? presenter.anchorRect : Qt.rect(0, 0, 0, 0)
    visible: open

    // Opened from the keyboard: the focus goes to the first entry. A tap leaves
    // it, so no ring shows for the mouse.
    onOpenChanged: if (open && Theme.keyboardActivation) focusLater.restart()
    Timer { id: focusLater; interval: 0; onTriggered: menu.focusFirst() }
    function focusFirst() {
        var first = (menu.fromBar ? barRows : hangingRows).itemAt(0) as DropDownMenuRow
        if (menu.open && first)
            first.takeFocus()
    }

    // Tap outside: close.
    MouseArea {
        anchors.fill: parent
        onClicked: menu.presenter.close()
    }

    // From the navigation bar.
    Rectangle {
        id: barPanel
        visible: menu.fromBar
        x: 0
        y: menu.topInset
        width: menu.width
        height: menu.height - menu.topInset
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#f2000000" }
            GradientStop { position: 0.55; color: "#d9101317" }
            GradientStop { position: 1.0; color: "#80000000" }
        }
        opacity: menu.open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 } }

        // A panel behind the rows: the screen below never shows through them.
        Rectangle {
            objectName: "menuPanel"
            width: parent.width
            height: barItems.height + 6
            color: "#fa15181c"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.separator }
        }

        Column {
            id: barItems
            width: parent.width
            topPadding: 6
            Repeater {
                id: barRows
                model: menu.fromBar ? menu.items : []
                delegate: DropDownMenuRow {
                    required property int index
                    required property var modelData
                    width: barItems.width
                    height: 56
                    itemIndex: index
                    label: modelData.text
                    icon: modelData.source
                    usable: modelData.enabled !== false
                    alignRight: menu.alignRight
                    shown: menu.open
                    onChosen: menu.presenter.choose(index)
                }
            }
        }
    }

    // Hanging from a button or a navigation bar button.
    Rectangle {
        id: hanging
        visible: !menu.fromBar
        width: Math.min(240, menu.width - 16)
        height: hangingItems.height
        x: {
            var r = menu.anchorRect
            var left = menu.alignRight ? r.x + r.width - width : r.x
            return Math.max(8, Math.min(menu.width - width - 8, left))
        }
        y: Math.max(menu.topInset, Math.min(menu.height - height - 8, menu.anchorRect.y + menu.anchorRect.height + 4))
        objectName: "menuPanel"
        radius: 10
        color: "#fa1b1e23"
        border.color: Theme.separator
        clip: true
        Column {
            id: hangingItems
            width: parent.width
            Repeater {
                id: hangingRows
                model: menu.fromBar ? [] : menu.items
                delegate: DropDownMenuRow {
                    required property int index
                    required property var modelData
                    width: hangingItems.width
                    height: menu.presenter && menu.presenter.rowHeight > 0 ? menu.presenter.rowHeight : 46
                    itemIndex: index
                    label: modelData.text
                    icon: modelData.source
                    usable: modelData.enabled !== false
                    alignRight: menu.alignRight
                    shown: menu.open
                    onChosen: menu.presenter.choose(index)
                }
            }
        }
    }
}
