import QtQuick

// Pull-to-refresh for a ListView, GridView or Flickable: declare it inside
// the view (as a child of the Flickable) with `flickable` set; pulling down
// past `threshold` and letting go emits refresh(). `refreshing` keeps the
// spinner up until the owner turns it off.
Item {
    id: pull
    property Flickable flickable: null
    property real threshold: 70
    property bool refreshing: false
    property string pullText: "Pull to refresh"
    property string releaseText: "Release to refresh"
    signal refresh()

    readonly property real distance: flickable ? Math.max(0, -(flickable.contentY - flickable.originY)) : 0
    readonly property bool armed: distance > threshold
    property bool wasArmed: false

    width: flickable ? flickable.width : 0
    height: Math.max(distance, refreshing ? 44 : 0)
    y: flickable ? flickable.originY - height : 0
    z: 10
    visible: distance > 4 || refreshing

    Connections {
        target: pull.flickable
        function onDraggingChanged() {
            if (!pull.flickable.dragging && pull.wasArmed && !pull.refreshing)
                pull.refresh()
            pull.wasArmed = false
        }
        function onContentYChanged() {
            if (pull.flickable.dragging && pull.armed)
                pull.wasArmed = true
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 8
        Spinner {
            width: 24; height: 24
            running: pull.refreshing
            visible: running
        }
        Text {
            visible: !pull.refreshing
            text: "\u2193"
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 18
            rotation: pull.armed ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        Text {
            visible: !pull.refreshing
            text: pull.armed ? pull.releaseText : pull.pullText
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 15
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
