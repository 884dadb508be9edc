pragma ComponentBehavior: Bound
import QtQuick

// An activity spinner of twelve spokes (drawn the same with every renderer).
Item {
    id: spinner
    property color color: "white"
    property bool running: true
    implicitWidth: 36
    implicitHeight: 36
    visible: running

    Repeater {
        model: 12
        delegate: Rectangle {
            id: dot
            required property int index
            x: spinner.width / 2 - width / 2
            y: 0
            width: Math.max(2, spinner.width / 12)
            height: spinner.height * 0.28
            radius: width / 2
            color: spinner.color
            opacity: 0.15 + 0.85 * (dot.index / 11)
            transform: Rotation {
                origin.x: dot.width / 2
                origin.y: spinner.height / 2
                angle: dot.index * 30
            }
        }
    }
    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.running && spinner.visible
    }
}
