import QtQuick
import Ironvale.Core

// One tab's navigation stack: the views of the navigator's stack of that tab,
// each screen's view (its viewSource) made with the screen as its property
// `screen`, the top one shown. A push slides the new view in from the right;
// after a pop the view coming back slides in. The views are made when the tab
// is first chosen, not with the window: the first frame waits only for the tab
// it shows (and this needs no Qt Quick Controls, which load with the first
// view that uses them).
Item {
    id: host
    property int tab: 0
    readonly property Navigator navigator: AppContext.navigator
    readonly property bool chosen: navigator !== null && navigator.currentTab === tab
    // Whether the views follow the stack yet (from the tab's first showing on).
    property bool built: false
    readonly property var topScreen: shown.length > 0 ? shown[shown.length - 1] : null
    readonly property var previousScreen: shown.length > 1 ? shown[shown.length - 2] : null
    readonly property int depth: shown.length
    // A push or a pop still sliding.
    readonly property bool busy: slide.running || reveal.running
    // The view of the top screen (for the window's keyboard shortcuts).
    readonly property var currentView: views.length > 0 ? views[views.length - 1] : null
    property var shown: []
    // The views of `shown`, bottom to top.
    property var views: []

    function sameStart(longer, shorter) {
        for (var i = 0; i < shorter.length; ++i) {
            if (longer[i] !== shorter[i])
                return false
        }
        return true
    }

    function makeView(screen) {
        var component = Qt.createComponent(screen.viewSource)
        if (component.status !== Component.Ready) {
            console.warn("The view " + screen.viewSource + " can not be made: " + component.errorString())
            return null
        }
        var view = component.createObject(stack, { screen: screen })
        if (view) {
            view.width = Qt.binding(function() { return stack.width })
            view.height = Qt.binding(function() { return stack.height })
        }
        return view
    }

    // A leaving view goes at once from the screen; it is deleted before the
    // screen it shows, which the navigator deletes right after.
    function dropView(view) {
        if (!view)
            return
        view.visible = false
        view.parent = null
        view.destroy()
    }

    // The view a push covered: hidden, back in its place.
    function hideCovered() {
        if (slide.leaving) {
            slide.leaving.visible = false
            slide.leaving.x = 0
            slide.leaving = null
        }
    }
    // Ends a running slide at once.
    function settle() {
        if (slide.running)
            slide.complete()
        reveal.complete()
        hideCovered()
    }

    function rebuild() {
        built = true
        settle()
        for (var i = 0; i < views.length; ++i)
            dropView(views[i])
        var screens = navigator ? navigator.stackObjects(tab) : []
        var made = []
        for (var j = 0; j < screens.length; ++j) {
            var view = makeView(screens[j])
            if (view)
                view.visible = j === screens.length - 1
            made.push(view)
        }
        views = made
        shown = screens
    }

    function sync(animated) {
        if (!built)
            return // made as the stack stands when the tab is first chosen
        var screens = navigator ? navigator.stackObjects(tab) : []
        var n = shown.length
        if (screens.length === n + 1 && sameStart(screens, shown)) {
            settle()
            var below = n > 0 ? views[n - 1] : null
            var view = makeView(screens[n])
            views = views.concat([view])
            shown = screens
            if (animated && view && below) {
                slide.entering = view
                slide.leaving = below
                slide.restart()
            } else if (below) {
                below.visible = false
            }
        } else if (screens.length < n && screens.length > 0 && sameStart(shown, screens)) {
            settle()
            for (var i = screens.length; i < n; ++i)
                dropView(views[i])
            views = views.slice(0, screens.length)
            shown = screens
            var back = views[views.length - 1]
            if (back) {
                back.x = 0
                back.visible = true
                if (animated) {
                    reveal.target = back
                    reveal.restart()
                }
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

    // A push: the new view from the right edge, the one below a little to the
    // left, hidden once covered.
    SequentialAnimation {
        id: slide
        property Item entering: null
        property Item leaving: null
        ParallelAnimation {
            NumberAnimation { target: slide.entering; property: "x"; from: stack.width; to: 0; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation { target: slide.leaving; property: "x"; from: 0; to: -stack.width * 0.3; duration: 260; easing.type: Easing.OutCubic }
        }
        ScriptAction { script: host.hideCovered() }
    }

    ParallelAnimation {
        id: reveal
        property Item target: null
        NumberAnimation { target: reveal.target; property: "x"; from: -host.width * 0.3; to: 0; duration: 220; easing.type: Easing.OutCubic }
        NumberAnimation { target: reveal.target; property: "opacity"; from: 0.5; to: 1; duration: 220 }
    }

    Item {
        id: stack
        anchors.fill: parent
        clip: true
    }

    onChosenChanged: {
        if (chosen && !built)
            rebuild()
    }
    Component.onCompleted: {
        if (chosen)
            rebuild()
    }
}
