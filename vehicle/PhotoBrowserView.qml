pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Components
import Ironvale.Vehicle
import Ironvale.Core

// The full-screen photo browser: one picture at a time with its caption; a grid
// of thumbnails and arrows when there is more than one; swipe down or Esc to close.
Rectangle {
    id: browser
    required property PhotoBrowser screen
    readonly property var photos: screen ? screen.photos : []
    color: "black"
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: screen.dismissBrowser()
    Keys.onLeftPressed: screen.previous()
    Keys.onRightPressed: screen.next()

    Text {
        anchors.centerIn: parent
        visible: browser.photos.length === 0
        text: browser.screen ? browser.screen.emptyText : ""
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: 20
    }

    // One photo.
    Item {
        id: single
        anchors.fill: parent
        visible: browser.photos.length > 0 && !(browser.screen && browser.screen.showingGrid)
        Image {
            id: photo
            anchors.fill: parent
            anchors.bottomMargin: caption.visible ? caption.height : 0
            source: browser.photos.length > 0 && browser.screen ? browser.photos[Math.min(browser.screen.currentIndex, browser.photos.length - 1)].source : ""
            fillMode: browser.screen && browser.screen.zoomPhotosToFill ? Image.PreserveAspectFit : Image.Pad
            asynchronous: true
        }
        BusyIndicator { anchors.centerIn: parent; running: photo.status === Image.Loading; visible: running }
        Rectangle {
            id: caption
            anchors.bottom: parent.bottom
            width: parent.width
            height: captionText.implicitHeight + 20
            visible: captionText.text.length > 0
            color: "#b0000000"
            Text {
                id: captionText
                anchors.fill: parent
                anchors.margins: 10
                text: browser.photos.length > 0 && browser.screen ? browser.photos[Math.min(browser.screen.currentIndex, browser.photos.length - 1)].caption : ""
                textFormat: Text.PlainText
                color: "white"
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }
        DragHandler {
            id: swipe
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && Math.abs(centroid.position.y - centroid.pressPosition.y) > 80)
                    browser.screen.dismissBrowser()
            }
        }
        RoundButton {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: browser.screen ? browser.screen.displayNavArrows : false
            text: "\u2039"
            Accessible.name: AppContext.tr("Previous photo")
            ToolTip.text: Accessible.name
            ToolTip.visible: hovered
            ToolTip.delay: 600
            onClicked: browser.screen.previous()
        }
        RoundButton {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: browser.screen ? browser.screen.displayNavArrows : false
            text: "\u203a"
            Accessible.name: AppContext.tr("Next photo")
            ToolTip.text: Accessible.name
            ToolTip.visible: hovered
            ToolTip.delay: 600
            onClicked: browser.screen.next()
        }
        RoundButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            visible: browser.screen ? browser.screen.enableGrid : false
            text: "\u25a6"
            Accessible.name: AppContext.tr("All photos")
            ToolTip.text: Accessible.name
            ToolTip.visible: hovered
            ToolTip.delay: 600
            onClicked: browser.screen.showGrid(true)
        }
    }

    // The grid of thumbnails.
    GridView {
        id: thumbnails
        anchors.fill: parent
        anchors.margins: 8
        visible: browser.screen ? browser.screen.showingGrid : false
        model: browser.photos
        cellWidth: Math.max(120, width / Math.max(1, Math.floor(width / 180)))
        cellHeight: cellWidth * 0.65
        delegate: Item {
            id: thumb
            required property int index
            required property var modelData
            width: thumbnails.cellWidth
            height: thumbnails.cellHeight
            Image {
                anchors.fill: parent
                anchors.margins: 4
                source: thumb.modelData.source
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: 360
                sourceSize.height: 240
            }
            TapArea {
                anchors.fill: parent
                role: Accessible.Cell
                name: thumb.modelData.caption
                onActivated: browser.screen.showPhoto(thumb.index)
            }
        }
    }
}
