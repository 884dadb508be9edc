import QtQuick
import Qt5Compat.GraphicalEffects

// One image of a ShowCell: a bundled picture or an address with a placeholder.
Item {
    id: cellImage
    property var part: null
    readonly property bool tinted: !!part && part.isTemplate
    readonly property string placeholderSource: !!part && part.placeholder.length > 0 ? Theme.image(part.placeholder) : ""
    readonly property bool remote: !!part && part.url.toString().length > 0
    readonly property string mainSource: part === null ? "" : part.url.toString().length > 0 ? part.url.toString() : Theme.image(part.name)
    opacity: !!part ? part.opacity : 1
    Image {
        id: picture
        anchors.fill: parent
        source: cellImage.mainSource
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        sourceSize: Theme.pictureSize(cellImage.remote, cellImage.width, cellImage.height)
        visible: !(!!cellImage.part && cellImage.part.isTemplate)
    }
    Image {
        anchors.fill: parent
        source: cellImage.placeholderSource
        fillMode: Image.PreserveAspectFit
        visible: picture.status !== Image.Ready && String(source).length > 0
    }
    ColorOverlay {
        anchors.fill: parent
        source: picture
        visible: !!cellImage.part && cellImage.part.isTemplate
        color: !!cellImage.part && cellImage.part.tint.valid ? cellImage.part.tint : "white"
    }
    Spinner {
        anchors.centerIn: parent
        width: 24; height: 24
        running: !!cellImage.part && cellImage.part.activity && picture.status === Image.Loading
        visible: running
    }
}
