pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core

// The sheet of keyboard shortcuts (F1): a card over the dimmed window with
// each key and what it does. F1 again, Esc or Close put it away.
Item {
    id: sheet
    property bool open: false
    visible: open

    function toggle() { open = !open }
    function close() { open = false }

    // The keys (as printed on them) and what they do, in the window's language.
    readonly property var entries: [
        { keys: "Ctrl+F", action: AppContext.tr("Go to the search field") },
        { keys: "F5, Ctrl+R", action: AppContext.tr("Refresh the screen") },
        { keys: AppContext.tr("Arrow keys"), action: AppContext.tr("Move through the grid or the list") },
        { keys: "Enter", action: AppContext.tr("Open the chosen entry") },
        { keys: "Tab, Shift+Tab", action: AppContext.tr("Next or previous control") },
        { keys: "Esc, Alt+Left", action: AppContext.tr("Back") },
        { keys: "Ctrl+1 \u2026 Ctrl+5", action: AppContext.tr("Choose a tab") },
        { keys: "F1", action: AppContext.tr("Show the keyboard shortcuts") },
        { keys: "Ctrl+Q", action: AppContext.tr("Quit") }
    ]

    onOpenChanged: if (open) closeButton.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
    }
    MouseArea { anchors.fill: parent; onClicked: sheet.close() }

    Rectangle {
        id: card
        objectName: "shortcutCard"
        anchors.centerIn: parent
        width: Math.min(sheet.width - 32, 440)
        height: content.height + 32
        radius: 12
        color: Theme.surfaceRaised
        border.color: Theme.accentDark
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        MouseArea { anchors.fill: parent } // a tap on the card keeps it open

        Column {
            id: content
            x: 16
            y: 16
            width: card.width - 32
            spacing: 10
            Text {
                id: title
                width: parent.width
                text: AppContext.tr("Keyboard shortcuts")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.boldFontFamily
                font.bold: true
                font.pixelSize: 22
            }
            Repeater {
                model: sheet.entries
                delegate: Item {
                    id: entry
                    required property var modelData
                    width: content.width
                    height: Math.max(keysText.height, actionText.height)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.keys + ": " + modelData.action
                    Text {
                        id: keysText
                        width: parent.width * 0.42
                        text: entry.modelData.keys
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.accent
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 16
                    }
                    Text {
                        id: actionText
                        x: parent.width * 0.45
                        width: parent.width * 0.55
                        text: entry.modelData.action
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                }
            }
            Item {
                width: parent.width
                height: 44
                Rectangle {
                    id: closeBox
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: closeLabel.implicitWidth + 32
                    height: 36
                    radius: 8
                    color: closeButton.pressed ? Theme.accentDark : "transparent"
                    border.color: Theme.accent
                    Text {
                        id: closeLabel
                        anchors.centerIn: parent
                        text: AppContext.tr("Close")
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 17
                    }
                    TapArea {
                        id: closeButton
                        objectName: "shortcutSheetClose"
                        anchors.fill: parent
                        anchors.margins: -3
                        name: closeLabel.text
                        ringRadius: 10
                        onActivated: sheet.close()
                    }
                }
            }
        }
    }
}
