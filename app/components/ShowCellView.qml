import QtQuick
import Ironvale.Core

// Draws a ShowCell: two images, nine labels, two activity indicators and the
// optional white disclosure arrow. A part's frame, when set, wins over its
// place in this layout.
Item {
    id: cellView
    property var cell: null
    signal clicked()

    implicitHeight: cell ? cell.height : Theme.rowHeight
    height: implicitHeight

    readonly property bool hasIcon1: !!cell && cell.icon1.visible && (cell.icon1.name.length > 0 || cell.icon1.url.toString().length > 0 || cell.icon1.placeholder.length > 0)
    readonly property bool hasIcon2: !!cell && cell.icon2.visible && (cell.icon2.name.length > 0 || cell.icon2.url.toString().length > 0 || cell.icon2.placeholder.length > 0)
    readonly property real iconSize: Math.min(height - 8, 64)
    readonly property real contentLeft: hasIcon1 ? icon1.x + icon1.width + 10 : Theme.margin
    readonly property real contentRight: width - (cell && cell.disclosure ? 28 : Theme.margin) - (hasIcon2 ? 40 : 0)
    readonly property real contentWidth: Math.max(0, contentRight - contentLeft)

    Rectangle {
        anchors.fill: parent
        color: cellView.cell ? cellView.cell.backgroundColor : "transparent"
    }
    Rectangle {
        anchors.fill: parent
        color: "#22ffffff"
        visible: tap.pressed
    }

    ShowCellImage { id: icon1; part: cellView.cell ? cellView.cell.icon1 : null; x: 8; width: cellView.iconSize; height: cellView.iconSize; anchors.verticalCenter: parent.verticalCenter; visible: cellView.hasIcon1 }
    ShowCellImage { id: icon2; part: cellView.cell ? cellView.cell.icon2 : null
        readonly property bool framed: !!part && part.frame.width > 0
        x: framed ? part.frame.x : cellView.contentRight + 6; width: framed ? part.frame.width : 30; height: framed ? part.frame.height : 30
        y: framed ? part.frame.y : (cellView.height - height) / 2; visible: cellView.hasIcon2 }

    Spinner { x: icon1.x + (icon1.width - width) / 2; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; running: cellView.cell ? cellView.cell.spinning1 : false; visible: running }
    Spinner { x: icon2.x; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; running: cellView.cell ? cellView.cell.spinning2 : false; visible: running }

    // Left column: title above, detail below.
    ShowCellLabel { part: cellView.cell ? cellView.cell.text1 : null; defaultSize: 18; bold: true
        place: Qt.rect(cellView.contentLeft, 2, cellView.contentWidth * 0.62, cellView.height / 2 - 2) }
    ShowCellLabel { part: cellView.cell ? cellView.cell.text2 : null; defaultSize: 15; defaultColor: Theme.secondaryText
        place: Qt.rect(cellView.contentLeft, cellView.height / 2, cellView.contentWidth * 0.62, cellView.height / 2 - 2) }
    // Right column: one line, or two halves.
    ShowCellLabel { part: cellView.cell ? cellView.cell.text3 : null; defaultSize: 16; defaultAlignment: Qt.AlignRight | Qt.AlignVCenter
        place: Qt.rect(cellView.contentLeft + cellView.contentWidth * 0.62, 0, cellView.contentWidth * 0.38, cellView.height) }
    ShowCellLabel { part: cellView.cell ? cellView.cell.textHalfUp : null; defaultSize: 15; defaultAlignment: Qt.AlignRight | Qt.AlignVCenter
        place: Qt.rect(cellView.contentLeft + cellView.contentWidth * 0.55, 2, cellView.contentWidth * 0.45, cellView.height / 2 - 2) }
    ShowCellLabel { part: cellView.cell ? cellView.cell.textHalfDown : null; defaultSize: 15; defaultColor: Theme.secondaryText; defaultAlignment: Qt.AlignRight | Qt.AlignVCenter
        place: Qt.rect(cellView.contentLeft + cellView.contentWidth * 0.55, cellView.height / 2, cellView.contentWidth * 0.45, cellView.height / 2 - 2) }
    // Big texts: whole height.
    ShowCellLabel { part: cellView.cell ? cellView.cell.textBig1 : null; defaultSize: 20; bold: true
        place: Qt.rect(cellView.contentLeft, 0, cellView.contentWidth, cellView.height) }
    ShowCellLabel { part: cellView.cell ? cellView.cell.textBig2 : null; defaultSize: 18; defaultAlignment: Qt.AlignRight | Qt.AlignVCenter
        place: Qt.rect(cellView.contentLeft, 0, cellView.contentWidth, cellView.height) }
    ShowCellLabel { part: cellView.cell ? cellView.cell.textBigLeft : null; defaultSize: 18
        place: Qt.rect(cellView.contentLeft, 0, cellView.contentWidth / 2, cellView.height) }
    ShowCellLabel { part: cellView.cell ? cellView.cell.textBigRight : null; defaultSize: 18; defaultAlignment: Qt.AlignRight | Qt.AlignVCenter
        place: Qt.rect(cellView.contentLeft + cellView.contentWidth / 2, 0, cellView.contentWidth / 2, cellView.height) }

    // The disclosure arrow: 8 by 16, drawn white.
    Item {
        visible: cellView.cell ? cellView.cell.disclosure : false
        width: 8; height: 16
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        Image { anchors.fill: parent; source: Theme.image("disclosureIndicator.png") }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: cellView.contentLeft
        height: 1
        color: Theme.separator
    }

    TapArea {
        id: tap
        anchors.fill: parent
        role: Accessible.ListItem
        tabStop: false
        name: Theme.cellText(cellView.cell) || AppContext.tr("Untitled")
        onActivated: cellView.clicked()
    }
}
