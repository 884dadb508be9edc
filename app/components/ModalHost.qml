import QtQuick
import Ironvale.Core

// The modally presented screen: slides up over the tabs; when the navigator
// starts dismissing it, slides down and reports the end of the dismissal.
Item {
    id: layer
    readonly property Navigator navigator: AppContext.navigator
    readonly property var presented: navigator ? navigator.presented : null
    readonly property bool dismissing: navigator ? navigator.dismissing : false
    property var shownScreen: null
    // The view of the presented screen (for the window's keyboard shortcuts).
    readonly property var currentView: loader.item
    visible: !!shownScreen

    onPresentedChanged: sync()
    onDismissingChanged: sync()

    function sync() {
        if (presented && !dismissing) {
            if (shownScreen !== presented) {
                shownScreen = presented
                loader.setSource(presented.viewSource, { screen: presented })
                slideIn.restart()
            }
        } else if (presented && dismissing) {
            slideOut.restart()
        } else {
            // Gone: drop the view before its screen is deleted.
            slideIn.stop(); slideOut.stop()
            loader.source = ""
            shownScreen = null
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.6 * (1 - panel.y / Math.max(1, layer.height))
    }
    MouseArea { anchors.fill: parent; enabled: layer.visible }

    Rectangle {
        id: panel
        width: parent.width
        height: parent.height
        y: parent.height
        color: Theme.background
        NavigationBar {
            id: modalBar
            z: 2
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            screen: layer.shownScreen
            depth: 1
        }
        Loader {
            id: loader
            anchors.top: modalBar.visible ? modalBar.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    NumberAnimation { id: slideIn; target: panel; property: "y"; from: layer.height; to: 0; duration: 300; easing.type: Easing.OutCubic }
    SequentialAnimation {
        id: slideOut
        NumberAnimation { target: panel; property: "y"; to: layer.height; duration: 260; easing.type: Easing.InCubic }
        ScriptAction { script: layer.navigator.dismissFinished() }
    }
}
