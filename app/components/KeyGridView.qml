import QtQuick

// A GridView the keyboard drives, as KeyListView does a list: Tab reaches it,
// the arrows move its current cell (drawn with the focus ring while it has the
// focus), Return and Enter report the cell as entered(index). Screen readers
// see a table; the view using it gives it its name (Accessible.name).
GridView {
    id: grid
    signal entered(int index)

    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: true
    // Qt 6.4 builds no highlight bound to its file (`pragma ComponentBehavior:
    // Bound`), so this file goes without the pragma and the ring reaches the grid by id.
    // qmllint disable unqualified
    highlight: FocusRing { fills: false; shown: grid.activeFocus; width: grid.cellWidth; height: grid.cellHeight }
    // qmllint enable unqualified
    // Coming in with Tab after the cells were replaced: the first cell.
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
    Keys.onReturnPressed: if (currentIndex >= 0) grid.entered(currentIndex)
    Keys.onEnterPressed: if (currentIndex >= 0) grid.entered(currentIndex)
    Accessible.role: Accessible.Table
}
