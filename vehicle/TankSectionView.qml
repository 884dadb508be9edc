pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Components
import Ironvale.Vehicle

// One section of the characteristics: its heading with both vehicles' short
// names, the module buttons (and for the gun the shell buttons) of both columns,
// and the rows with a title and one value per column.
Rectangle {
    id: section
    property var sectionData: null
    required property TankVC screen
    property var columns: []
    property bool tablet: false
    property real headerHeight: 0

    readonly property real headingHeight: tablet ? 40 : 30
    readonly property real rowHeight: tablet ? 44 : 34
    readonly property real buttonsHeight: tablet ? 64 : 48
    readonly property real titleWidth: width * 0.4
    readonly property real valueWidth: (width - titleWidth) / 2

    color: "#b0121417"
    border.color: Theme.separator
    radius: 4
    clip: true

    // Column headers (the vehicle section).
    Row {
        id: headers
        visible: section.headerHeight > 0
        height: section.headerHeight
        width: parent.width
        Repeater {
            model: 2
            delegate: TankHeaderView {
                required property int index
                width: section.width / 2
                height: headers.height
                columnNumber: index + 1
                column: section.columns.length > index ? section.columns[index] : null
                onWeakspotPressed: section.screen.PhotoButton(index + 1)
            }
        }
    }

    Item {
        id: heading
        y: headers.visible ? headers.height : 0
        width: parent.width
        height: section.headingHeight
        Rectangle { anchors.fill: parent; color: "#30d9a441" }
        Text {
            x: section.titleWidth
            width: section.valueWidth
            height: parent.height
            text: section.sectionData ? section.sectionData.heading1.text : ""
            color: Theme.accent
            font.family: Theme.boldFontFamily
            font.bold: true
            font.pixelSize: section.tablet ? 20 : 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Text {
            x: section.titleWidth + section.valueWidth
            width: section.valueWidth
            height: parent.height
            text: section.sectionData ? section.sectionData.heading2.text : ""
            color: Theme.accent
            font.family: Theme.boldFontFamily
            font.bold: true
            font.pixelSize: section.tablet ? 20 : 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // Module buttons: each opens its drop-down list below it.
    Item {
        id: moduleRow
        visible: section.sectionData !== null && section.sectionData.kind >= 0
        y: heading.y + heading.height
        width: parent.width
        height: visible ? section.buttonsHeight : 0
        Repeater {
            model: section.sectionData && section.sectionData.kind >= 0 ? section.sectionData.moduleButtons.length : 0
            delegate: Rectangle {
                id: moduleButton
                required property int index
                readonly property var modelData: section.sectionData.moduleButtons[moduleButton.index]
                readonly property var button: modelData.button
                x: section.titleWidth + moduleButton.index * section.valueWidth + 4
                y: 6
                width: section.valueWidth - 8
                height: parent.height - 12
                radius: 6
                visible: button.visible
                color: tap.pressed ? "#40ffffff" : "#26ffffff"
                border.color: Theme.separator
                opacity: button.enabled ? 1 : 0.6
                Image {
                    id: glyph
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - 14; height: width
                    source: Theme.image(moduleButton.button.image)
                    opacity: moduleButton.modelData.imageOpacity
                }
                Text {
                    anchors.left: glyph.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    height: parent.height
                    text: moduleButton.button.title
                    color: "white"
                    font.pixelSize: section.screen ? section.screen.moduleButtonFontSize : 14
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                TapArea {
                    id: tap
                    anchors.fill: parent
                    enabled: moduleButton.button.enabled
                    name: moduleButton.button.title
                    ringRadius: 6
                    onActivated: {
                        var r = moduleButton.mapToItem(null, 0, 0, moduleButton.width, moduleButton.height)
                        section.screen.btnShowList(moduleButton.index + 1, section.sectionData.kind, r)
                    }
                }
            }
        }
    }

    // Shell buttons (gun section).
    Item {
        id: shellRow
        visible: section.sectionData !== null && section.sectionData.name === "GUNS_View"
        y: moduleRow.y + moduleRow.height
        width: parent.width
        height: visible ? section.buttonsHeight : 0
        Repeater {
            model: shellRow.visible ? 2 : 0
            delegate: Row {
                id: shells
                required property int index
                readonly property var buttons: section.columns.length > index ? section.columns[index].ammoButtons : []
                x: section.titleWidth + index * section.valueWidth + 4
                y: 6
                spacing: 6
                Repeater {
                    model: shells.buttons.length
                    delegate: Rectangle {
                        id: shellButton
                        required property int index
                        readonly property var shell: shells.buttons[shellButton.index]
                        width: Math.min(shellRow.height - 12, (section.valueWidth - 8) / 3 - 6)
                        height: width
                        radius: 6
                        visible: shell.visible
                        color: shell.selected ? "#60d9a441" : "#26ffffff"
                        border.color: shell.selected ? Theme.accent : Theme.separator
                        border.width: shell.selected ? 2 : 1
                        Image {
                            anchors.fill: parent
                            anchors.margins: 4
                            source: parent.shell.image.length > 0 ? Theme.image(parent.shell.image) : ""
                            fillMode: Image.PreserveAspectFit
                        }
                        TapArea {
                            anchors.fill: parent
                            name: shellButton.shell.title.length > 0 ? shellButton.shell.title
                                                                      : shellButton.shell.image.replace("Shells_", "")
                            Accessible.checkable: true
                            Accessible.checked: shellButton.shell.selected
                            ringRadius: 6
                            onActivated: section.screen.btnAmmo(shells.index + 1, shellButton.index + 1)
                        }
                    }
                }
            }
        }
    }

    Column {
        y: shellRow.y + shellRow.height
        width: parent.width
        Repeater {
            model: section.sectionData ? section.sectionData.rows.length : 0
            delegate: Item {
                id: valueRow
                required property int index
                readonly property var modelData: section.sectionData.rows[valueRow.index]
                width: section.width
                height: section.rowHeight
                Rectangle { anchors.fill: parent; color: valueRow.index % 2 ? "#0dcfe2f3" : "transparent" }
                Text {
                    x: 8
                    width: section.titleWidth - 12
                    height: parent.height
                    text: valueRow.modelData.title
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: section.tablet ? 17 : 13
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    x: section.titleWidth
                    width: section.valueWidth
                    height: parent.height
                    text: valueRow.modelData.value1.text
                    color: valueRow.modelData.value1.color
                    font.family: Theme.fontFamily
                    font.pixelSize: section.tablet ? 18 : 14
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                Text {
                    x: section.titleWidth + section.valueWidth
                    width: section.valueWidth
                    height: parent.height
                    text: valueRow.modelData.value2.text
                    color: valueRow.modelData.value2.color
                    font.family: Theme.fontFamily
                    font.pixelSize: section.tablet ? 18 : 14
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#1affffff" }
            }
        }
    }
}
