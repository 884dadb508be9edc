import QtQuick
import Ironvale.Core

// The search bar of a list screen (ListScreen): shows the screen's text and
// Cancel button, forwards every edit (searchEdited) and Cancel
// (searchCancelled) to it.
SearchBar {
    id: bar
    required property ListScreen screen

    color: "#000000"
    visible: screen ? screen.hasSearchBar : false
    height: visible ? implicitHeight : 0
    placeholderText: AppContext.tr("Search")
    cancelTitle: AppContext.tr("Cancel")
    showsCancelButton: engaged || (screen ? screen.showsCancelButton : false)
    onTextEdited: function(text) { if (bar.screen) bar.screen.searchEdited(text) }
    onCancelClicked: {
        bar.clear()
        if (bar.screen) bar.screen.searchCancelled()
    }
    Component.onCompleted: if (screen) text = screen.searchText
    Connections {
        target: bar.screen
        function onSearchTextChanged() {
            if (bar.text !== bar.screen.searchText)
                bar.text = bar.screen.searchText
        }
    }
}
