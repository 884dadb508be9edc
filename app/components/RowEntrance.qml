import QtQuick

// The entrance animation of a list row, chosen by kind: 0 slide in from the
// side, 1 slide in with a spring, 2 fade in, 3 fall in, 4 shake, 5 flip over,
// 6 rise to the top, 7 spring list, 8 shrink towards the top, 9 lay down,
// 10 rotate. Declare it inside a delegate with `target` set to the row and
// call start() (rows further down wait a little longer: `delay`).
Item {
    id: entrance
    property Item target: parent
    property int kind: 0
    property int delay: 0
    property int duration: 450

    readonly property int kindCount: 11

    function start() {
        stop()
        if (!target)
            return
        reset()
        switch (kind) {
        case 0: slide.start(); break
        case 1: spring.start(); break
        case 2: fade.start(); break
        case 3: fall.start(); break
        case 4: shake.start(); break
        case 5: flip.start(); break
        case 6: rise.start(); break
        case 7: springList.start(); break
        case 8: shrink.start(); break
        case 9: layDown.start(); break
        case 10: rotate.start(); break
        default: finish(); break
        }
    }
    function stop() {
        for (const a of [slide, spring, fade, fall, shake, flip, rise, springList, shrink, layDown, rotate])
            a.stop()
    }
    function reset() {
        move.x = 0; move.y = 0
        scaler.xScale = 1; scaler.yScale = 1
        turn.angle = 0
        flipper.angle = 0
        target.opacity = 1
    }
    function finish() { stop(); reset() }

    // The transforms the animations drive; the row takes them on.
    Translate { id: move }
    Scale { id: scaler; origin.x: entrance.target ? entrance.target.width / 2 : 0; origin.y: 0 }
    Rotation { id: turn; origin.x: entrance.target ? entrance.target.width / 2 : 0; origin.y: entrance.target ? entrance.target.height / 2 : 0 }
    Rotation {
        id: flipper
        axis { x: 1; y: 0; z: 0 }
        origin.y: entrance.target ? entrance.target.height / 2 : 0
    }
    // The linter of Qt 6.4 takes the list property `transform` for read-only;
    // the engine takes a list assigned from script.
    // qmllint disable property
    Component.onCompleted: if (target) target.transform = [move, scaler, turn, flipper]
    // qmllint enable property

    readonly property real w: target ? target.width : 0
    readonly property real h: target ? target.height : 0

    SequentialAnimation {
        id: slide
        PropertyAction { target: move; property: "x"; value: entrance.w }
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: move; property: "x"; to: 0; duration: entrance.duration; easing.type: Easing.OutCubic }
    }
    SequentialAnimation {
        id: spring
        PropertyAction { target: move; property: "x"; value: entrance.w }
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: move; property: "x"; to: 0; duration: entrance.duration * 1.4; easing.type: Easing.OutElastic; easing.amplitude: 1.0; easing.period: 0.6 }
    }
    SequentialAnimation {
        id: fade
        PropertyAction { target: entrance.target; property: "opacity"; value: 0 }
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: entrance.target; property: "opacity"; to: 1; duration: entrance.duration }
    }
    SequentialAnimation {
        id: fall
        PropertyAction { target: move; property: "y"; value: -entrance.h * 2 }
        PropertyAction { target: entrance.target; property: "opacity"; value: 0 }
        PauseAnimation { duration: entrance.delay }
        ParallelAnimation {
            NumberAnimation { target: move; property: "y"; to: 0; duration: entrance.duration; easing.type: Easing.OutBounce }
            NumberAnimation { target: entrance.target; property: "opacity"; to: 1; duration: entrance.duration / 2 }
        }
    }
    SequentialAnimation {
        id: shake
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: move; property: "x"; to: 14; duration: entrance.duration / 6 }
        NumberAnimation { target: move; property: "x"; to: -12; duration: entrance.duration / 6 }
        NumberAnimation { target: move; property: "x"; to: 8; duration: entrance.duration / 6 }
        NumberAnimation { target: move; property: "x"; to: -5; duration: entrance.duration / 6 }
        NumberAnimation { target: move; property: "x"; to: 0; duration: entrance.duration / 6 }
    }
    SequentialAnimation {
        id: flip
        PropertyAction { target: flipper; property: "angle"; value: 90 }
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: flipper; property: "angle"; to: 0; duration: entrance.duration; easing.type: Easing.OutQuad }
    }
    SequentialAnimation {
        id: rise
        PropertyAction { target: move; property: "y"; value: entrance.h * 3 }
        PropertyAction { target: entrance.target; property: "opacity"; value: 0 }
        PauseAnimation { duration: entrance.delay }
        ParallelAnimation {
            NumberAnimation { target: move; property: "y"; to: 0; duration: entrance.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: entrance.target; property: "opacity"; to: 1; duration: entrance.duration }
        }
    }
    SequentialAnimation {
        id: springList
        PropertyAction { target: move; property: "y"; value: entrance.h }
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: move; property: "y"; to: 0; duration: entrance.duration * 1.4; easing.type: Easing.OutElastic; easing.amplitude: 1.0; easing.period: 0.5 }
    }
    SequentialAnimation {
        id: shrink
        PropertyAction { target: scaler; property: "yScale"; value: 1.6 }
        PropertyAction { target: entrance.target; property: "opacity"; value: 0 }
        PauseAnimation { duration: entrance.delay }
        ParallelAnimation {
            NumberAnimation { target: scaler; property: "yScale"; to: 1; duration: entrance.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: entrance.target; property: "opacity"; to: 1; duration: entrance.duration }
        }
    }
    SequentialAnimation {
        id: layDown
        PropertyAction { target: flipper; property: "angle"; value: -80 }
        PropertyAction { target: flipper; property: "origin.y"; value: entrance.h }
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { target: flipper; property: "angle"; to: 0; duration: entrance.duration; easing.type: Easing.OutBack }
        PropertyAction { target: flipper; property: "origin.y"; value: entrance.h / 2 }
    }
    SequentialAnimation {
        id: rotate
        PropertyAction { target: turn; property: "angle"; value: -90 }
        PropertyAction { target: entrance.target; property: "opacity"; value: 0 }
        PauseAnimation { duration: entrance.delay }
        ParallelAnimation {
            NumberAnimation { target: turn; property: "angle"; to: 0; duration: entrance.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: entrance.target; property: "opacity"; to: 1; duration: entrance.duration }
        }
    }
}
