import QtQuick
import QtQuick.Controls
import Ironvale.Components

// An achievement's detail: its option rows, or the rows of one record's fields.
Item {
    id: view
    property var screen: null

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? Theme.image(view.screen.backgroundImage) : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: view.screen ? view.screen.rows : null
        header: Item { width: list.width; height: view.screen ? view.screen.headerHeight : 10 }
        ScrollBar.vertical: ScrollBar { }

        delegate: GroupedListRow {
            screen: view.screen
            cellComponent: view.screen && view.screen.isShowlView ? fieldRow : optionRow
        }
    }

    Component { id: optionRow; AchievementRowView { } }
    Component { id: fieldRow; AchievementFieldView { } }
}
