pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Players

// A player's profile: the STATS / TANKS / MEDALS control above the search bar
// and the list of the chosen view, with cyan section headers on black.
Item {
    id: view
    required property PlayerProfileScreen screen

    // Keyboard (the window's Ctrl+F, F5 and Ctrl+R; Enter on the list).
    function focusSearch() { if (searchBar.visible) searchBar.focusField() }
    function refresh() { if (view.screen) view.screen.retry() }
    function openRow(position: int) { if (view.screen) view.screen.list.tap(position) }

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    PlayerSegmentedControl {
        id: segments
        objectName: "segmentedControl"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 46
        titles: view.screen ? view.screen.segmentTitles : []
        current: view.screen ? view.screen.selectedSegmentIndex : 0
        onPicked: function(index) { view.screen.segmentValueChange(index) }
    }

    // Beside the profile: the star, what changed since last time (or the time
    // of stored data), and the history and breakdown screens.
    SideStrip {
        id: strip
        objectName: "profileStrip"
        anchors { left: parent.left; right: parent.right; top: segments.bottom }
        starred: view.screen ? view.screen.record.favourite : false
        text: !view.screen ? "" : view.screen.record.refreshNote.length > 0 ? view.screen.record.refreshNote : view.screen.record.sinceText
        note: view.screen ? view.screen.record.offlineText : ""
        buttons: [AppContext.tr("History"), AppContext.tr("Vehicles")]
        onStarClicked: view.screen.record.toggleFavourite()
        onButtonClicked: function(index) {
            if (index === 0)
                view.screen.openHistory()
            else
                view.screen.openBreakdown()
        }
        TapArea {
            // The offline note retries the requests.
            anchors { left: parent.left; leftMargin: 52; right: parent.right; rightMargin: 160; top: parent.top; bottom: parent.bottom }
            enabled: view.screen ? view.screen.record.offlineText.length > 0 : false
            visible: enabled
            name: view.screen ? view.screen.record.offlineText : ""
            onActivated: view.screen.retry()
        }
    }

    SearchBar {
        id: searchBar
        objectName: "searchBar"
        anchors { left: parent.left; right: parent.right; top: strip.bottom }
        color: "#000000"
        visible: view.screen ? view.screen.hasSearchBar : false
        placeholderText: AppContext.tr("Search")
        cancelTitle: AppContext.tr("Cancel")
        onTextEdited: function(text) { if (view.screen) view.screen.searchEdited(text) }
        onCancelClicked: if (view.screen) view.screen.searchCancelled()
        Connections {
            target: view.screen
            function onSearchTextChanged() {
                if (searchBar.text !== view.screen.searchText)
                    searchBar.text = view.screen.searchText
            }
        }
    }

    KeyListView {
        id: list
        objectName: "profileList"
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }
        clip: true
        model: view.screen ? view.screen.list : null
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen ? view.screen.title : ""
        onEntered: function(index) { view.openRow(index) }

        // A section's title line or one of its entries.
        delegate: Item {
            id: item
            required property int index
            required property bool header
            required property string section
            required property var cell
            required property bool selectable
            width: list.width
            height: header ? 36 : (view.screen ? view.screen.list.rowHeight : Theme.rowHeight)

            Rectangle {
                anchors.fill: parent
                visible: item.header
                color: Theme.background
                Text {
                    anchors { left: parent.left; right: parent.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: item.header ? item.section : ""
                    textFormat: Text.PlainText
                    color: "#00ffff"
                    elide: Text.ElideRight
                    font.family: Theme.boldFontFamily
                    font.pixelSize: Theme.defaultFontSize
                }
            }
            ShowCellView {
                id: row
                anchors.fill: parent
                visible: !item.header
                cell: item.header ? null : item.cell
                enabled: item.selectable
                onClicked: view.screen.list.tap(item.index)
            }
            RowEntrance {
                id: entrance
                target: item
                kind: view.screen ? view.screen.entranceKind : 2
                // A line being released after a reset has the index -1.
                delay: Math.max(0, Math.min(item.index, 12)) * 25
            }
            Connections {
                target: view.screen
                function onEntranceRequested() { entrance.start() }
            }
        }
    }
}
