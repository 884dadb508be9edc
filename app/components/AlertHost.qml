pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core

// Shows the first queued alert: title, message and its buttons (side by side
// when there are two, stacked otherwise). An alert without buttons closes
// when tapped outside. Buttons call press(index).
Item {
    id: host
    anchors.fill: parent
    readonly property var alerts: AppContext.alerts
    readonly property bool shown: alerts ? alerts.showing : false
    readonly property var buttons: alerts ? alerts.buttonTitles : []
    readonly property bool actionSheet: alerts ? alerts.style === 1 : false
    readonly property color tint: alerts && alerts.tint.valid ? alerts.tint : Theme.accent
    visible: shown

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
                    model: host.buttons.length === 2 && !host.actionSheet ? host.buttons : []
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
                            font.bold: sideButton.index === 1
                            font.pixelSize: 17
                        }
                        TapArea { id: tap; anchors.fill: parent; name: sideButton.modelData; onActivated: host.alerts.press(sideButton.index) }
                    }
                }
            }
            // One, or more than two, stacked.
            Repeater {
                model: host.buttons.length === 2 && !host.actionSheet ? [] : host.buttons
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
                    TapArea { id: stackTap; anchors.fill: parent; name: stackedButton.modelData; onActivated: host.alerts.press(stackedButton.index) }
                }
            }
        }
    }
}
