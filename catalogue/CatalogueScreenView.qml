pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Catalogue

// The catalogue: search bar, the Filter / Option / Sort drop-down and the grid
// of vehicles. Everything it shows comes from the screen's parts (loading,
// filter, search, grid, pick); taps and text go back to them.
Item {
    id: view
    required property CatalogueScreen screen
    readonly property alias grid: grid

    // Keyboard (the window's Ctrl+F): the search field.
    function focusSearch() { searchBar.focusField() }
    // Keyboard (the window's Esc): an open filter column closes first.
    function closeMenu(): bool {
        if (!view.screen || view.screen.filter.openColumn < 0)
            return false
        view.screen.filter.closeAllColumns()
        return true
    }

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
        onTextEdited: function(text) { if (view.screen) view.screen.search.searchTextDidChange(text) }
        onCancelClicked: {
            searchBar.clear()
            if (view.screen) view.screen.search.searchCancelled()
        }
        onActiveChanged: if (active && view.screen) view.screen.search.searchBarTextDidBeginEditing()
        Component.onCompleted: if (view.screen) text = view.screen.search.searchText
        Connections {
            target: view.screen ? view.screen.search : null
            function onSearchTextChanged() {
                if (searchBar.text !== view.screen.search.searchText)
                    searchBar.text = view.screen.search.searchText
            }
        }
    }

    FilterDropDownHeader {
        id: menuHeader
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom }
        filter: view.screen ? view.screen.filter : null
    }

    KeyGridView {
        id: grid
        objectName: "hullbookGrid"
        anchors { left: parent.left; right: parent.right; top: menuHeader.bottom; bottom: parent.bottom }
        clip: true
        model: view.screen ? view.screen.grid : null
        readonly property real itemWidth: view.screen ? view.screen.itemWidth : 100
        readonly property real itemHeight: view.screen ? view.screen.itemHeight : 84
        readonly property int columns: Math.max(1, Math.floor(width / (itemWidth + 10)))
        cellWidth: Math.floor(width / columns)
        cellHeight: itemHeight + 10
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: AppContext.tr("Hullbook")
        onEntered: function(index) { view.screen.pick.didSelectItem(index) }

        delegate: Item {
            required property var cell
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            VehicleCellView {
                anchors.centerIn: parent
                width: grid.itemWidth
                height: grid.itemHeight
                cell: parent.cell
                onClicked: view.screen.pick.didSelectItem(parent.index)
            }
        }

        PullToRefresh {
            flickable: grid
            refreshing: view.screen ? view.screen.loading.refreshing : false
            pullText: AppContext.tr("Pull to refresh")
            releaseText: AppContext.tr("Release to refresh")
            onRefresh: view.screen.loading.reloadCollectionView()
        }
    }

    // A first opening that failed: why, and a way to try again (no alert).
    Column {
        id: emptyState
        objectName: "emptyState"
        anchors { left: parent.left; right: parent.right; verticalCenter: grid.verticalCenter; margins: Theme.margin * 2 }
        spacing: Theme.margin
        visible: view.screen ? view.screen.loading.loadError.length > 0 && view.screen.grid.count === 0 : false
        Text {
            width: parent.width
            text: AppContext.tr("The vehicle list could not be loaded.")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.boldFontFamily
            font.pixelSize: Theme.defaultFontSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "emptyStateReason"
            width: parent.width
            text: view.screen ? view.screen.loading.loadError : ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: retryLabel.implicitWidth + Theme.margin * 3
            height: Theme.rowHeight
            radius: 6
            color: retryArea.pressed ? Theme.accentDark : "transparent"
            border.color: Theme.accent
            border.width: 1
            Text {
                id: retryLabel
                anchors.centerIn: parent
                text: AppContext.tr("Try again")
                textFormat: Text.PlainText
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.defaultFontSize
            }
            MouseArea {
                id: retryArea
                anchors.fill: parent
                onClicked: view.screen.loading.retry()
            }
        }
    }

    // A download that failed over a catalogue shown: it stays, and this says so.
    Rectangle {
        id: failureBanner
        objectName: "failureBanner"
        anchors { left: grid.left; right: grid.right; top: grid.top }
        height: bannerText.implicitHeight + Theme.margin * 2
        visible: view.screen ? view.screen.loading.loadError.length > 0 && view.screen.grid.count > 0 : false
        color: "#e6202226"
        Column {
            id: bannerText
            anchors { left: parent.left; right: bannerRetry.left; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            Text {
                width: parent.width
                text: AppContext.tr("The vehicle list could not be loaded.")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.boldFontFamily
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "failureBannerReason"
                width: parent.width
                text: view.screen ? view.screen.loading.loadError : ""
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
        }
        Text {
            id: bannerRetry
            objectName: "failureBannerRetry"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
            text: AppContext.tr("Try again")
            textFormat: Text.PlainText
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.defaultFontSize
            MouseArea {
                anchors.fill: parent
                anchors.margins: -Theme.margin
                onClicked: view.screen.loading.retry()
            }
        }
    }

    FilterDropDown {
        anchors { left: parent.left; right: parent.right; top: menuHeader.bottom; bottom: parent.bottom }
        filter: view.screen ? view.screen.filter : null
    }
}
