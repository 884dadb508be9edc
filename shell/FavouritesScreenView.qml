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

    function openRow(position: int) { view.screen.openRow(position) }

    Rectangle { anchors.fill: parent; color: Theme.background }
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
        color: Theme.rowDetailText
        font.pixelSize: Theme.defaultFontSize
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
            required property int index
            required property bool header
            required property string section
            required property int entry
            required property string title
            required property string detail
            required property bool openable
            width: list.width
            height: row.header ? 36 : 64

            Rectangle {
                anchors.fill: parent
                visible: row.header
                color: Theme.sectionHeaderBackground
                Text {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: row.section
                    textFormat: Text.PlainText
                    color: Theme.sectionHeaderText
                    font.family: Theme.boldFontFamily
                    font.pixelSize: 18
                }
            }
            Rectangle {
                objectName: row.header ? "" : "favouriteRow" + row.entry
                anchors.fill: parent
                visible: !row.header
                color: row.index % 2 ? Theme.rowTintAlternate : Theme.rowTint
                opacity: row.openable ? 1 : 0.5
                TapArea {
                    anchors.fill: parent
                    enabled: !row.header && row.openable
                    role: Accessible.ListItem
                    tabStop: false
                    name: row.header ? "" : Theme.joined([row.title, row.detail])
                    onActivated: view.screen.open(row.entry)
                }
                Column {
                    anchors { left: parent.left; leftMargin: 16; right: star.left; verticalCenter: parent.verticalCenter }
                    Text {
                        width: parent.width
                        text: row.header ? "" : row.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 21
                    }
                    Text {
                        width: parent.width
                        text: row.header ? "" : row.detail
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.rowDetailText
                        font.pixelSize: 14
                    }
                }
                StarButton {
                    id: star
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    starred: true
                    onClicked: view.screen.unstar(row.entry)
                }
            }
        }
    }
}
