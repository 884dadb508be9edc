import QtQuick
import Ironvale.Core

// The navigation bar of one tab's stack: the top screen's title and bar
// buttons, a back button when there is a screen to go back to. Black bar,
// white title (the bar look of the application delegate).
Rectangle {
    id: bar
    // The screen on top of the stack, and the one below it (for the back title).
    property Screen screen: null
    property var previousScreen: null
    property int depth: 1
    // The image shown in place of the left bar button while a menu is open.
    property string highlightImage: ""
    signal backClicked()

    height: Theme.navigationBarHeight
    color: Theme.navigationBarBackground
    opacity: Theme.barsOpaque ? 1 : 0.92
    visible: !(screen && screen.navigationBarHidden)

    readonly property bool showBack: depth > 1 && !(screen && screen.hasLeftBarButton)

    Text {
        id: titleText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 2 * Math.max(leftSide.width, rightSide.width) - 24)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: bar.screen ? bar.screen.title : ""
        color: Theme.navigationBarTitle
        font.family: Theme.boldFontFamily
        font.bold: true
        font.pixelSize: 20
    }

    // Left: the screen's own button, else back.
    Item {
        id: leftSide
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: bar.screen && bar.screen.hasLeftBarButton ? leftButton.width
               : bar.showBack ? backButton.width : 0

        BarButton {
            id: leftButton
            visible: bar.screen ? bar.screen.hasLeftBarButton : false
            button: bar.screen ? bar.screen.leftBarButton : null
            onClicked: bar.screen.triggerBarButton(0)
        }
        Item {
            id: backButton
            visible: bar.showBack
            height: parent.height
            width: backRow.width + 16
            Row {
                id: backRow
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                spacing: 2
                Text {
                    text: "\u2039"
                    textFormat: Text.PlainText
                    color: Theme.navigationBarTitle
                    font.pixelSize: 34
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -3
                }
                Text {
                    textFormat: Text.PlainText
                    text: bar.previousScreen && bar.previousScreen.title.length > 0
                          && bar.previousScreen.title.length < 12 ? bar.previousScreen.title
                                                                  : AppContext.tr("Back")
                    color: Theme.navigationBarTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            opacity: backTap.pressed ? 0.5 : 1
            TapArea { id: backTap; anchors.fill: parent; name: AppContext.tr("Back"); onActivated: bar.backClicked() }
        }
    }

    Item {
        id: rightSide
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: rightButton.visible ? rightButton.width : 0
        BarButton {
            id: rightButton
            anchors.right: parent.right
            visible: bar.screen ? bar.screen.hasRightBarButton : false
            button: bar.screen ? bar.screen.rightBarButton : null
            onClicked: bar.screen.triggerBarButton(1)
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#1affffff"
    }
}
