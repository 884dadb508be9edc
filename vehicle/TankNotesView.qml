pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Components
import Ironvale.Vehicle

// The INFO view: whose notes (second segmented control) and the notes table,
// with pinch or Ctrl+wheel zoom of a text row.
Item {
    id: notes
    required property VehicleProfileScreen screen

    TankSegmentedControl {
        id: whose
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, 420)
        visible: notes.screen ? notes.screen.info.segment2Visible : false
        titles: notes.screen ? notes.screen.info.segment2Titles : ["", ""]
        current: notes.screen ? notes.screen.info.segment2 : 0
        secondEnabled: notes.screen ? notes.screen.info.segment2SecondEnabled : false
        normalLabel: notes.screen ? notes.screen.info.segmentNormal : null
        selectedLabel: notes.screen ? notes.screen.info.segmentSelected : null
        onPicked: index => notes.screen.info.segmentedControlChanged2(index)
    }

    Text {
        objectName: "notesPlaceholder"
        anchors.top: whose.bottom
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        visible: text.length > 0
        text: notes.screen ? notes.screen.info.notesPlaceholder : ""
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    KeyListView {
        id: table
        anchors.top: whose.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: notes.screen ? notes.screen.info.notes : null
        // Ten points above the first row, scrolled with the rows. (A header
        // component bound to this file is not built by Qt 6.4's ListView.)
        topMargin: 10
        interactive: !pinch.pinch.active
        Accessible.name: notes.screen ? notes.screen.title : ""
        onEntered: function(index) { notes.screen.info.selectNote(index) }

        delegate: TankNoteRow {
            id: row
            required property int index
            width: table.width
            onClicked: notes.screen.info.selectNote(index)
            opacity: 0
            Component.onCompleted: entrance.start()
            // The row entrance animation (kinds 4 to 7: shake, flip, rise, spring list).
            SequentialAnimation {
                id: entrance
                PauseAnimation { duration: Math.min(row.index, 8) * 40 }
                ParallelAnimation {
                    NumberAnimation { target: row; property: "opacity"; from: 0; to: 1; duration: 260 }
                    NumberAnimation {
                        target: row; property: "x"; duration: 320; easing.type: Easing.OutBack
                        from: notes.screen && notes.screen.info.animationKind === 4 ? 24 : 0; to: 0
                    }
                    NumberAnimation {
                        target: row; property: "scale"; duration: 320; easing.type: Easing.OutBack
                        from: notes.screen && notes.screen.info.animationKind === 7 ? 0.85 : 1; to: 1
                    }
                }
            }
        }

        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            onWheel: event => {
                var row = table.indexAt(event.x + table.contentX, event.y + table.contentY)
                var scale = event.angleDelta.y > 0 ? 1.25 : 0.8
                notes.screen.info.handlePinch(row, scale, true)
            }
        }
    }

    PinchArea {
        id: pinch
        anchors.fill: table
        onPinchUpdated: event => {
            var p = table.mapFromItem(pinch, event.center.x, event.center.y)
            var row = table.indexAt(p.x + table.contentX, p.y + table.contentY)
            notes.screen.info.handlePinch(row, event.scale, true)
        }
    }
}
