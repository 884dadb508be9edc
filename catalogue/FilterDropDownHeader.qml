pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Catalogue
import Ironvale.Components

// The drop-down's bar of column titles: Filter, Option, Sort. A tap opens the
// column (or closes it when it is open).
Rectangle {
    id: header
    required property HullbookFilter filter
    implicitHeight: 40
    color: "#000000"
    border.color: filter ? filter.menuBorderColor : "#fff9b8"
    border.width: filter ? filter.menuBorderWidth : 0.75

    Row {
        anchors.fill: parent
        Repeater {
            model: header.filter ? header.filter.numberOfColumns() : 0
            delegate: Rectangle {
                id: cell
                required property int index
                readonly property bool open: header.filter && header.filter.openColumn === index
                readonly property var label: header.filter
                        ? (header.filter.menuRevision, header.filter.columnHeader(index)) : null
                width: header.width / 3
                height: header.height
                color: open ? header.filter.menuBorderColor : "transparent"
                border.color: header.filter ? header.filter.menuBorderColor : "#fff9b8"
                border.width: header.filter ? header.filter.menuBorderWidth : 0.75
                Text {
                    anchors.centerIn: parent
                    text: cell.label ? cell.label.text : ""
                    textFormat: Text.PlainText
                    color: cell.label ? cell.label.color : "#fff9b8"
                    font.pixelSize: cell.label ? cell.label.fontSize : 16
                    font.weight: cell.open ? Font.Normal : Font.Light
                }
                Text {
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: cell.open ? "\u25B4" : "\u25BE"
                    textFormat: Text.PlainText
                    color: cell.label ? cell.label.color : "#fff9b8"
                    font.pixelSize: 12
                }
                TapArea {
                    anchors.fill: parent
                    name: cell.label ? cell.label.text : ""
                    Accessible.checkable: true
                    Accessible.checked: cell.open
                    onActivated: header.filter.openMenuColumn(cell.index)
                }
            }
        }
    }
}
