import QtQuick
import QtQuick.Controls
import Ironvale.Core

// One tab's navigation stack: a StackView kept in step with the navigator's
// stack of that tab. Each screen's view (its viewSource) gets the screen as
// the property `screen`.
Item {
    id: host
    property int tab: 0
    readonly property Navigator navigator: AppContext.navigator
    readonly property var topScreen: shown.length > 0 ? shown[shown.length - 1] : null
    readonly property var previousScreen: shown.length > 1 ? shown[shown.length - 2] : null
    readonly property int depth: shown.length
    // The view of the top screen (for the window's keyboard shortcuts).
    readonly property var currentView: stack.currentItem
    property var shown: []

    function sameStart(longer, shorter) {
        for (var i = 0; i < shorter.length; ++i) {
            if (longer[i] !== shorter[i])
                return false
        }
        return true
    }

    function rebuild() {
        var screens = navigator ? navigator.stackObjects(tab) : []
        stack.clear(StackView.Immediate)
        for (var i = 0; i < screens.length; ++i)
            stack.push(screens[i].viewSource, { screen: screens[i] }, StackView.Immediate)
        shown = screens
    }

    function sync(animated) {
        var screens = navigator ? navigator.stackObjects(tab) : []
        var n = shown.length
        if (screens.length === n + 1 && sameStart(screens, shown)) {
            var s = screens[n]
            stack.push(s.viewSource, { screen: s }, animated ? StackView.PushTransition : StackView.Immediate)
            shown = screens
        } else if (screens.length < n && screens.length > 0 && sameStart(shown, screens)) {
            // The screens leaving are deleted right after this; their views go at
            // once, and the view coming back slides in instead.
            stack.pop(stack.get(screens.length - 1), StackView.Immediate)
            shown = screens
            if (animated && stack.currentItem) {
                reveal.target = stack.currentItem
                reveal.restart()
            }
        } else {
            rebuild()
        }
    }

    Connections {
        target: host.navigator
        function onStackChanged(tab, op, animated) {
            if (tab === host.tab)
                host.sync(animated)
        }
    }

    ParallelAnimation {
        id: reveal
        property Item target: null
        NumberAnimation { target: reveal.target; property: "x"; from: -host.width * 0.3; to: 0; duration: 220; easing.type: Easing.OutCubic }
        NumberAnimation { target: reveal.target; property: "opacity"; from: 0.5; to: 1; duration: 220 }
    }

    StackView {
        id: stack
        anchors.fill: parent
        clip: true
        pushEnter: Transition {
            XAnimator { from: stack.width; to: 0; duration: 260; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            XAnimator { from: 0; to: -stack.width * 0.3; duration: 260; easing.type: Easing.OutCubic }
        }
        popEnter: Transition {
            XAnimator { from: -stack.width * 0.3; to: 0; duration: 220; easing.type: Easing.OutCubic }
        }
        popExit: Transition {
            XAnimator { from: 0; to: stack.width; duration: 220; easing.type: Easing.OutCubic }
        }
    }

    Component.onCompleted: rebuild()
}
