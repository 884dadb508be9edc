import QtQuick
import Ironvale.Components

// One row of the drop-down (a FilterSelectView): colour, image, title, the
// shape indicator, the selection mask and the check mark.
Item {
    id: row
    property var rowState: null
    property color rowBackground: "transparent"
    property int entranceDelay: 0
    signal clicked()

    Rectangle {
        anchors.fill: parent
        color: row.rowBackground.a > 0 ? row.rowBackground
                                       : (row.rowState ? row.rowState.backgroundColor : "transparent")
    }
    Image {
        id: image
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: visible ? 30 : 0
        height: 24
        fillMode: Image.PreserveAspectFit
        visible: row.rowState ? row.rowState.imgView.visible : false
        source: row.rowState && row.rowState.imgView.visible ? row.rowState.imgView.source : ""
    }
    Text {
        id: title
        anchors { left: image.right; leftMargin: 8; right: check.left; verticalCenter: parent.verticalCenter }
        text: row.rowState ? row.rowState.textLabel.text : ""
        textFormat: Text.PlainText
        color: row.rowState ? row.rowState.textLabel.color : "white"
        font.pixelSize: row.rowState && row.rowState.textLabel.fontSize > 0 ? row.rowState.textLabel.fontSize : 15
        font.weight: row.rowState && row.rowState.textWeight >= 500 ? Font.Medium : Font.Light
        elide: Text.ElideRight
    }
    // The selection mask over the whole row.
    Rectangle {
        anchors.fill: parent
        color: "#50000000"
        opacity: row.rowState ? row.rowState.maskSelected.opacity : 0
    }
    Image {
        id: check
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 20; height: 20
        source: row.rowState ? row.rowState.imgSelected.source : ""
        visible: row.rowState ? row.rowState.selected : false
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: "#33ffffff"
    }
    TapArea {
        anchors.fill: parent
        role: Accessible.CheckBox
        name: title.text
        Accessible.checkable: true
        Accessible.checked: check.visible
        onActivated: row.clicked()
    }

    // Rows appear by unfolding from the top.
    transform: Scale { id: unfold; origin.y: 0; yScale: 1 }
    Component.onCompleted: entrance.start()
    SequentialAnimation {
        id: entrance
        PropertyAction { target: unfold; property: "yScale"; value: 0 }
        PauseAnimation { duration: row.entranceDelay }
        NumberAnimation { target: unfold; property: "yScale"; to: 1; duration: 160; easing.type: Easing.OutQuad }
    }
}
