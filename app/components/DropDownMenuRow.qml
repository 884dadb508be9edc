import QtQuick

// One item of the drop-down menu: icon and text, aligned left or right.
Item {
    id: row
    property int itemIndex: 0
    property string label
    property string icon
    property bool alignRight: false
    property bool shown: false
    // An entry whose screen does not exist yet: dimmed, and a tap does nothing.
    property bool usable: true
    signal chosen()

    opacity: shown ? (usable ? 1 : 0.35) : 0
    transform: Translate { y: row.shown ? 0 : -12 }

    Rectangle {
        anchors.fill: parent
        color: rowTap.pressed && row.usable ? "#26ffffff" : "transparent"
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: row.alignRight ? undefined : parent.left
        anchors.right: row.alignRight ? parent.right : undefined
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 14
        layoutDirection: row.alignRight ? Qt.RightToLeft : Qt.LeftToRight
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 30; height: 30
            fillMode: Image.PreserveAspectFit
            source: row.icon
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            textFormat: Text.PlainText
            color: "white"
            font.family: "GravenCondCBold"
            font.bold: true
            font.pixelSize: 19
            horizontalAlignment: row.alignRight ? Text.AlignRight : Text.AlignLeft
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 1
        color: "#1fffffff"
    }
    // A tap on a disabled entry is taken (the menu stays open) and does nothing.
    TapArea {
        id: rowTap
        anchors.fill: parent
        role: Accessible.MenuItem
        name: row.label
        tabStop: row.shown
        onActivated: if (row.usable) row.chosen()
        // The arrows move between the entries, as Tab and Shift+Tab do.
        Keys.onDownPressed: rowTap.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onUpPressed: rowTap.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    }
    function takeFocus() { rowTap.forceActiveFocus(Qt.TabFocusReason) }
}
