pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Ironvale.Core
import Ironvale.Components
import Ironvale.Players

// A player's history: the battles since last time on their own, then a chart
// of the chosen counter over the stored snapshots, dates along the bottom.
Item {
    id: view
    required property PlayerHistoryScreen screen

    Rectangle { anchors.fill: parent; color: "#000000" }
    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: 0.5
    }

    Column {
        id: since
        objectName: "sinceTable"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 4
        Text {
            objectName: "sinceTitle"
            width: since.width
            text: view.screen.sinceTitle
            textFormat: Text.PlainText
            color: "#00ffff"
            wrapMode: Text.Wrap
            font.family: Theme.boldFontFamily
            font.pixelSize: 20
        }
        Repeater {
            model: view.screen.sinceRows
            delegate: Rectangle {
                id: sinceRow
                required property string label
                required property string value
                required property int index
                width: since.width
                height: 34
                color: sinceRow.index % 2 ? "#1a1a1a" : "#262626"
                Text {
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    text: sinceRow.label
                    textFormat: Text.PlainText
                    color: "#ffffff"
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                }
                Text {
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    text: sinceRow.value
                    CopyArea { objectName: "copyValue"; anchors.fill: parent; text: sinceRow.value }
                    textFormat: Text.PlainText
                    color: "#fff9b8"
                    font.family: Theme.boldFontFamily
                    font.pixelSize: 20
                }
            }
        }
    }

    PlayerSegmentedControl {
        id: measures
        objectName: "measureControl"
        anchors { left: parent.left; right: parent.right; top: since.bottom; topMargin: 12 }
        height: 46
        titles: view.screen.measureTitles
        current: view.screen.measureIndex
        fontSize: width / Math.max(1, titles.length) < 110 ? 12 : 16
        onPicked: function(index) { view.screen.selectMeasure(index) }
    }

    Text {
        id: caption
        objectName: "chartCaption"
        anchors { left: parent.left; right: parent.right; top: measures.bottom; margins: 12 }
        text: view.screen.caption
        textFormat: Text.PlainText
        color: "#bbbbbb"
        font.family: Theme.fontFamily
        font.pixelSize: 15
    }

    // The chart: value labels on the left, dates under the plot.
    Item {
        id: chart
        objectName: "historyChart"
        anchors { left: parent.left; right: parent.right; top: caption.bottom; bottom: parent.bottom
                  leftMargin: 12; rightMargin: 24; topMargin: 8; bottomMargin: 12 }
        readonly property real axisWidth: 84
        readonly property real dateHeight: 28

        Rectangle {
            id: plot
            x: chart.axisWidth
            width: chart.width - chart.axisWidth
            height: chart.height - chart.dateHeight
            color: "#99000000"
            border.color: "#555555"
        }
        Repeater {
            model: view.screen.valueTicks
            delegate: Item {
                id: valueTick
                required property real at
                required property string text
                Rectangle {
                    x: plot.x; width: plot.width; height: 1
                    y: plot.height * (1 - valueTick.at)
                    color: "#333333"
                }
                Text {
                    x: 0
                    width: chart.axisWidth - 6
                    y: plot.height * (1 - valueTick.at) - height / 2
                    horizontalAlignment: Text.AlignRight
                    text: valueTick.text
                    textFormat: Text.PlainText
                    color: "#bbbbbb"
                    font.pixelSize: 13
                }
            }
        }
        Repeater {
            objectName: "dateTicks"
            model: view.screen.dateTicks
            delegate: Text {
                id: dateTick
                required property real at
                required text // the tick's text role
                x: Math.max(0, Math.min(chart.width - width, plot.x + plot.width * dateTick.at - width / 2))
                y: plot.height + 6
                textFormat: Text.PlainText
                color: "#bbbbbb"
                font.pixelSize: 13
            }
        }
        Shape {
            id: line
            anchors.fill: plot
            visible: view.screen.points.length > 1
            ShapePath {
                strokeColor: "#fff9b8"
                strokeWidth: 3
                fillColor: "transparent"
                PathPolyline {
                    path: {
                        const points = view.screen.points
                        const out = []
                        for (let i = 0; i < points.length; ++i)
                            out.push(Qt.point(points[i].x * line.width, (1 - points[i].y) * line.height))
                        return out
                    }
                }
            }
        }
        Repeater {
            model: view.screen.points
            delegate: Rectangle {
                id: dot
                required property var modelData
                width: 10; height: 10; radius: 5
                color: "#00ffff"
                x: plot.x + dot.modelData.x * plot.width - width / 2
                y: (1 - dot.modelData.y) * plot.height - height / 2
            }
        }
    }
}
