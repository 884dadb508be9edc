import QtQuick
import Ironvale.Components

// A link row of the main menu: badge, title, detail and the arrow.
Item {
    id: row
    property string title
    property string detail
    property int icon: 5
    property bool last: false
    signal clicked()
    height: 62
    opacity: enabled ? 1 : 0.35

    Rectangle { anchors.fill: parent; color: rowTap.pressed ? "#1fffffff" : "transparent" }
    Rectangle {
        id: badge
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 36; height: 36; radius: 18
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        LineIcon {
            anchors.centerIn: parent
            width: 20; height: 20
            kind: row.icon
            color: Theme.accent
        }
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.boldFontFamily
            font.bold: true
            font.pixelSize: 18
        }
        Text {
            width: parent.width
            text: row.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
    Image {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 8; height: 16
        // A row that opens nothing has no arrow.
        visible: row.enabled
        source: Theme.image("disclosureIndicator.png")
        asynchronous: true
    }
    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 62
        anchors.right: parent.right
        height: 1
        color: Theme.separator
    }
    TapArea {
        id: rowTap
        anchors.fill: parent
        enabled: row.enabled
        role: Accessible.Link
        name: row.title
        description: row.detail
        onActivated: row.clicked()
    }
}
