pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core
import Ironvale.Components
import Ironvale.Board

// The penetration table: which entry shoots (and with which of its shells),
// at which entry's hull; the chances per plate and angle, and how they are
// worked out.
Rectangle {
    id: panel
    required property ComparisonBoardScreen screen
    property var pen: screen ? screen.penetration : ({})
    property bool tablet: false

    readonly property real cellHeight: tablet ? 34 : 28
    implicitHeight: content.implicitHeight + 16
    color: "#b0121417"
    border.color: Theme.separator
    radius: 4

    Column {
        id: content
        x: 8; y: 8
        width: panel.width - 16
        spacing: 6

        Text {
            text: AppContext.tr("Penetration chance")
            textFormat: Text.PlainText
            color: Theme.accent
            font.family: Theme.boldFontFamily
            font.bold: true
            font.pixelSize: panel.tablet ? 20 : 17
        }
        // The shooter, its shell, the target.
        Repeater {
            model: [
                { label: AppContext.tr("Shooter"), role: "attacker" },
                { label: AppContext.tr("Shell"), role: "shell" },
                { label: AppContext.tr("Target"), role: "target" }
            ]
            delegate: Flow {
                id: chipRow
                required property var modelData
                width: content.width
                spacing: 4
                visible: (panel.pen.names || []).length > 1
                Text {
                    width: 64
                    height: 30
                    text: chipRow.modelData.label
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: chipRow.modelData.role === "shell"
                           ? (panel.pen.shells || [])
                           : (panel.pen.names || [])
                    delegate: BoardButton {
                        required property var modelData
                        required property int index
                        readonly property string role: chipRow.modelData.role
                        objectName: chipRow.modelData.role + "Chip_" + index
                        text: typeof modelData === "string" ? modelData : modelData.title
                        image: typeof modelData === "string" ? "" : modelData.image
                        selected: typeof modelData === "string"
                                  ? (role === "attacker" ? panel.pen.attacker === index : panel.pen.target === index)
                                  : modelData.selected
                        onClicked: {
                            if (role === "attacker")
                                panel.pen.setAttacker(index)
                            else if (role === "target")
                                panel.pen.setTarget(index)
                            else
                                panel.screen.tapShellButton(panel.pen.attacker, index + 1)
                        }
                    }
                }
            }
        }
        Text {
            objectName: "penetrationCaption"
            width: content.width
            text: panel.pen.caption || ""
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: panel.tablet ? 16 : 14
            wrapMode: Text.WordWrap
        }
        // The table.
        Grid {
            id: table
            visible: panel.pen.available === true
            columns: 4
            readonly property real plateWidth: Math.min(content.width * 0.4, 200)
            readonly property real chanceWidth: Math.min((content.width - plateWidth) / 3, 110)
            Repeater {
                model: panel.pen.available ? panel.pen.header : []
                delegate: Text {
                    required property string modelData
                    required property int index
                    width: index === 0 ? table.plateWidth : table.chanceWidth
                    height: panel.cellHeight
                    text: modelData
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.boldFontFamily
                    font.pixelSize: 13
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Repeater {
                model: panel.pen.available ? panel.pen.rows.length * 4 : 0
                delegate: Rectangle {
                    required property int index
                    readonly property int r: Math.floor(index / 4)
                    readonly property int c: index % 4
                    readonly property var row: panel.pen.rows[r]
                    width: c === 0 ? table.plateWidth : table.chanceWidth
                    height: panel.cellHeight
                    color: r % 2 ? "#0dcfe2f3" : "transparent"
                    Text {
                        objectName: parent.c === 0 ? "penetrationPlate_" + parent.r
                                                   : "penetrationCell_" + parent.r + "_" + (parent.c - 1)
                        anchors.fill: parent
                        text: parent.c === 0 ? parent.row.plate : parent.row.cells[parent.c - 1]
                        textFormat: Text.PlainText
                        color: parent.c === 0 ? "white"
                               : Qt.rgba(1 - parent.row.chances[parent.c - 1] * 0.6, 0.4 + parent.row.chances[parent.c - 1] * 0.6, 0.35, 1)
                        font.family: Theme.fontFamily
                        font.pixelSize: panel.tablet ? 16 : 14
                        horizontalAlignment: parent.c === 0 ? Text.AlignLeft : Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Text {
            width: content.width
            text: panel.pen.note || ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
    }
}
