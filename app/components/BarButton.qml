import QtQuick
import Ironvale.Core

// A navigation bar button: its image, else its title.
Item {
    id: control
    property var button: null
    signal clicked()
    readonly property bool hasImage: !!button && button.image.length > 0
    // What a screen reader says: the title, or the word for a symbol or a picture.
    readonly property string spokenName: {
        if (!button)
            return ""
        var words = { "\u21BB": "Refresh", "\u21A9": "Back", "\u2605": "Favourites", "menu": "Menu" }
        var shown = hasImage ? button.image : button.title
        return words[shown] !== undefined ? AppContext.tr(words[shown]) : shown
    }
    height: Theme.navigationBarHeight
    width: hasImage ? 48 : label.implicitWidth + 24
    enabled: !!button && button.enabled
    opacity: !enabled ? 0.4 : tap.pressed ? 0.5 : 1

    Image {
        anchors.centerIn: parent
        visible: control.hasImage
        width: 24; height: 24
        fillMode: Image.PreserveAspectFit
        source: control.hasImage ? Theme.image(control.button.image) : ""
    }
    Text {
        id: label
        anchors.centerIn: parent
        visible: !control.hasImage
        text: control.button ? control.button.title : ""
        textFormat: Text.PlainText
        color: control.button ? control.button.color : "white"
        font.family: Theme.fontFamily
        font.pixelSize: 17
    }
    TapArea {
        id: tap
        anchors.fill: parent
        name: control.spokenName
        // A picture or a symbol: its word when the pointer rests on it.
        toolTip: control.hasImage || control.spokenName !== label.text ? control.spokenName : ""
        onActivated: control.clicked()
    }
}
