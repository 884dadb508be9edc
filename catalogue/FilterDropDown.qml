pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Catalogue
import Ironvale.Components

// The open column of the drop-down: a dimmed backdrop and the column's rows,
// hanging below the column's title. Tapping the backdrop closes the menu.
Item {
    id: menu
    required property HullbookFilter filter
    readonly property int column: filter ? filter.openColumn : -1
    visible: column >= 0

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: menu.filter ? menu.filter.menuDimming : 0.05
        MouseArea { anchors.fill: parent; onClicked: menu.filter.closeAllColumns() }
    }

    Rectangle {
        id: panel
        readonly property real columnWidth: menu.width / 3
        width: Math.min(menu.width, Math.max(columnWidth * 1.6, 220))
        x: Math.max(0, Math.min(menu.width - width, columnWidth * menu.column + (columnWidth - width) / 2))
        height: Math.min(menu.height, list.contentHeight)
        color: menu.filter ? menu.filter.menuBackgroundColor : "#1afff9b8"
        border.color: menu.filter ? menu.filter.menuBorderColor : "#fff9b8"
        border.width: menu.filter ? menu.filter.menuBorderWidth : 0.75
        clip: true

        KeyListView {
            id: list
            anchors.fill: parent
            anchors.margins: panel.border.width
            // Opened from the keyboard: the focus goes to the column's rows. A
            // tap leaves it, so no ring shows for the mouse.
            onVisibleChanged: if (visible && Theme.keyboardActivation) list.forceActiveFocus(Qt.TabFocusReason)
            Accessible.name: menu.filter && menu.column >= 0 ? menu.filter.columnHeader(menu.column).text : ""
            onEntered: function(index) { menu.filter.tapMenuRow(menu.column, index) }
            model: menu.column >= 0 && menu.filter ? menu.filter.numberOfRowsInColumn(menu.column) : 0
            boundsBehavior: Flickable.StopAtBounds
            delegate: FilterSelectRow {
                required property int index
                width: list.width
                height: menu.filter ? menu.filter.menuRowHeight : 44
                rowState: menu.filter ? (menu.filter.menuRevision, menu.filter.menuRow(menu.column, index)) : null
                rowBackground: menu.filter ? menu.filter.menuRowBackground(menu.column, index) : "transparent"
                entranceDelay: index * 12
                onClicked: menu.filter.tapMenuRow(menu.column, index)
            }
        }
    }
}
