import QtQuick

// A tap target the keyboard and screen readers reach too: a MouseArea that
// takes the focus with Tab (when `tabStop`), fires on Return, Enter and Space,
// shows the focus ring while it holds the focus, and tells assistive tools its
// role and name. `activated()` fires for a tap, a key and the press action of
// a screen reader alike.
MouseArea {
    id: area
    property string name
    property string description
    property int role: Accessible.Button
    property bool tabStop: true
    property alias ringRadius: ring.radius
    signal activated()

    activeFocusOnTab: enabled && tabStop
    onClicked: area.activated()
    Keys.onReturnPressed: area.activated()
    Keys.onEnterPressed: area.activated()
    Keys.onSpacePressed: area.activated()

    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.focusable: tabStop
    Accessible.onPressAction: if (area.enabled) area.activated()

    FocusRing { id: ring }
}
