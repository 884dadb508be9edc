import QtQuick
import QtQuick.Controls
import Ironvale.Components
import Ironvale.Core

// One row of the notes table: a paragraph (lines of 20 points) or a picture
// filling the row, on the row's tint.
Item {
    id: row
    // The row's ShowCell (the notes model's "cell").
    required property var cell
    signal clicked()
    // A paragraph wraps at the row's width and the row grows to hold every
    // line (at any zoom); a picture row keeps the height the screen gives it.
    readonly property bool textRow: note.visible && !pictureBox.visible
    height: textRow ? Math.max(20, Math.ceil(note.implicitHeight) + 2 * note.padding)
                    : (cell ? cell.height : 20)

    Rectangle { anchors.fill: parent; color: row.cell ? row.cell.backgroundColor : "transparent" }

    Text {
        id: note
        objectName: "noteText"
        readonly property var part: row.cell ? row.cell.textBig1 : null
        readonly property bool framed: part !== null && part.frame.width > 0
        readonly property real padding: 4
        visible: part !== null && part.text.length > 0
        x: framed ? part.frame.x : 15
        y: padding
        width: Math.max(0, Math.min(framed ? part.frame.width : row.width, row.width - x - 15))
        text: part ? part.text : ""
        color: part && part.color.valid ? part.color : "white"
        font.family: part && part.fontFamily.length > 0 ? part.fontFamily : Theme.fontFamily
        font.pixelSize: part && part.fontSize > 0 ? part.fontSize : 20
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.max(20, font.pixelSize)
        wrapMode: Text.Wrap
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
            visible: picture.status !== Image.Ready && String(source).length > 0
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: row.cell !== null && row.cell.spinning2 && picture.status === Image.Loading
            visible: running
        }
        TapArea {
            anchors.fill: parent
            role: Accessible.ListItem
            tabStop: false
            name: row.cell && row.cell.textBig1.text.length > 0 ? row.cell.textBig1.text : AppContext.tr("Photo")
            onActivated: row.clicked()
        }
    }
}
