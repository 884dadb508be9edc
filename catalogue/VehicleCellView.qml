import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components

// One vehicle of the grid: picture (bundled, or loaded with a placeholder and
// an activity indicator), flag, class icon, tier image, short name and type.
Item {
    id: root
    property var cell
    signal clicked()

    Rectangle {
        anchors.fill: parent
        color: root.cell ? root.cell.backgroundColor : "transparent"
        border.color: "#33fff9b8"
        radius: 4
    }

    Image {
        id: placeholder
        anchors.fill: picture
        fillMode: Image.PreserveAspectFit
        source: root.cell && root.cell.picture.placeholder.length > 0
                ? Theme.image(root.cell.picture.placeholder) : ""
        visible: root.cell && root.cell.picture.placeholder.length > 0 && picture.status !== Image.Ready
        asynchronous: true
    }
    Image {
        id: picture
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: nameLabel.top }
        anchors.margins: 6
        fillMode: Image.PreserveAspectFit
        source: root.cell ? root.cell.picture.source : ""
        asynchronous: true
        cache: true
    }
    BusyIndicator {
        anchors.centerIn: picture
        width: 28; height: 28
        running: root.cell && root.cell.activity && picture.status === Image.Loading
        visible: running
    }

    Image {
        id: flag
        anchors { left: parent.left; top: parent.top; margins: 4 }
        width: 30; height: 20
        fillMode: Image.PreserveAspectFit
        source: root.cell ? root.cell.flag.source : ""
    }
    Image {
        id: classIcon
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: 22; height: 22
        fillMode: Image.PreserveAspectFit
        source: root.cell ? root.cell.classIcon.source : ""
    }
    Image {
        id: tierImage
        anchors { right: parent.right; top: classIcon.bottom; topMargin: 2; rightMargin: 4 }
        width: 22; height: 16
        fillMode: Image.PreserveAspectFit
        source: root.cell ? root.cell.tierImage.source : ""
    }

    Text {
        id: typeLabel
        anchors { left: parent.left; bottom: nameLabel.top; leftMargin: 6 }
        text: root.cell ? root.cell.typeLabel.text : ""
        textFormat: Text.PlainText
        color: "#a9adb4"
        font.pixelSize: 11
    }
    Text {
        id: spareLabel
        anchors { right: parent.right; bottom: nameLabel.top; rightMargin: 6 }
        text: root.cell ? root.cell.spareLabel.text : ""
        textFormat: Text.PlainText
        color: "#a9adb4"
        font.pixelSize: 11
    }
    Text {
        id: nameLabel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        text: root.cell ? root.cell.nameLabel.text : ""
        textFormat: Text.PlainText
        color: root.cell ? root.cell.nameLabel.color : "white"
        font.pixelSize: root.cell && root.cell.nameLabel.fontSize > 0 ? root.cell.nameLabel.fontSize : 24
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        transform: Translate { y: root.cell ? root.cell.shimmerOffset : 0 }
        Shimmer {
            anchors.fill: parent
            running: root.cell ? root.cell.shimmering : false
        }
    }

    TapArea {
        anchors.fill: parent
        role: Accessible.Cell
        tabStop: false
        name: Theme.joined([nameLabel.text, typeLabel.text, spareLabel.text])
        onActivated: root.clicked()
    }
}
