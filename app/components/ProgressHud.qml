import QtQuick
import Ironvale.Core

// The progress overlay: a rounded box with a spinner, a progress ring or a
// success mark, and the status text. Blocks touches while shown; the Cancel it
// offers after a few seconds gives up what it waits for (and so does Esc,
// which the window handles).
Item {
    id: hud
    anchors.fill: parent
    readonly property var overlay: AppContext.overlay
    readonly property bool shown: overlay ? overlay.visible : false
    visible: opacity > 0
    opacity: 0
    // Shows at once, fades out.
    onShownChanged: {
        if (shown) {
            fadeOut.stop()
            opacity = 1
        } else {
            fadeOut.restart()
        }
    }
    Component.onCompleted: opacity = shown ? 1 : 0
    NumberAnimation { id: fadeOut; target: hud; property: "opacity"; to: 0; duration: 200 }

    MouseArea { anchors.fill: parent; enabled: hud.shown; hoverEnabled: true }

    readonly property bool waiting: hud.shown && !!hud.overlay && !hud.overlay.success
    Rectangle {
        id: box
        anchors.centerIn: parent
        width: Math.max(120, Math.min(hud.width - 80, statusText.implicitWidth + 40))
        height: indicatorBox.height + (statusText.text.length > 0 ? statusText.implicitHeight + 14 : 0)
                + (cancelButton.visible ? cancelButton.height + 16 : 0) + 40
        radius: 12
        objectName: "hudBox"
        // The success mark always has a backdrop, whatever the screen chose.
        color: !hud.overlay ? "#c8000000"
               : hud.overlay.success && hud.overlay.backgroundColor.a < 0.5 ? "#e0000000" : hud.overlay.backgroundColor
        // Keeps a dark box apart from the dark screens behind it.
        border.color: "#4dffffff"
        border.width: color.a > 0.05 ? 1 : 0
        scale: hud.shown ? 1 : 0.9
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }

        Item {
            id: indicatorBox
            width: 44; height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 20

            Spinner {
                anchors.fill: parent
                running: hud.shown && !!hud.overlay && !hud.overlay.success && !hud.overlay.hasProgress
                color: hud.overlay ? hud.overlay.foregroundColor : "white"
            }
            // Progress ring.
            Canvas {
                id: ring
                anchors.fill: parent
                visible: hud.overlay ? (hud.overlay.hasProgress && !hud.overlay.success) : false
                property real fraction: hud.overlay ? hud.overlay.progress : 0
                property color tint: hud.overlay ? hud.overlay.foregroundColor : "white"
                onFractionChanged: requestPaint()
                onVisibleChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 4
                    ctx.strokeStyle = Qt.rgba(tint.r, tint.g, tint.b, 0.25)
                    ctx.beginPath(); ctx.arc(width / 2, height / 2, width / 2 - 3, 0, 2 * Math.PI); ctx.stroke()
                    ctx.strokeStyle = tint
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 3, -Math.PI / 2,
                            -Math.PI / 2 + 2 * Math.PI * Math.max(0, Math.min(1, fraction)))
                    ctx.stroke()
                }
            }
            // Success mark.
            Text {
                anchors.centerIn: parent
                visible: hud.overlay ? hud.overlay.success : false
                text: "\u2713"
                textFormat: Text.PlainText
                font.pixelSize: 38
                font.bold: true
                color: hud.overlay ? hud.overlay.foregroundColor : "white"
            }
        }

        Text {
            id: statusText
            anchors.top: indicatorBox.bottom
            anchors.topMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, hud.width - 120)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: hud.overlay ? hud.overlay.status : ""
            textFormat: Text.PlainText
            color: hud.overlay ? hud.overlay.foregroundColor : "white"
            // Readable over the content when the box itself is clear.
            style: box.color.a < 0.05 ? Text.Outline : Text.Normal
            styleColor: "#99000000"
            font.family: Theme.fontFamily
            font.pixelSize: 17
        }

        Rectangle {
            id: cancelButton
            objectName: "overlayCancel"
            visible: hud.waiting && hud.overlay.cancelable
            anchors.top: statusText.text.length > 0 ? statusText.bottom : indicatorBox.bottom
            anchors.topMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(96, cancelText.implicitWidth + 32)
            height: 34
            radius: 8
            color: "transparent"
            border.color: hud.overlay ? hud.overlay.foregroundColor : "white"
            border.width: 1
            opacity: cancelArea.pressed ? 0.5 : 1
            Text {
                id: cancelText
                anchors.centerIn: parent
                text: AppContext.tr("Cancel")
                textFormat: Text.PlainText
                color: hud.overlay ? hud.overlay.foregroundColor : "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            TapArea {
                id: cancelArea
                anchors.fill: parent
                name: cancelText.text
                onActivated: hud.overlay.cancel()
            }
        }
    }
}
