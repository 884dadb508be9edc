pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core

// The view of a search on the chosen region (RegionSearchScreen): the search
// bar over the rows of the latest answer, with pull to refresh and the row
// entrance animation. Rows, texts and heights come from the screen; taps go
// back to it.
Item {
    id: view
    required property RegionSearchScreen screen
    property alias searchBar: bar
    property alias list: list
    // The row entrance: each row starts `entranceStep` ms after the one above,
    // the first `entranceRows` rows so (all of them when negative).
    property int entranceStep: 40
    property int entranceRows: 10

    // Keyboard (the window's Ctrl+F and F5): the search field; pull to refresh.
    function focusSearch() { if (bar.visible) bar.focusField() }
    function refresh() { if (view.screen && !view.screen.refreshing) view.screen.pullToRefresh() }

    Rectangle { anchors.fill: parent; color: Theme.background }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    ListSearchBar {
        id: bar
        objectName: "searchBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        screen: view.screen
    }

    KeyListView {
        id: list
        objectName: "resultList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        model: view.screen ? view.screen.rows : null
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen ? view.screen.title : ""
        onEntered: function(index) { view.screen.tapRow(index) }

        delegate: ShowCellView {
            id: row
            required property int index
            required cell
            width: list.width
            height: view.screen ? view.screen.rowHeight : Theme.rowHeight
            onClicked: view.screen.tapRow(index)
            RowEntrance {
                id: entrance
                target: row
                kind: view.screen ? view.screen.entranceKind : 2
                delay: Math.max(0, view.entranceRows < 0 ? row.index : Math.min(row.index, view.entranceRows)) * view.entranceStep
            }
            Connections {
                target: view.screen
                function onEntranceRequested() { entrance.start() }
            }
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
