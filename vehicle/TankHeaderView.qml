import QtQuick
import QtQuick.Controls
import Ironvale.Components
import Ironvale.Core
import Ironvale.Vehicle

// One column's header: name, class text and icon, tier, picture with its
// activity indicator, flag, and the weak-spot marker and button.
Item {
    id: header
    property ProfileColumn column: null
    property int columnNumber: 1
    signal weakspotPressed()

    function remote(img) { return !!img && img.url.toString().length > 0 }
    function source(img) {
        if (!img)
            return ""
        var url = img.url.toString()
        return url.length > 0 ? url : Theme.image(img.name)
    }

    Text {
        id: name
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 6
        height: 26
        text: header.column ? header.column.title.text : ""
        textFormat: Text.PlainText
        CopyArea { anchors.fill: parent; text: header.column ? header.column.title.text : "" }
        opacity: header.column ? header.column.title.opacity : 1
        color: "white"
        font.family: Theme.boldFontFamily
        font.bold: true
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    Item {
        id: pictureBox
        anchors.top: name.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 12, 200)
        height: width * 0.62
        opacity: header.column ? header.column.picture.opacity : 1

        Image {
            id: picture
            anchors.fill: parent
            source: header.source(header.column ? header.column.picture : null)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize: Theme.pictureSize(header.remote(header.column ? header.column.picture : null), 200, 124)
        }
        Image {
            anchors.fill: parent
            source: header.column && header.column.picture.placeholder.length > 0 ? Theme.image(header.column.picture.placeholder) : ""
            fillMode: Image.PreserveAspectFit
            visible: picture.status !== Image.Ready && String(source).length > 0
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: 32; height: 32
            running: header.column !== null && header.column.picture.activity && picture.status === Image.Loading
            visible: running
        }
        Image {
            id: flag
            anchors.left: parent.left
            anchors.top: parent.top
            width: 36; height: 24
            source: header.source(header.column ? header.column.flag : null)
            opacity: header.column ? header.column.flag.opacity : 1
            fillMode: Image.PreserveAspectFit
            sourceSize: Theme.pictureSize(header.remote(header.column ? header.column.flag : null), 36, 24)
        }
        Image {
            anchors.right: parent.right
            anchors.top: parent.top
            width: 30; height: 30
            source: header.column ? Theme.image(header.column.tierImage.name) : ""
            fillMode: Image.PreserveAspectFit
        }
        // The weak-spot marker, and the button that opens the gallery.
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 30; height: 30; radius: 15
            visible: header.column !== null && header.column.vulner.visible
            color: "#66000000"
            border.color: "#e0604f"
            border.width: 3
            Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: "#e0604f" }
            TapArea {
                anchors.fill: parent
                enabled: header.column !== null && header.column.weakspot.enabled
                name: AppContext.tr("Weak spots")
                toolTip: AppContext.tr("Weak spots")
                ringRadius: 15
                onActivated: header.weakspotPressed()
            }
        }
    }

    Row {
        anchors.top: pictureBox.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Image {
            width: 26; height: 26
            source: header.source(header.column ? header.column.classImage : null)
            opacity: header.column ? header.column.classImage.opacity : 1
            fillMode: Image.PreserveAspectFit
            sourceSize: Theme.pictureSize(header.remote(header.column ? header.column.classImage : null), 26, 26)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: header.column ? header.column.type.text : ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
