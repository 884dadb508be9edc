import QtQuick
import Ironvale.Components

// A "compare" control of the profile, drawn like the MODULS/INFO control next
// to it: the light yellow bold title in a light yellow frame, filled while
// pressed.
Rectangle {
    id: control
    property string text: ""
    property var normalLabel: null
    property var selectedLabel: null
    signal clicked()

    readonly property color tint: normalLabel ? normalLabel.color : "#fff9b8"
    implicitWidth: Math.max(64, title.implicitWidth + 20)
    implicitHeight: 32
    radius: 6
    color: tap.pressed ? tint : "transparent"
    border.color: tint
    border.width: 1
    opacity: enabled ? 1 : 0.4

    Text {
        id: title
        anchors.centerIn: parent
        text: control.text
        textFormat: Text.PlainText
        font.family: control.normalLabel ? control.normalLabel.fontFamily : "GravenCondCBold"
        font.bold: true
        font.pixelSize: 14
        color: tap.pressed ? (control.selectedLabel ? control.selectedLabel.color : "black") : control.tint
    }
    TapArea {
        id: tap
        anchors.fill: parent
        name: control.text
        ringRadius: 6
        onActivated: control.clicked()
    }
}
