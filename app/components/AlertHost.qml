pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Ironvale.Core

// Shows the first queued alert: title, message and its buttons (side by side
// when there are two, stacked otherwise). An alert without buttons closes
// when tapped outside. Buttons call press(index).
//
// The keyboard: an alert takes the focus on its default button, Tab and
// Shift+Tab go round its own buttons only, Enter presses the focused one (the
// window's Esc presses the cancel one), and nothing behind it takes keys. When
// the last alert goes, the focus returns where it was.
FocusScope {
    id: host
    anchors.fill: parent
    readonly property var alerts: AppContext.alerts
    readonly property bool shown: alerts ? alerts.showing : false
    readonly property var buttons: alerts ? alerts.buttonTitles : []
    readonly property bool actionSheet: alerts ? alerts.style === 1 : false
    readonly property bool sideBySide: buttons.length === 2 && !actionSheet
    readonly property color tint: alerts && alerts.tint.valid ? alerts.tint : Theme.accent
    visible: shown

    property Item returnFocus: null
    onShownChanged: {
        if (shown) {
            var current = Window.activeFocusItem
            returnFocus = current && !host.holds(current) ? current : null
        } else {
            var back = returnFocus
            returnFocus = null
            if (back)
                back.forceActiveFocus()
        }
    }
    // A new alert (or the first) on screen: its default button takes the focus.
    Connections {
        target: host.alerts
        function onChanged() { if (host.shown) focusLater.restart() }
    }
    Component.onCompleted: if (shown) focusLater.restart()
    Timer { id: focusLater; interval: 0; onTriggered: host.focusDefault() }

    function holds(item: Item): bool {
        for (var i = item; i; i = i.parent) {
            if (i === host)
                return true
        }
        return false
    }
    // The tap area of button `index`, in whichever arrangement shows.
    function button(index: int): Item {
        return host.findNamed(box, "alertButton" + index)
    }
    function findNamed(item: Item, name: string): Item {
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = host.findNamed(children[i], name)
            if (found)
                return found
        }
        return null
    }
    function focusDefault() {
        if (!host.shown)
            return
        var target = host.button(host.alerts.defaultButton)
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason)
        else
            host.forceActiveFocus()
    }
    function moveFocus(from: int, step: int) {
        var count = host.buttons.length
        if (count === 0)
            return
        var target = host.button(((from + step) % count + count) % count)
        if (target)
            target.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    // Keys the alert's buttons leave unused stop here.
    Keys.onPressed: function(event) { event.accepted = true }

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
        MouseArea {
            anchors.fill: parent
            onClicked: if (host.buttons.length === 0) host.alerts.dismissCurrent()
        }
    }

    Rectangle {
        id: box
        // An alert sits in the middle; an action sheet at the bottom, wider.
        width: host.actionSheet ? Math.min(440, host.width - 16) : Math.min(300, host.width - 48)
        height: content.height
        x: (host.width - width) / 2
        y: host.actionSheet ? host.height - height - 12 : (host.height - height) / 2
        radius: 14
        color: "#ee23262b"
        border.color: "#3a3f47"
        border.width: 1
        scale: host.shown ? 1 : 1.1
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }

        Column {
            id: content
            width: parent.width

            Item { width: 1; height: 18 }
            Text {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: text.length > 0
                textFormat: Text.PlainText
                text: host.alerts ? host.alerts.title : ""
                color: Theme.text
                font.family: Theme.boldFontFamily
                font.bold: true
                font.pixelSize: 19
            }
            Item { width: 1; height: 6 }
            Text {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: text.length > 0
                textFormat: Text.PlainText
                text: host.alerts ? host.alerts.message : ""
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            Item { width: 1; height: 18 }

            // Two buttons side by side.
            Rectangle { visible: host.buttons.length > 0; width: parent.width; height: 1; color: "#3a3f47" }
            Row {
                visible: host.buttons.length === 2 && !host.actionSheet
                width: parent.width
                height: visible ? 46 : 0
                Repeater {
                    model: host.sideBySide ? host.buttons : []
                    delegate: Item {
                        id: sideButton
                        required property int index
                        required property string modelData
                        width: content.width / 2
                        height: 46
                        Rectangle {
                            anchors.fill: parent
                            color: tap.pressed ? "#33ffffff" : "transparent"
                            radius: 0
                        }
                        Rectangle {
                            visible: sideButton.index === 1
                            width: 1; height: parent.height; color: "#3a3f47"
                        }
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 12
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: sideButton.modelData
                            textFormat: Text.PlainText
                            color: host.tint
                            font.family: Theme.boldFontFamily
                            font.bold: sideButton.index === host.alerts.defaultButton
                            font.pixelSize: 17
                        }
                        TapArea {
                            id: tap
                            objectName: "alertButton" + sideButton.index
                            anchors.fill: parent
                            name: sideButton.modelData
                            onActivated: host.alerts.press(sideButton.index)
                            Keys.onTabPressed: host.moveFocus(sideButton.index, 1)
                            Keys.onBacktabPressed: host.moveFocus(sideButton.index, -1)
                        }
                    }
                }
            }
            // One, or more than two, stacked.
            Repeater {
                model: host.sideBySide ? [] : host.buttons
                delegate: Item {
                    id: stackedButton
                    required property int index
                    required property string modelData
                    width: content.width
                    height: 46
                    Rectangle { visible: stackedButton.index > 0; width: parent.width; height: 1; color: "#3a3f47" }
                    Rectangle { anchors.fill: parent; anchors.topMargin: 1; color: stackTap.pressed ? "#33ffffff" : "transparent" }
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: stackedButton.modelData
                        textFormat: Text.PlainText
                        color: host.tint
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 17
                    }
                    TapArea {
                        id: stackTap
                        objectName: "alertButton" + stackedButton.index
                        anchors.fill: parent
                        name: stackedButton.modelData
                        onActivated: host.alerts.press(stackedButton.index)
                        Keys.onTabPressed: host.moveFocus(stackedButton.index, 1)
                        Keys.onBacktabPressed: host.moveFocus(stackedButton.index, -1)
                    }
                }
            }
        }
    }
}
