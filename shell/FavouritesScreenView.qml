pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Shell

// The starred players, clans and vehicles under their section headers; a row
// opens its screen, its star takes it off the list.
Item {
    id: view
    required property FavouritesScreen screen

    function openRow(position: int) {
        var entry = view.screen.rows[position]
        if (entry && !entry.header && entry.enabled)
            view.screen.open(entry.index)
    }

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Text {
        objectName: "emptyText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
        visible: list.count === 0
        text: view.screen.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: "#bbbbbb"
        font.pixelSize: 18
    }

    KeyListView {
        id: list
        objectName: "favouritesList"
        anchors.fill: parent
        clip: true
        model: view.screen.rows
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen.title
        onEntered: function(index) { view.openRow(index) }

        delegate: Item {
            id: row
            required property var modelData
            required property int index
            width: list.width
            height: row.modelData.header ? 36 : 64

            Rectangle {
                anchors.fill: parent
                visible: row.modelData.header
                color: "#000000"
                Text {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: row.modelData.title
                    textFormat: Text.PlainText
                    color: "#00ffff"
                    font.family: Theme.boldFontFamily
                    font.pixelSize: 18
                }
            }
            Rectangle {
                objectName: row.modelData.header ? "" : "favouriteRow" + row.modelData.index
                anchors.fill: parent
                visible: !row.modelData.header
                color: row.index % 2 ? "#cc1a1a1a" : "#cc262626"
                opacity: row.modelData.enabled ? 1 : 0.5
                TapArea {
                    anchors.fill: parent
                    enabled: !row.modelData.header && row.modelData.enabled
                    role: Accessible.ListItem
                    tabStop: false
                    name: row.modelData.header ? "" : Theme.joined([row.modelData.title, row.modelData.detail])
                    onActivated: view.screen.open(row.modelData.index)
                }
                Column {
                    anchors { left: parent.left; leftMargin: 16; right: star.left; verticalCenter: parent.verticalCenter }
                    Text {
                        width: parent.width
                        text: row.modelData.header ? "" : row.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "#ffffff"
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 21
                    }
                    Text {
                        width: parent.width
                        text: row.modelData.header ? "" : row.modelData.detail
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "#bbbbbb"
                        font.pixelSize: 14
                    }
                }
                StarButton {
                    id: star
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    starred: true
                    onClicked: view.screen.unstar(row.modelData.index)
                }
            }
        }
    }
}
