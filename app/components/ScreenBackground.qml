import QtQuick
import Ironvale.Core

// Black behind the background picture of the list screens.
Rectangle {
    id: root
    color: Theme.background
    property bool tablet: AppContext.device ? AppContext.device.isTablet : false
    property real imageOpacity: 1.0

    Image {
        anchors.fill: parent
        source: Theme.backgroundImage(root.tablet)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: root.imageOpacity
    }
}
