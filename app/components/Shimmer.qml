import QtQuick

// A band of light sweeping across whatever it is laid over (a label).
// Put it inside the label's parent, anchored to the label.
Item {
    id: shimmer
    property bool running: true
    property int duration: 1600
    property color glow: "#80ffffff"
    clip: true
    visible: running

    Rectangle {
        id: band
        width: Math.max(24, shimmer.width * 0.35)
        height: shimmer.height * 2
        y: -shimmer.height / 2
        rotation: 18
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#00ffffff" }
            GradientStop { position: 0.5; color: shimmer.glow }
            GradientStop { position: 1.0; color: "#00ffffff" }
        }
        NumberAnimation on x {
            from: -band.width
            to: shimmer.width + band.width
            duration: shimmer.duration
            loops: Animation.Infinite
            running: shimmer.running && shimmer.visible
        }
    }
}
