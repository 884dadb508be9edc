import QtQuick
import QtQuick.Controls
import Ironvale.Core

// A search field with a Cancel button that shows while the field has focus.
// `textEdited` on every change, `searchClicked` on return, `cancelClicked` on Cancel.
Rectangle {
    id: bar
    property alias text: field.text
    property string placeholderText: "Search"
    property string cancelTitle: "Cancel"
    property string clearTitle: AppContext.tr("Clear the search")
    property bool showsCancelButton: engaged || text.length > 0
    readonly property bool active: field.activeFocus
    // The focus is in the field or on its buttons (Tab from the field to Cancel
    // keeps Cancel on screen).
    readonly property bool engaged: field.activeFocus || clearArea.activeFocus || cancelArea.activeFocus
    signal textEdited(string text)
    signal searchClicked(string text)
    signal cancelClicked()

    function focusField() { field.forceActiveFocus(Qt.ShortcutFocusReason); field.selectAll() }
    function clear() { field.text = "" }

    implicitHeight: 52
    color: "#0c0d0f"

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.right: cancel.visible ? cancel.left : parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: cancel.visible ? 4 : 10
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        radius: 10
        color: "#22262c"
        border.color: field.activeFocus ? Theme.accent : "transparent"
        border.width: 2

        Text {
            id: glass
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2315"
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 18
        }
        TextField {
            id: field
            anchors.left: glass.right
            anchors.right: clearButton.visible ? clearButton.left : parent.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            background: null
            color: Theme.text
            placeholderText: bar.placeholderText
            placeholderTextColor: Theme.disabledText
            selectByMouse: true
            font.family: Theme.fontFamily
            font.pixelSize: 17
            verticalAlignment: TextInput.AlignVCenter
            onTextEdited: bar.textEdited(text)
            onAccepted: bar.searchClicked(text)
            Accessible.role: Accessible.EditableText
            Accessible.name: bar.placeholderText
            Accessible.searchEdit: true
        }
        Text {
            id: clearButton
            visible: field.text.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 14
            TapArea {
                id: clearArea
                anchors.fill: parent
                anchors.margins: -8
                name: bar.clearTitle
                toolTip: name
                onActivated: { field.text = ""; bar.textEdited("") }
            }
        }
    }

    Text {
        id: cancel
        visible: bar.showsCancelButton
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: bar.cancelTitle
        textFormat: Text.PlainText
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: 17
        TapArea {
            id: cancelArea
            anchors.fill: parent
            anchors.margins: -6
            name: bar.cancelTitle
            onActivated: {
                field.focus = false
                bar.cancelClicked()
            }
        }
    }
}
