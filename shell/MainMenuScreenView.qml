import QtQuick
import Ironvale.Core
import Ironvale.Components
import Ironvale.Shell

// The main menu: the three picture buttons (news, forum, achievements), the
// links to the official site, the blog and the humour feed, and the version
// label. Entries whose screens do not exist yet are shown disabled.
Item {
    id: view
    required property MainMenuScreen screen
    readonly property var available: screen ? screen.available : ({})

    ScreenBackground { anchors.fill: parent; screen: view.screen }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#cc000000" }
            GradientStop { position: 0.45; color: "#66000000" }
            GradientStop { position: 1.0; color: "#e6000000" }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: Math.min(flick.width - 40, 360)
            x: (flick.width - width) / 2
            y: 24
            spacing: 14

            // The wordmark, with a shimmer running over it.
            Item {
                width: parent.width
                height: 86
                Column {
                    id: wordmark
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: -6
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "IRONVALE"
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.boldFontFamily
                        font.bold: true
                        font.pixelSize: 46
                        font.letterSpacing: 4
                        Shimmer {
                            anchors.fill: parent
                            glow: Theme.accent
                            duration: 2600
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: AppContext.tr("COMPANION")
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                        font.letterSpacing: 9
                    }
                }
            }

            Rectangle {
                width: parent.width * 0.4
                height: 2
                radius: 1
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.accentDark
            }
            Item { width: 1; height: 4 }

            MainMenuPictureButton {
                width: column.width
                button: view.screen ? view.screen.buttonNews : null
                name: AppContext.tr("News")
                onClicked: view.screen.pushNews()
            }
            MainMenuPictureButton {
                width: column.width
                button: view.screen ? view.screen.buttonForum : null
                name: AppContext.tr("Forum")
                onClicked: view.screen.pushForum()
            }
            MainMenuPictureButton {
                width: column.width
                button: view.screen ? view.screen.buttonAchievements : null
                name: AppContext.tr("Achievements")
                onClicked: view.screen.pushAchievements()
            }

            Item { width: 1; height: 6 }

            // The links.
            Rectangle {
                width: parent.width
                height: links.height
                radius: 12
                color: "#d9121417"
                border.color: Theme.separator
                clip: true
                Column {
                    id: links
                    width: parent.width
                    MainMenuLinkRow {
                        width: links.width
                        title: AppContext.tr("Official website")
                        detail: AppContext.tr("Opens in your browser")
                        icon: 5
                        enabled: view.available.pushTessmark === true
                        onClicked: view.screen.pushTessmark()
                    }
                    MainMenuLinkRow {
                        width: links.width
                        title: AppContext.tr("Fan blog")
                        detail: AppContext.tr("News and stories from the community")
                        icon: 6
                        enabled: view.available.pushBlog === true
                        onClicked: view.screen.pushBlog()
                    }
                    MainMenuLinkRow {
                        width: links.width
                        title: AppContext.tr("Humour feed")
                        detail: AppContext.tr("The lighter side of the battlefield")
                        icon: 7
                        last: true
                        enabled: view.available.Grinbox === true
                        onClicked: view.screen.Grinbox()
                    }
                }
            }

            Text {
                id: versionLabel
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.screen ? view.screen.versionText : ""
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
}
