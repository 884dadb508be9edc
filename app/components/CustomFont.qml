import QtQuick

// A label in the program's bold face ("GravenCondCBold"). Title and ordinary
// text use the same face; the flag only records which operation set it.
Text {
    id: label
    textFormat: Text.PlainText
    property bool isTitle: false
    property real pointSize: Theme.defaultFontSize

    function setFontWithSize(size) { isTitle = false; pointSize = size }
    function setTitleFontWithSize(size) { isTitle = true; pointSize = size }

    font.family: Theme.boldFontFamily
    font.bold: true
    font.pixelSize: pointSize
    color: Theme.text
    elide: Text.ElideRight
}
