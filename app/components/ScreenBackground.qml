import QtQuick
import Ironvale.Core

// Black behind the screen's background picture (`Screen.background`).
Rectangle {
    id: root
    color: Theme.background
    property Screen screen: null
    property real imageOpacity: 1.0

    Image {
        anchors.fill: parent
        source: root.screen ? root.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: root.imageOpacity
    }
}
