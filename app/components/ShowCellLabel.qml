import QtQuick

// One label of a ShowCell: its own frame, else the place the cell gives it.
Text {
    property var part: null
    property rect place
    property real defaultSize: 17
    property color defaultColor: Theme.text
    property int defaultAlignment: Qt.AlignLeft | Qt.AlignVCenter
    property bool bold: false
    readonly property bool framed: !!part && part.frame.width > 0
    readonly property int align: !!part && part.alignment !== 0 ? part.alignment : defaultAlignment

    visible: !!part && part.visible && part.text.length > 0
    x: framed ? part.frame.x : place.x
    y: framed ? part.frame.y : place.y
    width: framed ? part.frame.width : place.width
    height: framed ? part.frame.height : place.height
    text: !!part ? part.text : ""
    color: !!part && part.color.valid ? part.color : defaultColor
    opacity: !!part ? part.opacity : 1
    font.family: !!part && part.fontFamily.length > 0 ? part.fontFamily : (bold ? Theme.boldFontFamily : Theme.fontFamily)
    font.bold: bold || (!!part && part.fontFamily === Theme.boldFontFamily)
    font.pixelSize: !!part && part.fontSize > 0 ? part.fontSize : defaultSize
    horizontalAlignment: align & 0x0f
    verticalAlignment: align & 0xe0
    maximumLineCount: !!part && part.lines > 0 ? part.lines : 1000
    wrapMode: !!part && part.lines === 1 ? Text.NoWrap : Text.WordWrap
    elide: Text.ElideRight
    textFormat: Text.PlainText

    Shimmer {
        anchors.fill: parent
        running: !!parent.part && parent.part.shimmer && parent.visible
    }
}
