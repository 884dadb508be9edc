import QtQuick

// A ListView the keyboard drives: Tab reaches it, the arrows move its current
// row (drawn with the focus ring while it has the focus), Return and Enter
// report the row as entered(index). Screen readers see a list; the view using
// it gives the list its name (Accessible.name).
ListView {
    id: list
    signal entered(int index)

    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: true
    highlightMoveDuration: 120
    // Qt 6.4 builds no highlight bound to its file (`pragma ComponentBehavior:
    // Bound`), so this file goes without the pragma and the ring reaches the list by id.
    // qmllint disable unqualified
    highlight: FocusRing { fills: false; shown: list.activeFocus; z: 10 }
    // qmllint enable unqualified
    // Coming in with Tab after the rows were replaced: the first row.
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
    Keys.onReturnPressed: if (currentIndex >= 0) list.entered(currentIndex)
    Keys.onEnterPressed: if (currentIndex >= 0) list.entered(currentIndex)
    Accessible.role: Accessible.List
}
