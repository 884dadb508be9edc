pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Components

// STATS / TANKS / MEDALS: black titles on the segment texture, the selected
// one light yellow (#FFF9B8) on black, in the bold condensed font.
Rectangle {
    id: control
    property var titles: []
    property int current: 0
    property int fontSize: 18
    signal picked(int index)

    implicitHeight: 46
    color: "#000000"
    border.color: "#000000"
    border.width: 5

    Row {
        anchors.fill: parent
        anchors.margins: control.border.width
        Repeater {
            model: control.titles
            delegate: Item {
                id: segment
                required property int index
                required property string modelData
                readonly property bool selected: control.current === index
                objectName: "segment" + index
                width: (control.width - 2 * control.border.width) / Math.max(1, control.titles.length)
                height: parent.height
                Image {
                    anchors.fill: parent
                    source: Theme.image("segment3.jpg")
                    fillMode: Image.Stretch
                    visible: !segment.selected
                }
                Rectangle {
                    anchors.fill: parent
                    color: "#000000"
                    border.color: "#fff9b8"
                    border.width: 1
                    visible: segment.selected
                }
                Text {
                    anchors.centerIn: parent
                    text: segment.modelData
                    textFormat: Text.PlainText
                    color: segment.selected ? "#fff9b8" : "#000000"
                    font.family: Theme.boldFontFamily
                    font.pixelSize: control.fontSize
                }
                TapArea {
                    anchors.fill: parent
                    role: Accessible.PageTab
                    name: segment.modelData
                    Accessible.selected: segment.selected
                    onActivated: control.picked(segment.index)
                }
            }
        }
    }
}
