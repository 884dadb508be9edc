pragma ComponentBehavior: Bound
import QtQuick

// A band of light sweeping across a label, as the shimmer of a loading or
// highlighted title. Lay it over the label (anchors.fill) with `target` set to
// it: over a Text, a brighter copy of the text shows through the moving band;
// over any other item, a soft translucent band passes.
Item {
    id: shimmer
    property Item target: parent
    property bool running: true
    property int duration: 1800
    property color glow: "#ffffff"
    property real bandWidth: Math.max(28, width * 0.28)
    // The target as a label, or null when it is none.
    readonly property Text label: target as Text
    readonly property bool overText: label !== null
    property real position: -bandWidth
    visible: running

    NumberAnimation on position {
        from: -shimmer.bandWidth
        to: shimmer.width + shimmer.bandWidth
        duration: shimmer.duration
        loops: Animation.Infinite
        running: shimmer.running && shimmer.visible && shimmer.width > 0
    }

    // Three nested windows of growing brightness give the band soft edges.
    Repeater {
        model: shimmer.overText ? 3 : 0
        delegate: Item {
            required property int index
            readonly property real w: shimmer.bandWidth * (1 - index * 0.3)
            x: shimmer.position - w / 2
            width: w
            height: shimmer.height
            clip: true
            opacity: 0.35
            Text {
                x: -parent.x
                width: shimmer.target ? shimmer.target.width : 0
                height: shimmer.target ? shimmer.target.height : 0
                text: shimmer.label ? shimmer.label.text : ""
                textFormat: Text.PlainText
                font: shimmer.label ? shimmer.label.font : Qt.font({})
                horizontalAlignment: shimmer.label ? shimmer.label.horizontalAlignment : Text.AlignLeft
                verticalAlignment: shimmer.label ? shimmer.label.verticalAlignment : Text.AlignTop
                wrapMode: shimmer.label ? shimmer.label.wrapMode : Text.NoWrap
                elide: shimmer.label ? shimmer.label.elide : Text.ElideNone
                maximumLineCount: shimmer.label ? shimmer.label.maximumLineCount : 1
                color: shimmer.glow
            }
        }
    }

    Item {
        anchors.fill: parent
        clip: true
        visible: !shimmer.overText
        Rectangle {
            x: shimmer.position - width / 2
            width: shimmer.bandWidth
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#00ffffff" }
                GradientStop { position: 0.5; color: "#38ffffff" }
                GradientStop { position: 1.0; color: "#00ffffff" }
            }
        }
    }
}
