pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Players

// The player search: search bar, the accounts found (one row each), pull to
// refresh. Rows and texts come from the screen; taps go back to it.
Item {
    id: view
    required property PlayerSearchScreen screen

    // Keyboard (the window's Ctrl+F and F5): the search field; pull to refresh.
    function focusSearch() { if (searchBar.visible) searchBar.focusField() }
    function refresh() { if (view.screen && !view.screen.refreshing) view.screen.pullToRefresh() }

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    SearchBar {
        id: searchBar
        objectName: "searchBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        color: "#000000"
        visible: view.screen ? view.screen.hasSearchBar : false
        placeholderText: AppContext.tr("Search")
        cancelTitle: AppContext.tr("Cancel")
        showsCancelButton: view.screen ? view.screen.showsCancelButton || engaged : false
        onTextEdited: function(text) { if (view.screen) view.screen.searchEdited(text) }
        onCancelClicked: if (view.screen) view.screen.searchCancelled()
        Component.onCompleted: if (view.screen) text = view.screen.searchText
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
        objectName: "resultList"
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: view.screen ? view.screen.rowCount : 0
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen ? view.screen.title : ""
        onEntered: function(index) { view.screen.tapRow(index) }

        delegate: ShowCellView {
            id: row
            required property int index
            width: list.width
            cell: view.screen ? (view.screen.rowsRevision, view.screen.cellAt(index)) : null
            onClicked: view.screen.tapRow(index)
            RowEntrance {
                id: entrance
                target: row
                kind: view.screen ? view.screen.entranceKind : 2
                delay: row.index * 30
            }
            Connections {
                target: view.screen
                function onEntranceRequested() { entrance.start() }
            }
        }

        Text {
            objectName: "emptyText"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 40 }
            visible: text.length > 0
            text: view.screen ? view.screen.emptyText : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "#ffffff"
            font.family: Theme.boldFontFamily
            font.pixelSize: 22
        }

        PullToRefresh {
            flickable: list
            refreshing: view.screen ? view.screen.refreshing : false
            pullText: view.screen ? view.screen.refreshTitle : ""
            releaseText: view.screen ? view.screen.refreshTitle : ""
            onRefresh: view.screen.pullToRefresh()
        }
    }
}
