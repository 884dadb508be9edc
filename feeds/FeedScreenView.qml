pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core
import Ironvale.Components
import Ironvale.Feeds

// The feed reader's table: one section per item, its title above, its text or
// picture as the row, its date below. Dimmed and inert while refreshing.
Item {
    id: root
    required property FeedScreen screen

    // Keyboard (the window's F5 and Ctrl+R): the refresh button's reading.
    function refresh() { if (root.screen.tableEnabled) root.screen.refresh() }

    ScreenBackground { anchors.fill: parent; screen: root.screen }

    KeyListView {
        id: table
        objectName: "feedTable"
        anchors.fill: parent
        clip: true
        model: root.screen.sections
        opacity: root.screen.tableOpacity
        enabled: root.screen.tableEnabled
        interactive: root.screen.tableEnabled
        boundsBehavior: Flickable.StopAtBounds
        Accessible.name: root.screen.title
        onEntered: function(index) { root.screen.tapRow(index) }

        delegate: Column {
            id: section
            required property int index
            required property var header
            required property color headerTint
            required property var cell
            required property bool picture
            required property var footer
            required property color footerTint
            required property bool read
            width: ListView.view.width

            Rectangle {
                width: section.width
                height: headerText.implicitHeight + 12
                color: section.headerTint
                Text {
                    id: headerText
                    objectName: "sectionHeader"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.header.text
                    color: section.header.color
                    opacity: section.read ? 0.55 : 1
                    font.family: section.header.fontFamily
                    font.bold: true
                    font.pixelSize: section.header.fontSize
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }

            Item {
                id: row
                objectName: "feedRow"
                width: section.width
                height: section.picture ? section.cell.height : textRow.implicitHeight

                // A text row: as high as its laid-out summary (up to six lines),
                // the item's own picture beside it when it has one.
                Item {
                    id: textRow
                    anchors.fill: parent
                    visible: !section.picture
                    readonly property bool hasThumbnail: !section.picture && section.cell.icon1.url.toString().length > 0
                    readonly property int padding: 8
                    implicitHeight: Math.max(summary.implicitHeight, hasThumbnail ? thumbnail.height : 0, 4) + 2 * padding

                    Rectangle { anchors.fill: parent; color: section.cell.backgroundColor }
                    ShowCellImage {
                        id: thumbnail
                        objectName: "feedThumbnail"
                        part: textRow.hasThumbnail ? section.cell.icon1 : null
                        visible: textRow.hasThumbnail
                        x: 10
                        y: textRow.padding
                        width: 72
                        height: 72
                    }
                    Text {
                        id: summary
                        objectName: "feedSummary"
                        x: textRow.hasThumbnail ? thumbnail.x + thumbnail.width + 10 : 15
                        y: textRow.padding
                        width: Math.max(0, textRow.width - x - (section.cell.disclosure ? 28 : 10))
                        text: section.picture ? "" : section.cell.textBig1.text
                        color: Theme.text
                        opacity: section.read ? 0.55 : 1
                        font.family: section.cell.textBig1.fontFamily
                        font.pixelSize: section.cell.textBig1.fontSize
                        wrapMode: Text.Wrap
                        maximumLineCount: section.cell.textBig1.lines
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Image {
                        visible: section.cell.disclosure
                        width: 8; height: 16
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        source: Theme.image("disclosureIndicator.png")
                    }
                    TapArea {
                        anchors.fill: parent
                        enabled: textRow.visible
                        role: Accessible.ListItem
                        tabStop: false
                        name: section.header.text
                        onActivated: root.screen.tapRow(section.index)
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    visible: section.picture
                    color: section.cell.backgroundColor
                    Image {
                        id: picture
                        objectName: "feedPicture"
                        anchors.fill: parent
                        source: section.picture ? section.cell.icon2.url : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Image {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 160)
                        height: Math.min(parent.height, 100)
                        fillMode: Image.PreserveAspectFit
                        source: section.picture && section.cell.icon2.placeholder.length > 0 ? Theme.image(section.cell.icon2.placeholder) : ""
                        visible: picture.status !== Image.Ready && String(source).length > 0
                    }
                    Spinner {
                        anchors.centerIn: parent
                        width: 28; height: 28
                        running: section.cell.spinning2 && picture.status === Image.Loading
                    }
                    TapArea {
                        anchors.fill: parent
                        role: Accessible.ListItem
                        tabStop: false
                        name: section.header.text
                        onActivated: root.screen.tapRow(section.index)
                    }
                }
                RowEntrance {
                    id: entrance
                    target: row
                    kind: root.screen.rowEntrance
                    delay: Math.max(0, Math.min(section.index, 10)) * 40
                }
                Connections {
                    target: root.screen
                    function onEntranceRevisionChanged() { entrance.start() }
                }
                Component.onCompleted: entrance.start()
            }

            Rectangle {
                width: section.width
                height: 26
                color: section.footerTint
                Text {
                    objectName: "sectionFooter"
                    anchors.fill: parent
                    anchors.rightMargin: 10
                    text: section.footer.text
                    color: section.footer.color
                    font.family: section.footer.fontFamily
                    font.bold: section.footer.fontFamily === Theme.boldFontFamily
                    font.pixelSize: section.footer.fontSize
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
