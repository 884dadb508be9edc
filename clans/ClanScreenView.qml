pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Clans

// One clan: the search bar over its sections (emblem, state, description,
// creator, leader, member count, members). Each section's first row carries
// the section's header.
Item {
    id: view
    required property ClanScreen screen

    // Keyboard (the window's Ctrl+F, F5 and Ctrl+R; Enter on the list).
    function focusSearch() { if (searchBar.visible) searchBar.focusField() }
    function refresh() { if (view.screen) view.screen.refresh() }
    function openRow(position: int) {
        if (!view.screen)
            return
        var section = view.screen.sectionOfFlatRow(position)
        var row = view.screen.rowOfFlatRow(position)
        if (section >= 0 && view.screen.isRowSelectable(section, row))
            view.screen.tapRowAt(section, row)
    }

    Rectangle { anchors.fill: parent; color: Theme.background }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    // Beside the details: the star and the time of a stored copy.
    SideStrip {
        id: strip
        objectName: "clanStrip"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        starred: view.screen ? view.screen.favourite : false
        note: view.screen ? view.screen.offlineText : ""
        onStarClicked: view.screen.toggleFavourite()
    }

    ListSearchBar {
        id: searchBar
        objectName: "memberSearchBar"
        anchors { left: parent.left; right: parent.right; top: strip.bottom }
        screen: view.screen
    }

    KeyListView {
        id: list
        objectName: "clanDetailsList"
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }
        clip: true
        model: view.screen ? view.screen.rows : null
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen ? view.screen.title : ""
        onEntered: function(index) { view.openRow(index) }

        delegate: Column {
            id: row
            required property int index
            required property string section
            required property int sectionIndex
            required property int rowInSection
            required property bool emblem
            required property showCell cell
            width: list.width

            // The section's header: black, cyan text.
            Rectangle {
                visible: row.rowInSection === 0
                width: row.width
                height: visible ? 30 : 0
                color: Theme.sectionHeaderBackground
                Text {
                    anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    text: row.section
                    textFormat: Text.PlainText
                    color: Theme.sectionHeaderText
                    font.family: Theme.boldFontFamily
                    font.pixelSize: 17
                }
            }
            Item {
                id: body
                width: row.width
                height: row.cell.height
                ShowCellView {
                    anchors.fill: parent
                    visible: !row.emblem
                    cell: row.emblem ? null : row.cell
                    onClicked: view.screen.tapRowAt(row.sectionIndex, row.rowInSection)
                }
                // The emblem row: the large picture in the middle.
                ShowCellImage {
                    visible: row.emblem
                    part: row.emblem ? row.cell.icon2 : null
                    anchors.centerIn: parent
                    width: Math.min(parent.height - 10, 195)
                    height: width
                }
                RowEntrance {
                    id: entrance
                    target: body
                    kind: view.screen ? view.screen.entranceKind : 5
                    delay: Math.max(0, Math.min(row.index, 10)) * 40
                }
                Connections {
                    target: view.screen
                    function onEntranceRequested() { entrance.start() }
                }
            }
        }
    }
}
