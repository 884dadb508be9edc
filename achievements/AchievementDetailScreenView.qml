import QtQuick
import QtQuick.Controls
import Ironvale.Components
import Ironvale.Achievements
import Ironvale.Core

// An achievement's detail: its option rows, or the rows of one record's fields.
Item {
    id: view
    required property AchievementDetailScreen screen

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    // The row components go to GroupedListRow's loader, which a component bound
    // to this file (`pragma ComponentBehavior: Bound`) refuses; so this file goes
    // without the pragma, and its delegates reach the view by id.
    // qmllint disable unqualified
    KeyListView {
        id: list
        anchors.fill: parent
        clip: true
        model: view.screen ? view.screen.rows : null
        header: Item { width: list.width; height: view.screen ? view.screen.headerHeight : 10 }
        ScrollBar.vertical: ScrollBar { Accessible.name: AppContext.tr("Scroll") }
        Accessible.name: view.screen ? view.screen.title : ""
        onEntered: function(index) { view.screen.tapRow(index) }

        delegate: GroupedListRow {
            entranceKind: view.screen.rowEntrance
            entranceSource: view.screen
            onSelected: function(index) { view.screen.tapRow(index) }
            cellComponent: view.screen && view.screen.showsRecord ? fieldRow : optionRow
        }
    }
    // qmllint enable unqualified

    Component { id: optionRow; AchievementRowView { } }
    Component { id: fieldRow; AchievementFieldView { } }
}
