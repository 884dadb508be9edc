import QtQuick
import QtQuick.Controls
import Ironvale.Components

// One row of the notes table: a paragraph (lines of 20 points) or a picture
// filling the row, on the row's tint.
Item {
    id: row
    property var cell: null
    signal clicked()
    height: cell ? cell.height : 20

    Rectangle { anchors.fill: parent; color: row.cell ? row.cell.backgroundColor : "transparent" }

    Text {
        readonly property var part: row.cell ? row.cell.textBig1 : null
        readonly property bool framed: part !== null && part.frame.width > 0
        visible: part !== null && part.text.length > 0
        x: framed ? part.frame.x : 15
        y: framed ? part.frame.y : 0
        width: framed ? part.frame.width : row.width - 30
        text: part ? part.text : ""
        color: part && part.color.valid ? part.color : "white"
        font.family: part && part.fontFamily.length > 0 ? part.fontFamily : Theme.fontFamily
        font.pixelSize: part && part.fontSize > 0 ? part.fontSize : 20
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.max(20, font.pixelSize)
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    Item {
        id: pictureBox
        readonly property var part: row.cell ? row.cell.icon2 : null
        readonly property string mainSource: part === null ? "" : part.url.toString().length > 0 ? part.url.toString() : Theme.image(part.name)
        anchors.fill: parent
        anchors.margins: 8
        visible: mainSource.length > 0
        Image {
            id: picture
            anchors.fill: parent
            source: pictureBox.mainSource
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, 160); height: width * 0.625
            source: pictureBox.part && pictureBox.part.placeholder.length > 0 ? Theme.image(pictureBox.part.placeholder) : ""
            visible: picture.status !== Image.Ready && source.toString().length > 0
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: row.cell !== null && row.cell.achtivity2 && picture.status === Image.Loading
            visible: running
        }
        MouseArea { anchors.fill: parent; onClicked: row.clicked() }
    }
}
