import QtQuick
import Ironvale.Components
import Ironvale.Core

// One achievement or option row (120 points): the picture on the left, the
// title above (text1 or textHalfUp), the description and condition below, or
// the name alone in the big right-aligned label; the white arrow on the right.
Item {
    id: row
    property var cell: null
    signal clicked()

    readonly property real textLeft: 112
    readonly property real textWidth: Math.max(0, width - textLeft - 36)

    Rectangle { anchors.fill: parent; color: row.cell ? row.cell.backgroundColor : "transparent" }
    Rectangle { anchors.fill: parent; color: "#22ffffff"; visible: tap.pressed }

    ShowCellImage {
        part: row.cell ? row.cell.icon1 : null
        x: 10; width: 92; height: 92
        anchors.verticalCenter: parent.verticalCenter
    }
    ShowCellLabel {
        part: row.cell ? row.cell.text1 : null
        defaultSize: 22; bold: true
        place: Qt.rect(row.textLeft, 8, row.textWidth, 34)
    }
    ShowCellLabel {
        part: row.cell ? row.cell.textHalfUp : null
        defaultSize: 22; bold: true
        place: Qt.rect(row.textLeft, 8, row.textWidth, 34)
    }
    ShowCellLabel {
        part: row.cell ? row.cell.textHalfDown : null
        defaultSize: 15; defaultColor: Theme.secondaryText
        place: Qt.rect(row.textLeft, 44, row.textWidth, row.height - 52)
    }
    ShowCellLabel {
        part: row.cell ? row.cell.textBig1 : null
        defaultSize: 24; bold: true
        place: Qt.rect(row.textLeft, 0, row.textWidth, row.height)
    }
    Image {
        visible: row.cell ? row.cell.disclosure : false
        width: 8; height: 16
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        source: Theme.image("disclosureIndicator.png")
    }
    TapArea { id: tap; anchors.fill: parent; role: Accessible.ListItem; tabStop: false; name: Theme.cellText(row.cell) || AppContext.tr("Untitled"); onActivated: row.clicked() }
}
