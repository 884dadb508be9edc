import QtQuick
import Ironvale.Components

// A picture button of the main menu; dimmed when its screen does not exist.
Item {
    id: picture
    property var button: null
    // What a screen reader says for the picture (its lettering).
    property string name
    signal clicked()
    readonly property bool active: !!button && button.enabled
    height: width * 128 / 560
    opacity: active ? (tap.pressed ? 0.75 : 1) : 0.35
    scale: tap.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }
    Image {
        anchors.fill: parent
        source: picture.button ? Theme.image(picture.button.image) : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
        // Decoded off the window's thread: the menu's first frame does not wait for it.
        asynchronous: true
    }
    TapArea { id: tap; anchors.fill: parent; enabled: picture.active; name: picture.name; ringRadius: 8; onActivated: picture.clicked() }
}
