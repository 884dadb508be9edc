pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Players

// A player's vehicles by nation, class or tier: one row each with its
// vehicles, battles and win rate over a bar of its battles (the longest for
// the most) tinted by win rate; then the best vehicles by win rate.
Item {
    id: view
    required property PlayerBreakdownScreen screen

    Rectangle { anchors.fill: parent; color: Theme.background }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: 0.5
    }

    PlayerSegmentedControl {
        id: by
        objectName: "breakdownControl"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 46
        titles: view.screen.byTitles
        current: view.screen.byIndex
        onPicked: function(index) { view.screen.selectBy(index) }
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: by.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: content.height + 24
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: content
            x: 10
            width: flick.width - 20
            spacing: 2

            // Column titles.
            Row {
                width: content.width
                height: 30
                Repeater {
                    model: view.screen.columnTitles
                    delegate: Text {
                        id: head
                        required property string modelData
                        required property int index
                        width: head.index === 0 ? content.width * 0.4 : content.width * 0.2
                        height: 30
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: head.index === 0 ? Text.AlignLeft : Text.AlignRight
                        text: head.modelData
                        textFormat: Text.PlainText
                        color: "#00ffff"
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 16
                    }
                }
            }
            Repeater {
                objectName: "breakdownRows"
                model: view.screen.rows
                delegate: Item {
                    id: group
                    required property string title
                    required property string vehicles
                    required property string battles
                    required property string winRate
                    required property real battleShare
                    required property color tint
                    width: content.width
                    height: 40
                    Rectangle { anchors.fill: parent; color: "#1a1a1a" }
                    // The bar: battles against the most of any group.
                    Rectangle {
                        objectName: "battleBar"
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: 4; bottomMargin: 4 }
                        width: parent.width * group.battleShare
                        color: group.tint
                        opacity: 0.35
                    }
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: [group.title, group.vehicles, group.battles, group.winRate]
                            delegate: Text {
                                id: cellText
                                required property string modelData
                                required property int index
                                width: cellText.index === 0 ? content.width * 0.4 : content.width * 0.2
                                height: 40
                                leftPadding: cellText.index === 0 ? 8 : 0
                                rightPadding: 6
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: cellText.index === 0 ? Text.AlignLeft : Text.AlignRight
                                elide: Text.ElideRight
                                text: cellText.modelData
                                textFormat: Text.PlainText
                                color: cellText.index === 3 ? group.tint : Theme.text
                                font.family: cellText.index === 0 ? Theme.boldFontFamily : Theme.fontFamily
                                font.pixelSize: 17
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 16 }
            Text {
                width: content.width
                text: view.screen.bestTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#00ffff"
                font.family: Theme.boldFontFamily
                font.pixelSize: 18
            }
            Repeater {
                objectName: "bestRows"
                model: view.screen.bestRows
                delegate: Rectangle {
                    id: best
                    required property int index
                    required property string name
                    required property string ratio
                    required property string battles
                    required property color tint
                    width: content.width
                    height: 36
                    color: best.index % 2 ? "#1a1a1a" : "#262626"
                    Text {
                        anchors { left: parent.left; leftMargin: 8; right: ratioText.left; verticalCenter: parent.verticalCenter }
                        text: (best.index + 1) + ". " + best.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.boldFontFamily
                        font.pixelSize: 17
                    }
                    Text {
                        id: ratioText
                        anchors { right: battlesText.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        text: best.ratio
                        textFormat: Text.PlainText
                        color: best.tint
                        font.pixelSize: 17
                    }
                    Text {
                        id: battlesText
                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        width: 70
                        horizontalAlignment: Text.AlignRight
                        text: best.battles
                        textFormat: Text.PlainText
                        color: "#bbbbbb"
                        font.pixelSize: 17
                    }
                }
            }
        }
    }
}
