pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core

// The black tab bar: an icon and a title per tab, white when selected, light
// gray otherwise; tabs whose screens do not exist yet are disabled.
Rectangle {
    id: bar
    property var titles: []
    property var enabledTabs: []
    property int currentIndex: 0
    signal tabClicked(int index)

    height: Theme.tabBarHeight
    color: Theme.tabBarBackground
    opacity: Theme.barsOpaque ? 1 : 0.92

    Accessible.role: Accessible.PageTabList
    Accessible.name: AppContext.tr("Tabs")

    Rectangle { width: parent.width; height: 1; color: "#26ffffff" }

    Row {
        anchors.fill: parent
        Repeater {
            model: 5
            delegate: Item {
                id: tab
                required property int index
                readonly property bool selected: bar.currentIndex === index
                readonly property bool usable: bar.enabledTabs.length > index ? bar.enabledTabs[index] === true : false
                readonly property color tint: selected ? Theme.tabTitleSelected : Theme.tabTitleNormal
                width: bar.width / 5
                height: bar.height
                opacity: usable ? 1 : 0.3

                Rectangle {
                    visible: tab.selected
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.5
                    height: 2
                    color: Theme.accent
                }
                LineIcon {
                    id: iconBox
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 7
                    kind: tab.index
                    color: tab.selected ? Theme.tabTitleSelected : Theme.tabIconNormal
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: iconBox.bottom
                    anchors.topMargin: 3
                    text: bar.titles.length > tab.index ? bar.titles[tab.index] : ""
                    textFormat: Text.PlainText
                    color: tab.tint
                    font.family: Theme.fontFamily
                    font.bold: tab.selected
                    font.pixelSize: 12
                }
                TapArea {
                    anchors.fill: parent
                    enabled: tab.usable
                    role: Accessible.PageTab
                    name: bar.titles.length > tab.index ? bar.titles[tab.index] : ""
                    Accessible.selected: tab.selected
                    onActivated: bar.tabClicked(tab.index)
                }
            }
        }
    }
}
