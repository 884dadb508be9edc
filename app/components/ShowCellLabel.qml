import QtQuick

// One label of a ShowCell: its own frame, else the place the cell gives it.
Text {
    property var part: null
    property rect place
    property real defaultSize: 17
    property color defaultColor: Theme.text
    property int defaultAlignment: Qt.AlignLeft | Qt.AlignVCenter
    property bool bold: false
    readonly property bool framed: part !== null && part.frame.width > 0
    readonly property int align: part !== null && part.alignment !== 0 ? part.alignment : defaultAlignment

    visible: part !== null && part.visible && part.text.length > 0
    x: framed ? part.frame.x : place.x
    y: framed ? part.frame.y : place.y
    width: framed ? part.frame.width : place.width
    height: framed ? part.frame.height : place.height
    text: part !== null ? part.text : ""
    color: part !== null && part.color.valid ? part.color : defaultColor
    opacity: part !== null ? part.opacity : 1
    font.family: part !== null && part.fontFamily.length > 0 ? part.fontFamily : (bold ? Theme.boldFontFamily : Theme.fontFamily)
    font.bold: bold || (part !== null && part.fontFamily === Theme.boldFontFamily)
    font.pixelSize: part !== null && part.fontSize > 0 ? part.fontSize : defaultSize
    horizontalAlignment: align & 0x0f
    verticalAlignment: align & 0xe0
    maximumLineCount: part !== null && part.lines > 0 ? part.lines : 1000
    wrapMode: part !== null && part.lines === 1 ? Text.NoWrap : Text.WordWrap
    elide: Text.ElideRight
    textFormat: Text.PlainText

    Shimmer {
        anchors.fill: parent
        running: parent.part !== null && parent.part.shimmer && parent.visible
    }
}
