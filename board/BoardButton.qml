import QtQuick
import Ironvale.Components

// A small control of the board in the program's look: a rounded tile with a
// text (and an optional image); `selected` draws it in the accent colour.
Rectangle {
    id: control
    property string text: ""
    property string image: ""
    property bool selected: false
    property real fontSize: 13
    // What a screen reader says and the pointer shows for a symbol ("Remove" for ✕).
    property string spokenName: text
    // A long text takes two lines, smaller if need be, instead of being cut
    // (a button with a width of its own, such as a module's).
    property bool fitText: false
    signal clicked()

    // The picture's room beside the text; the size follows the text alone, so
    // a narrow width never feeds back into what the text needs.
    readonly property real imageRoom: image.length > 0 ? implicitHeight - 10 + row.spacing : 0
    implicitWidth: Math.max(32, imageRoom + label.implicitWidth + 16)
    implicitHeight: 30
    radius: 6
    color: selected ? "#60d9a441" : tap.pressed ? "#40ffffff" : "#26ffffff"
    border.color: selected ? Theme.accent : Theme.separator
    border.width: selected ? 2 : 1
    opacity: enabled ? 1 : 0.4

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Image {
            visible: control.image.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? control.height - 10 : 0
            height: width
            source: control.image.length > 0 ? Theme.image(control.image) : ""
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: control.fitText ? Math.max(0, control.width - 12 - control.imageRoom)
                                   : Math.min(implicitWidth, Math.max(0, control.width - 8 - control.imageRoom))
            height: control.fitText ? control.height - 4 : implicitHeight
            wrapMode: control.fitText ? Text.Wrap : Text.NoWrap
            fontSizeMode: control.fitText ? Text.Fit : Text.FixedSize
            minimumPixelSize: 8
            lineHeight: control.fitText ? 0.85 : 1
            verticalAlignment: Text.AlignVCenter
            visible: text.length > 0
            text: control.text
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: control.fontSize
            elide: control.fitText ? Text.ElideNone : Text.ElideRight
        }
    }
    TapArea {
        id: tap
        anchors.fill: parent
        name: control.spokenName
        toolTip: control.spokenName !== control.text || control.text.length === 0 ? control.spokenName : ""
        Accessible.checkable: true
        Accessible.checked: control.selected
        ringRadius: 6
        onActivated: control.clicked()
    }
}
