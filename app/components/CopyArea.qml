import QtQuick
import Ironvale.Core

// Over a label that shows data (a name, a number, an address): a right click
// or a long press copies the label's text, and says so for a moment. A tap
// goes on to what lies below.
MouseArea {
    id: copyArea
    // What is copied: the label's own text.
    property string text: ""
    acceptedButtons: Qt.RightButton
    enabled: text.length > 0
    onClicked: copyArea.copy()
    onPressAndHold: copyArea.copy()
    function copy() {
        AppContext.copyText(copyArea.text)
        done.restart()
    }

    Rectangle {
        objectName: "copiedNote"
        anchors.centerIn: parent
        width: note.implicitWidth + 12
        height: note.implicitHeight + 6
        radius: 4
        color: "#e0000000"
        visible: done.running
        Text {
            id: note
            anchors.centerIn: parent
            text: AppContext.tr("Copied")
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 12
        }
    }
    Timer { id: done; interval: 1200 }
}
