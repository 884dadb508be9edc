import QtQuick

// The keyboard focus ring: an accent-coloured outline drawn over the item it
// fills while `shown` (usually the item's activeFocus). As the highlight of a
// grid or list, `fills` is false and the view places it.
Rectangle {
    property bool shown: parent ? parent.activeFocus : false
    property bool fills: true
    anchors.fill: fills ? parent : undefined
    anchors.margins: 1
    visible: shown
    color: "transparent"
    radius: 4
    border.width: 2
    border.color: Theme.accent
    z: 100
}
