import QtQuick

// A tap target the keyboard and screen readers reach too: a MouseArea that
// takes the focus with Tab (when `tabStop`), fires on Return, Enter and Space,
// shows the focus ring while it holds the focus, and tells assistive tools its
// role and name. `activated()` fires for a tap, a key and the press action of
// a screen reader alike. A control that shows a symbol or a picture only sets
// `toolTip` (its name, mostly): the pointer resting on it shows the word.
MouseArea {
    id: area
    property string name
    property string description
    property int role: Accessible.Button
    property bool tabStop: true
    property alias ringRadius: ring.radius
    property string toolTip: ""
    signal activated()

    hoverEnabled: toolTip.length > 0
    // A press hides the word until the pointer leaves and comes back.
    property bool tipAllowed: true
    onPressed: tipAllowed = false
    onExited: tipAllowed = true

    activeFocusOnTab: enabled && tabStop
    onClicked: area.fire(false)
    Keys.onReturnPressed: area.fire(true)
    Keys.onEnterPressed: area.fire(true)
    Keys.onSpacePressed: area.fire(true)
    function fire(byKeyboard: bool) {
        Theme.keyboardActivation = byKeyboard
        area.activated()
    }

    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.focusable: tabStop
    Accessible.onPressAction: if (area.enabled) area.fire(true)

    FocusRing { id: ring }

    // Made only while the pointer rests on the control.
    Loader {
        active: area.toolTip.length > 0 && area.containsMouse && area.tipAllowed
        source: "HoverTip.qml"
        onLoaded: {
            const tip = item as HoverTip
            tip.text = area.toolTip
            tip.target = area
        }
    }
}
