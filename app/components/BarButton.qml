import QtQuick

// A navigation bar button: its image, else its title.
Item {
    id: control
    property var button: null
    signal clicked()
    readonly property bool hasImage: !!button && button.image.length > 0
    height: Theme.navigationBarHeight
    width: hasImage ? 48 : label.implicitWidth + 24
    enabled: !!button && button.enabled
    opacity: !enabled ? 0.4 : tap.pressed ? 0.5 : 1

    Image {
        anchors.centerIn: parent
        visible: control.hasImage
        width: 24; height: 24
        sourceSize.width: 48
        sourceSize.height: 48
        fillMode: Image.PreserveAspectFit
        source: control.hasImage ? Theme.image(control.button.image) : ""
    }
    Text {
        id: label
        anchors.centerIn: parent
        visible: !control.hasImage
        text: control.button ? control.button.title : ""
        color: control.button ? control.button.color : "white"
        font.family: Theme.fontFamily
        font.pixelSize: 17
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: control.clicked() }
}
