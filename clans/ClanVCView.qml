import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components

// The clan search: the search bar over the list of clans found on the chosen
// region. Rows come from the screen; taps and text go back to it.
Item {
    id: view
    property var screen: null

    Rectangle { anchors.fill: parent; color: Theme.background }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.backgroundImage : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    SearchBar {
        id: searchBar
        objectName: "clanSearchBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        color: "#000000"
        visible: view.screen ? view.screen.hasSearchBar : false
        placeholderText: AppContext.tr("Search")
        cancelTitle: AppContext.tr("Cancel")
        showsCancelButton: active || (view.screen ? view.screen.showsCancelButton : false)
        onTextEdited: function(text) { if (view.screen) view.screen.searchBarTextDidChange(text) }
        onCancelClicked: {
            searchBar.clear()
            if (view.screen) view.screen.searchBarCancelButtonClicked()
        }
        Connections {
            target: view.screen
            function onSearchTextChanged() {
                if (searchBar.text !== view.screen.searchText)
                    searchBar.text = view.screen.searchText
            }
        }
    }

    ListView {
        id: list
        objectName: "clanList"
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }
        clip: true
        model: view.screen ? view.screen.rowCount : 0
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { }

        delegate: Item {
            id: row
            required property int index
            width: list.width
            height: view.screen ? view.screen.rowHeight : 100
            ShowCellView {
                anchors.fill: parent
                cell: view.screen && view.screen.rowsRevision >= 0 ? view.screen.cellForRow(row.index) : null
                onClicked: view.screen.didSelectRow(row.index)
            }
            RowEntrance {
                id: entrance
                target: row
                kind: view.screen ? view.screen.entranceKind : 2
                delay: Math.min(row.index, 10) * 40
            }
            Connections {
                target: view.screen
                function onEntranceRequested() { entrance.start() }
            }
        }

        PullToRefresh {
            flickable: list
            refreshing: view.screen ? view.screen.refreshing : false
            pullText: AppContext.tr("Pull to refresh")
            releaseText: view.screen ? view.screen.refreshTitle : ""
            onRefresh: view.screen.pullToRefresh()
        }
    }
}
