import QtQuick
import Ironvale.Components

// One row of the field view: a picture (icon2) filling the row, or the text
// (textBig2) centred and wrapped. Field rows do not react to touches.
Item {
    id: row
    property var cell: null
    signal clicked()

    readonly property bool picture: !!row.cell && (row.cell.icon2.name.length > 0 || row.cell.icon2.url.toString().length > 0)

    Rectangle { anchors.fill: parent; color: row.cell ? row.cell.backgroundColor : "transparent" }
    ShowCellImage {
        visible: row.picture
        part: row.cell ? row.cell.icon2 : null
        anchors.fill: parent
        anchors.margins: 10
    }
    ShowCellLabel {
        part: row.cell ? row.cell.textBig2 : null
        defaultSize: 18
        place: Qt.rect(15, 0, Math.max(0, row.width - 30), row.height)
    }
}
