import QtQuick
import QtQuick.Controls
import Ironvale.Core

// The view of a cached grouped list screen (a GroupedListScreen): the search
// bar, the table with its 36-point section headers, pull to refresh and the
// row entrance animation. `cellComponent` draws one row: its root has a
// `cell` property (the row's ShowCell) and a `clicked()` signal; ShowCellView
// is the default.
Item {
    id: view
    required property GroupedListScreen screen
    property Component cellComponent: defaultCell
    readonly property alias list: list
    readonly property alias searchBar: searchBar

    // Keyboard (the window's Ctrl+F and F5): the search field; pull to refresh.
    function focusSearch() { searchBar.focusField() }
    function refresh() { if (view.screen && !view.screen.refreshing) view.screen.pullToRefresh() }

    Component { id: defaultCell; ShowCellView { } }

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    SearchBar {
        id: searchBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        color: "#000000"
        placeholderText: AppContext.tr("Search")
        cancelTitle: AppContext.tr("Cancel")
        onTextEdited: function(text) { if (view.screen) view.screen.updateSearchResultsForSearchController(text) }
        onCancelClicked: {
            searchBar.clear()
            if (view.screen) view.screen.searchCancelled()
        }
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
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }
        clip: true
        model: view.screen ? view.screen.rows : null
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen ? view.screen.title : ""
        onEntered: function(index) { view.screen.tapRow(index) }

        // Qt 6.4's ListView does not build section delegates of a file under
        // `pragma ComponentBehavior: Bound`, so this file goes without it and its
        // delegates reach the view by id (which the linter cannot prove safe).
        // qmllint disable unqualified
        section.property: "section"
        section.criteria: ViewSection.FullString
        section.delegate: Rectangle {
            required property string section
            width: list.width
            height: view.screen ? view.screen.headerHeight : 36
            color: view.screen ? view.screen.headerColor : "black"
            Text {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                verticalAlignment: Text.AlignVCenter
                text: view.screen ? view.screen.sectionTitle(parent.section) : parent.section
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: view.screen ? view.screen.headerTextColor : "cyan"
                font.family: Theme.boldFontFamily
                font.pixelSize: 18
            }
        }

        delegate: GroupedListRow {
            entranceKind: view.screen.rowEntrance
            entranceSource: view.screen
            onSelected: function(index) { view.screen.tapRow(index) }
            cellComponent: view.cellComponent
        }
        // qmllint enable unqualified

        PullToRefresh {
            flickable: list
            refreshing: view.screen ? view.screen.refreshing : false
            pullText: AppContext.tr("Pull to refresh")
            releaseText: view.screen ? view.screen.pullTitle : ""
            onRefresh: view.screen.pullToRefresh()
        }
    }
}
