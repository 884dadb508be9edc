pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Board

// The comparison board: the row titles on the left; one column per entry
// (header with its pickers, then its values with the best marked and the
// changes from stock), scrolling sideways when they do not fit; the
// penetration table below; what the last share did at the bottom.
Item {
    id: view
    required property ComparisonBoardScreen screen
    readonly property bool tablet: screen ? screen.isTablet : false
    readonly property BoardEntryModel entries: screen ? screen.entries : null
    readonly property BoardRowModel rows: screen ? screen.rows : null
    readonly property int entryCount: entries ? entries.count : 0

    readonly property real titleWidth: tablet ? 230 : 110
    readonly property real cellWidth: tablet ? Math.max(190, (width - titleWidth - 24) / Math.max(2, entryCount))
                                             : Math.max(138, (width - titleWidth - 8) / Math.max(2, entryCount))
    readonly property real headerHeight: 272
    readonly property real rowHeight: tablet ? 46 : 42
    readonly property real headingHeight: tablet ? 32 : 28

    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle { anchors.fill: parent; color: "#99000000" }

    // The top bar: add an entry; what the board needs next.
    Rectangle {
        id: topBar
        width: parent.width
        height: 44
        z: 2
        color: "#e6000000"
        BoardButton {
            id: addButton
            objectName: "addVehicleButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "+ " + AppContext.tr("Add vehicle")
            fontSize: 14
            enabled: view.screen ? view.screen.canAdd : false
            onClicked: view.screen.addVehicle()
        }
        Row {
            anchors.right: count.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Repeater {
                model: [AppContext.tr("Table"), AppContext.tr("Penetration")]
                delegate: BoardButton {
                    required property string modelData
                    required property int index
                    objectName: "segment_" + index
                    text: modelData
                    fontSize: 14
                    selected: view.screen ? view.screen.segment === index : index === 0
                    onClicked: view.screen.setSegment(index)
                }
            }
        }
        Text {
            id: count
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: view.screen ? (view.screen.count + "/4") : ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            horizontalAlignment: Text.AlignRight
        }
    }

    // A board from a link: the user's own board is kept until this one is.
    Rectangle {
        id: sharedBar
        objectName: "sharedBar"
        anchors.top: topBar.bottom
        width: parent.width
        height: visible ? Math.max(44, sharedText.implicitHeight + 12) : 0
        visible: view.screen !== null && view.screen.shared
        z: 2
        color: "#e6302a1a"
        Text {
            id: sharedText
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.right: keepButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: AppContext.tr("A shared board. Your own board is kept.")
            textFormat: Text.PlainText
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        BoardButton {
            id: keepButton
            objectName: "keepBoardButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: AppContext.tr("Keep as my board")
            fontSize: 14
            onClicked: view.screen.keepAsMyBoard()
        }
    }

    Text {
        objectName: "boardHint"
        anchors.top: sharedBar.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        visible: text.length > 0 && view.entryCount === 0
        text: view.screen ? view.screen.hint : ""
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: 17
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Flickable {
        id: scroll
        objectName: "boardScroll"
        anchors.top: sharedBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: status.top
        visible: view.entryCount > 0 && view.screen !== null && view.screen.segment === 0
        clip: true
        contentWidth: width
        contentHeight: body.height + 16
        flickableDirection: Flickable.VerticalFlick
        ScrollIndicator.vertical: ScrollIndicator { }

        Column {
            id: body
            y: 8
            width: scroll.width
            spacing: 12

            Row {
                id: table
                x: 4
                width: parent.width - 8

                // Row titles, beside the entries' headers and values.
                Column {
                    id: titles
                    width: view.titleWidth
                    Item {
                        width: parent.width
                        height: view.headerHeight
                        Column {
                            // The header's module rows: 78 points below its top.
                            y: 82
                            Repeater {
                                model: [AppContext.tr("Gun"), AppContext.tr("Turret"), AppContext.tr("Engine"),
                                        AppContext.tr("Chassis"), AppContext.tr("Radio"), AppContext.tr("Shells")]
                                delegate: Text {
                                    required property string modelData
                                    required property int index
                                    width: view.titleWidth - 8
                                    height: 30
                                    text: modelData
                                    textFormat: Text.PlainText
                                    color: Theme.secondaryText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                    Repeater {
                        model: view.rows
                        delegate: Item {
                            id: titleRow
                            required property bool heading
                            required property string title
                            required property int index
                            width: titles.width
                            height: titleRow.heading ? view.headingHeight : view.rowHeight
                            Rectangle {
                                anchors.fill: parent
                                color: titleRow.heading ? "#30d9a441" : titleRow.index % 2 ? "#0dcfe2f3" : "#80121417"
                            }
                            Text {
                                x: 6
                                width: parent.width - 10
                                height: parent.height
                                text: titleRow.title
                                textFormat: Text.PlainText
                                color: titleRow.heading ? Theme.accent : Theme.secondaryText
                                font.family: titleRow.heading ? Theme.boldFontFamily : Theme.fontFamily
                                font.bold: titleRow.heading
                                font.pixelSize: titleRow.heading ? (view.tablet ? 18 : 15) : (view.tablet ? 15 : 12)
                                // Two lines, smaller if need be, before a title is cut.
                                wrapMode: Text.Wrap
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 8
                                lineHeight: 0.9
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }

                // The entries, sideways.
                Flickable {
                    id: columns
                    objectName: "boardColumns"
                    width: table.width - titles.width
                    height: titles.height
                    contentWidth: view.entryCount * view.cellWidth
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    ScrollIndicator.horizontal: ScrollIndicator { }

                    Row {
                        Repeater {
                            model: view.entries
                            delegate: Column {
                                id: entryColumn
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
                                readonly property int entryIndex: index
                                width: view.cellWidth
                                BoardEntryHeader {
                                    objectName: "entryHeader_" + entryColumn.entryIndex
                                    width: view.cellWidth - 4
                                    x: 2
                                    height: view.headerHeight
                                    index: entryColumn.entryIndex
                                    name: entryColumn.name
                                    setup: entryColumn.setup
                                    stock: entryColumn.stock
                                    ready: entryColumn.ready
                                    loading: entryColumn.loading
                                    problem: entryColumn.problem
                                    classImage: entryColumn.classImage
                                    tierImage: entryColumn.tierImage
                                    modules: entryColumn.modules
                                    shells: entryColumn.shells
                                    first: entryColumn.first
                                    last: entryColumn.last
                                    screen: view.screen
                                }
                                Repeater {
                                    model: view.rows
                                    delegate: BoardValueCell {
                                        entryIndex: entryColumn.entryIndex
                                        tablet: view.tablet
                                        width: view.cellWidth
                                        height: heading ? view.headingHeight : view.rowHeight
                                    }
                                }
                            }
                        }
                    }
                }
            }

        }
    }

    Flickable {
        anchors.top: sharedBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: status.top
        visible: view.entryCount > 0 && view.screen !== null && view.screen.segment === 1
        clip: true
        contentWidth: width
        contentHeight: penetration.height + 16
        BoardPenetrationView {
            id: penetration
            objectName: "penetrationView"
            x: 8; y: 8
            width: parent.width - 16
            height: implicitHeight
            screen: view.screen
            tablet: view.tablet
        }
    }

    // The entries' names stay in sight once their headers have scrolled away,
    // and follow the columns sideways.
    Rectangle {
        id: stickyNames
        objectName: "stickyNames"
        anchors.top: scroll.top
        width: parent.width
        height: 30
        z: 1
        visible: scroll.visible && scroll.contentY > view.headerHeight - 24
        color: "#f0121417"
        Item {
            x: 4 + view.titleWidth
            width: parent.width - x - 4
            height: parent.height
            clip: true
            Row {
                x: -columns.contentX
                Repeater {
                    model: view.entries
                    delegate: Text {
                        required property int index
                        required property string name
                        objectName: "stickyName_" + index
                        width: view.cellWidth
                        height: stickyNames.height
                        text: name
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: Theme.boldFontFamily
                        font.pixelSize: view.tablet ? 16 : 13
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#40d9a441" }
    }

    // What the last share did.
    Rectangle {
        id: status
        anchors.bottom: parent.bottom
        width: parent.width
        height: statusText.text.length > 0 ? statusText.implicitHeight + 16 : 0
        color: "#e6000000"
        Text {
            id: statusText
            objectName: "shareStatus"
            anchors.centerIn: parent
            width: parent.width - 24
            text: view.screen ? view.screen.share.status : ""
            textFormat: Text.PlainText
            color: Theme.positive
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
