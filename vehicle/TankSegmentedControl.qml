pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Components

// Two segments: normal titles in the light yellow bold font, the selected one
// black on a light yellow background.
Rectangle {
    id: control
    property var titles: ["", ""]
    property int current: 0
    property bool secondEnabled: true
    property var normalLabel: null
    property var selectedLabel: null
    signal picked(int index)

    implicitHeight: 32
    radius: 6
    color: "transparent"
    border.color: normalLabel ? normalLabel.color : "#fff9b8"
    border.width: 1

    Row {
        anchors.fill: parent
        Repeater {
            model: 2
            delegate: Rectangle {
                id: segment
                required property int index
                readonly property bool selected: control.current === segment.index
                readonly property bool enabledSegment: segment.index === 0 || control.secondEnabled
                width: control.width / 2
                height: control.height
                radius: control.radius
                color: selected ? (control.normalLabel ? control.normalLabel.color : "#fff9b8") : "transparent"
                opacity: enabledSegment ? 1 : 0.4
                Text {
                    anchors.fill: parent
                    anchors.margins: 4
                    text: control.titles[segment.index] || ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    font.family: control.normalLabel ? control.normalLabel.fontFamily : "GravenCondCBold"
                    font.bold: true
                    font.pixelSize: control.normalLabel ? control.normalLabel.fontSize : 18
                    color: parent.selected ? (control.selectedLabel ? control.selectedLabel.color : "black")
                                           : (control.normalLabel ? control.normalLabel.color : "#fff9b8")
                }
                TapArea {
                    anchors.fill: parent
                    enabled: segment.enabledSegment
                    role: Accessible.PageTab
                    name: control.titles[segment.index] || ""
                    Accessible.selected: segment.selected
                    ringRadius: 6
                    onActivated: control.picked(segment.index)
                }
            }
        }
    }
}
