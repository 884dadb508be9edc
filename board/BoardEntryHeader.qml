pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core
import Ironvale.Components
import Ironvale.Board

// One entry's header: its name and setup, its place on the board (move,
// remove, back to stock), its five module buttons and its shell buttons.
Rectangle {
    id: header
    // The entry's roles, as the board's entry list gives them.
    required property int index
    required property string name
    required property string setup
    required property bool stock
    required property bool ready
    required property bool loading
    required property string problem
    required property string classImage
    required property string tierImage
    required property var modules
    required property var shells
    required property bool first
    required property bool last
    required property ComparisonBoardScreen screen
    property real moduleHeight: 30

    color: "#30d9a441"
    radius: 4
    border.color: Theme.separator

    Text {
        id: nameText
        objectName: "entryName_" + header.index
        x: 26; y: 4
        width: parent.width - 52
        height: 22
        text: header.name
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.boldFontFamily
        font.bold: true
        font.pixelSize: 17
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        CopyArea { objectName: "copyName_" + header.index; anchors.fill: parent; text: nameText.text }
    }
    Text {
        id: setupText
        objectName: "entrySetup_" + header.index
        anchors.top: nameText.bottom
        x: 6
        width: parent.width - 12
        height: 18
        text: header.problem.length > 0 ? header.problem
              : header.loading && !header.ready ? AppContext.tr("Loading...")
              : header.setup
        textFormat: Text.PlainText
        color: header.problem.length > 0 ? Theme.danger
               : header.stock ? Theme.secondaryText : Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        TapArea {
            anchors.fill: parent
            enabled: header.problem.length > 0
            visible: enabled
            name: setupText.text
            onActivated: header.screen.retry(header.index)
        }
    }

    // Class and tier beside the name.
    Image {
        x: 4; y: 5
        width: 20; height: 20
        source: header.classImage.length > 0 ? Theme.image(header.classImage) : ""
        fillMode: Image.PreserveAspectFit
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 5
        width: 20; height: 20
        source: header.tierImage.length > 0 ? Theme.image(header.tierImage) : ""
        fillMode: Image.PreserveAspectFit
    }

    // Place on the board.
    Row {
        id: controls
        anchors.top: setupText.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        BoardButton {
            objectName: "moveLeft_" + header.index
            spokenName: AppContext.tr("Move left")
            text: "\u25c0"
            width: 26
            fontSize: 11
            enabled: !header.first
            onClicked: header.screen.moveEntry(header.index, -1)
        }
        BoardButton {
            objectName: "stockButton_" + header.index
            text: AppContext.tr("Stock")
            width: 46
            fontSize: 11
            enabled: !header.stock
            onClicked: header.screen.resetToStock(header.index)
        }
        BoardButton {
            objectName: "removeButton_" + header.index
            spokenName: AppContext.tr("Remove")
            text: "\u2715"
            width: 26
            fontSize: 11
            onClicked: header.screen.removeEntry(header.index)
        }
        BoardButton {
            objectName: "moveRight_" + header.index
            spokenName: AppContext.tr("Move right")
            text: "\u25b6"
            width: 26
            fontSize: 11
            enabled: !header.last
            onClicked: header.screen.moveEntry(header.index, 1)
        }
    }

    // Modules: each opens the entry's list of that kind.
    Column {
        id: moduleColumn
        anchors.top: controls.bottom
        anchors.topMargin: 4
        x: 4
        width: parent.width - 8
        spacing: 0
        Repeater {
            model: header.modules
            delegate: Item {
                id: moduleRow
                required property var modelData
                width: moduleColumn.width
                height: header.moduleHeight
                BoardButton {
                    id: moduleButton
                    objectName: "moduleButton_" + header.index + "_" + moduleRow.modelData.kind
                    anchors.fill: parent
                    anchors.margins: 2
                    text: moduleRow.modelData.title
                    image: moduleRow.modelData.image
                    selected: !moduleRow.modelData.stock
                    fontSize: 12
                    fitText: true
                    enabled: moduleRow.modelData.enabled
                    onClicked: {
                        var r = moduleButton.mapToItem(null, 0, 0, moduleButton.width, moduleButton.height)
                        header.screen.tapModuleButton(header.index, moduleRow.modelData.kind, r)
                    }
                }
            }
        }
    }

    // Shells.
    Row {
        anchors.top: moduleColumn.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        Repeater {
            model: header.shells
            delegate: BoardButton {
                required property var modelData
                required property int index
                objectName: "shellButton_" + header.index + "_" + (index + 1)
                // The picture says which shell; its name only without one.
                text: modelData.image.length > 0 ? "" : modelData.title
                width: modelData.image.length > 0 ? 34 : implicitWidth
                image: modelData.image
                selected: modelData.selected
                fontSize: 11
                onClicked: header.screen.tapShellButton(header.index, index + 1)
            }
        }
    }
}
