pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Components

// One entry's cell of a line of the board's table: the value (the row's best
// in green) and its change from the stock setup below; a section's heading
// shows only its band.
Item {
    id: valueRow
    required property bool heading
    required property string name
    required property var cells
    required property int index
    // The entry whose cell this is.
    property int entryIndex: 0
    property bool tablet: false
    readonly property var cell: valueRow.heading ? null : (valueRow.cells[valueRow.entryIndex] ?? null)
    Rectangle {
        anchors.fill: parent
        color: valueRow.heading ? "#30d9a441" : valueRow.index % 2 ? "#0dcfe2f3" : "#80121417"
    }
    Text {
        objectName: valueRow.heading ? "" : "value_" + valueRow.name + "_" + valueRow.entryIndex
        y: 3
        width: parent.width
        height: parent.cell && parent.cell.change.length > 0 ? parent.height * 0.58 : parent.height - 6
        visible: !valueRow.heading
        text: parent.cell ? parent.cell.text : ""
        textFormat: Text.PlainText
        CopyArea { anchors.fill: parent; text: parent.text }
        color: parent.cell && parent.cell.best ? "#00ff00" : "white"
        font.family: parent.cell && parent.cell.best ? Theme.boldFontFamily : Theme.fontFamily
        font.pixelSize: valueRow.tablet ? 17 : 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Text {
        objectName: valueRow.heading ? "" : "change_" + valueRow.name + "_" + valueRow.entryIndex
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width
        height: parent.height * 0.38
        visible: parent.cell !== null && parent.cell.change.length > 0
        text: parent.cell ? parent.cell.change : ""
        textFormat: Text.PlainText
        color: !parent.cell || parent.cell.better === 0 ? "#b8bdc4" : parent.cell.better > 0 ? "#00ff00" : Theme.danger
        font.family: Theme.fontFamily
        font.pixelSize: valueRow.tablet ? 13 : 11
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#1affffff" }
}
