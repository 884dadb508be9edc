import QtQuick
import Ironvale.Core

// The favourite star: filled gold when starred, an outline otherwise.
Rectangle {
    id: star
    property bool starred: false
    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    color: "transparent"
    Text {
        anchors.centerIn: parent
        text: star.starred ? "\u2605" : "\u2606"
        textFormat: Text.PlainText
        color: star.starred ? "#ffd24a" : "#dddddd"
        font.pixelSize: 30
    }
    TapArea {
        anchors.fill: parent
        name: AppContext.tr("Favourite")
        toolTip: name
        Accessible.checkable: true
        Accessible.checked: star.starred
        ringRadius: 22
        onActivated: star.clicked()
    }
}
