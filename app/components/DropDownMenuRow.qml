import QtQuick

// One item of the drop-down menu: icon and text, aligned left or right.
Item {
    id: row
    property int itemIndex: 0
    property string label
    property string icon
    property bool alignRight: false
    property bool shown: false
    signal chosen()

    opacity: shown ? 1 : 0
    transform: Translate { y: row.shown ? 0 : -12 }

    Rectangle {
        anchors.fill: parent
        color: rowTap.pressed ? "#26ffffff" : "transparent"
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
            sourceSize: Qt.size(60, 60)
            fillMode: Image.PreserveAspectFit
            source: row.icon
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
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
    MouseArea { id: rowTap; anchors.fill: parent; onClicked: row.chosen() }
}
