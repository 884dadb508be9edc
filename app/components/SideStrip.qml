pragma ComponentBehavior: Bound
import QtQuick

// A strip beside a screen's own content: the star, one or two lines of text
// (what changed, or the time of stored data) and optional text buttons.
Rectangle {
    id: strip
    property bool starred: false
    property bool showsStar: true
    property string text: ""
    property string note: ""
    property var buttons: []   // titles
    signal starClicked()
    signal buttonClicked(int index)

    implicitHeight: Math.max(48, lines.implicitHeight + 10)
    color: "#101010"

    StarButton {
        id: starButton
        objectName: "starButton"
        visible: strip.showsStar
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        starred: strip.starred
        onClicked: strip.starClicked()
    }
    Column {
        id: lines
        anchors { left: strip.showsStar ? starButton.right : parent.left; leftMargin: 8
                  right: buttonRow.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        Text {
            objectName: "stripText"
            width: lines.width
            visible: text.length > 0
            text: strip.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: "#fff9b8"
            font.pixelSize: 14
        }
        Text {
            objectName: "stripNote"
            width: lines.width
            visible: text.length > 0
            text: strip.note
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#ff9966"
            font.pixelSize: 13
        }
    }
    Row {
        id: buttonRow
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: 6
        Repeater {
            model: strip.buttons
            delegate: Rectangle {
                id: button
                required property string modelData
                required property int index
                objectName: "stripButton" + button.index
                width: label.implicitWidth + 16
                height: 32
                radius: 4
                color: "#000000"
                border.color: "#00ffff"
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: button.modelData
                    textFormat: Text.PlainText
                    color: "#00ffff"
                    font.pixelSize: 14
                }
                TapArea {
                    anchors.fill: parent
                    name: button.modelData
                    onActivated: strip.buttonClicked(button.index)
                }
            }
        }
    }
}
