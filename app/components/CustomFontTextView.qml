import QtQuick

// A text block in the program's regular face ("GravenCondC").
Text {
    id: view
    textFormat: Text.PlainText
    property bool isTitle: false
    property real pointSize: Theme.defaultFontSize

    function setFontWithSize(size) { isTitle = false; pointSize = size }
    function setTitleFontWithSize(size) { isTitle = true; pointSize = size }

    font.family: Theme.fontFamily
    font.pixelSize: pointSize
    color: Theme.text
    wrapMode: Text.WordWrap
}
