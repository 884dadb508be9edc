pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core
import Ironvale.Components
import Ironvale.Vehicle

// One section of the characteristics: its heading with both vehicles' short
// names, the module buttons (and for the gun the shell buttons) of both columns,
// and the rows with a title and one value per column.
Rectangle {
    id: section
    required property VehicleProfileScreen screen
    property string sectionName: ""
    // The ModuleKind of the section's module buttons; -1 for the vehicle rows.
    property int moduleKind: -1
    property ProfileRowsModel rowsModel: null
    property bool tablet: false
    property real headerHeight: 0

    readonly property real headingHeight: tablet ? 40 : 30
    readonly property real rowHeight: tablet ? 44 : 34
    readonly property real buttonsHeight: tablet ? 64 : 48
    readonly property real titleWidth: width * 0.4
    readonly property real valueWidth: (width - titleWidth) / 2

    function column(index: int): ProfileColumn {
        return screen ? (index === 0 ? screen.column1 : screen.column2) : null
    }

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
                column: section.column(index)
                onWeakspotPressed: section.screen.photos.showColumn(index + 1)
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
            text: section.screen ? section.screen.column1.heading.text : ""
            textFormat: Text.PlainText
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
            text: section.screen ? section.screen.column2.heading.text : ""
            textFormat: Text.PlainText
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
        visible: section.moduleKind >= 0
        y: heading.y + heading.height
        width: parent.width
        height: visible ? section.buttonsHeight : 0
        Repeater {
            model: section.moduleKind >= 0 ? 2 : 0
            delegate: Rectangle {
                id: moduleButton
                required property int index
                readonly property ProfileColumn column: section.column(moduleButton.index)
                readonly property var button: column ? column.moduleButtons[section.moduleKind] : ({})
                objectName: "moduleButton" + (moduleButton.index + 1) + "-" + section.moduleKind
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
                    opacity: moduleButton.column ? moduleButton.column.moduleImageOpacities[section.moduleKind] : 1
                }
                Text {
                    anchors.left: glyph.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    height: parent.height
                    objectName: "moduleTitle" + (moduleButton.index + 1) + "-" + section.moduleKind
                    text: moduleButton.button.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: section.screen ? section.screen.moduleButtonFontSize : 14
                    verticalAlignment: Text.AlignVCenter
                    // A long module name takes two lines, smaller if need be, before it is cut.
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    lineHeight: 0.9
                }
                TapArea {
                    id: tap
                    anchors.fill: parent
                    enabled: moduleButton.button.enabled
                    name: moduleButton.button.title
                    ringRadius: 6
                    onActivated: {
                        var r = moduleButton.mapToItem(null, 0, 0, moduleButton.width, moduleButton.height)
                        section.screen.modules.tapModuleButton(moduleButton.index + 1, section.moduleKind, r)
                    }
                }
            }
        }
    }

    // Shell buttons (gun section).
    Item {
        id: shellRow
        visible: section.sectionName === "GUNS_View"
        y: moduleRow.y + moduleRow.height
        width: parent.width
        height: visible ? section.buttonsHeight : 0
        Repeater {
            model: shellRow.visible ? 2 : 0
            delegate: Row {
                id: shells
                required property int index
                readonly property ProfileColumn column: section.column(shells.index)
                readonly property var buttons: column ? column.shellButtons : []
                x: section.titleWidth + index * section.valueWidth + 4
                y: 6
                spacing: 6
                Repeater {
                    model: shells.buttons.length
                    delegate: Rectangle {
                        id: shellButton
                        required property int index
                        readonly property var shell: shells.buttons[shellButton.index]
                        objectName: "shellButton" + (shells.index + 1) + "-" + (shellButton.index + 1)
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
                            toolTip: name
                            Accessible.checkable: true
                            Accessible.checked: shellButton.shell.selected
                            ringRadius: 6
                            onActivated: section.screen.modules.tapShellButton(shells.index + 1, shellButton.index + 1)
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
            model: section.rowsModel
            delegate: Item {
                id: valueRow
                required property int index
                required property string title
                required property labelState value1
                required property labelState value2
                width: section.width
                height: section.rowHeight
                Rectangle { anchors.fill: parent; color: valueRow.index % 2 ? "#0dcfe2f3" : "transparent" }
                Text {
                    x: 8
                    width: section.titleWidth - 12
                    height: parent.height
                    objectName: "rowTitle_" + valueRow.index
                    text: valueRow.title
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: section.tablet ? 17 : 13
                    // Two lines, smaller if need be, before a title is cut.
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    lineHeight: 0.9
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    x: section.titleWidth
                    width: section.valueWidth
                    height: parent.height
                    text: valueRow.value1.text
                    textFormat: Text.PlainText
                    color: valueRow.value1.color
                    CopyArea { anchors.fill: parent; text: valueRow.value1.text }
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
                    text: valueRow.value2.text
                    textFormat: Text.PlainText
                    color: valueRow.value2.color
                    CopyArea { anchors.fill: parent; text: valueRow.value2.text }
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
