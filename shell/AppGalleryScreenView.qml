pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Shell

// The more-apps gallery: one 116-point row per program (icon, its corners
// rounded by the screen, name, seller, five stars), pull to refresh, and the store page of
// a chosen program over the list, in the in-app browser's view.
Item {
    id: root
    required property AppGalleryScreen screen

    // Keyboard (the window's F5 and Ctrl+R): pull to refresh.
    function refresh() { if (!root.screen.indicatorsOn) root.screen.refresh() }
    // The window's Esc: an open store page goes back to the list, one page,
    // rather than the whole gallery closing.
    function closeMenu(): bool {
        if (!root.screen.storePage)
            return false
        root.screen.storePageDone()
        return true
    }

    ScreenBackground { anchors.fill: parent; screen: root.screen }

    KeyListView {
        id: list
        anchors.fill: parent
        visible: !root.screen.storePage
        clip: true
        model: root.screen.rows
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: AppContext.tr("Scroll")
            contentItem: Rectangle { implicitWidth: 4; radius: 2; color: "white"; opacity: 0.7 }
        }
        Accessible.name: root.screen.title
        onEntered: function(index) { root.screen.tapRow(index) }

        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string seller
            required property string icon
            required property bool iconLoading
            required property var stars
            width: list.width
            height: root.screen.rowHeight

            Rectangle {
                anchors.fill: parent
                color: "white"
                opacity: 0.2
                visible: tap.pressed || root.screen.selectedRow === row.index
            }

            Item {
                id: logo
                x: 12
                width: 92; height: 92
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: "#1b1e23"
                    border.color: Theme.separator
                    visible: logoImage.status !== Image.Ready
                }
                Image {
                    id: logoImage
                    anchors.fill: parent
                    source: row.icon
                    fillMode: Image.PreserveAspectCrop
                    visible: status === Image.Ready
                }
                Spinner {
                    anchors.centerIn: parent
                    width: 28; height: 28
                    running: row.iconLoading
                    visible: running
                }
            }

            Column {
                anchors.left: logo.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    width: parent.width
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.boldFontFamily
                    font.pixelSize: 20
                }
                Text {
                    width: parent.width
                    text: row.seller
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
                Row {
                    spacing: 3
                    Repeater {
                        model: row.stars
                        Image {
                            required property bool modelData
                            width: 18; height: 18
                            source: Theme.image("star.png")
                            opacity: modelData ? 1.0 : 0.22
                        }
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 116
                height: 1
                color: Theme.separator
            }

            TapArea {
                id: tap
                anchors.fill: parent
                role: Accessible.ListItem
                tabStop: false
                name: Theme.joined([row.name, row.seller])
                onActivated: root.screen.tapRow(row.index)
            }
        }

        PullToRefresh {
            flickable: list
            refreshing: root.screen.indicatorsOn
            pullText: root.screen.pullTitle
            releaseText: root.screen.pullTitle
            onRefresh: root.screen.refresh()
        }
    }

    Text {
        anchors.centerIn: parent
        visible: !root.screen.storePage && root.screen.rowCount === 0 && !root.screen.indicatorsOn
        text: AppContext.tr("No programs found")
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }

    // The store page, in the browser's own view.
    Loader {
        id: storePage
        anchors.fill: parent
    }
    Connections {
        target: root.screen
        function onStorePageChanged() {
            if (root.screen.storePage)
                storePage.setSource("qrc:/qt/qml/Ironvale/Shell/BrowserScreenView.qml",
                                    { screen: root.screen.storePage })
            else
                storePage.source = ""
        }
    }
}
