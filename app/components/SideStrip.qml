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

    // On a narrow screen (a phone) the buttons go under the text, which then
    // has the whole width.
    readonly property bool narrow: width < 560 && buttons.length > 0
    implicitHeight: narrow ? Math.max(48, lines.implicitHeight + buttonRow.height + 16)
                           : Math.max(48, lines.implicitHeight + 10)
    color: "#101010"

    StarButton {
        id: starButton
        objectName: "starButton"
        visible: strip.showsStar
        anchors { left: parent.left; verticalCenter: strip.narrow ? lines.verticalCenter : parent.verticalCenter }
        starred: strip.starred
        onClicked: strip.starClicked()
    }
    Column {
        id: lines
        anchors { left: strip.showsStar ? starButton.right : parent.left; leftMargin: 8
                  right: strip.narrow ? parent.right : buttonRow.left; rightMargin: 8
                  verticalCenter: strip.narrow ? undefined : parent.verticalCenter
                  top: strip.narrow ? parent.top : undefined; topMargin: 6 }
        Text {
            objectName: "stripText"
            width: lines.width
            visible: text.length > 0
            // A figure keeps its per cent sign on its line.
            text: strip.text.replace(/ %/g, "\u00a0%")
            textFormat: Text.PlainText
            // Lines break between words only.
            wrapMode: Text.WordWrap
            maximumLineCount: 3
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
        anchors { right: parent.right; rightMargin: 6
                  verticalCenter: strip.narrow ? undefined : parent.verticalCenter
                  top: strip.narrow ? lines.bottom : undefined; topMargin: 4 }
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
