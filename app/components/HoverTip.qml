import QtQuick
import QtQuick.Controls

// The word of a control that shows a symbol or a picture, over the control
// the pointer rests on (see TapArea.toolTip).
Item {
    id: hoverTip
    property Item target: null
    property alias text: tip.text
    ToolTip {
        id: tip
        objectName: "hoverTip"
        parent: hoverTip.target
        visible: hoverTip.target !== null
        delay: 600
    }
}
