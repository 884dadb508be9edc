import QtQuick

// A list screen's row delegate: draws the row's `cell` with `cellComponent`
// (its root has a `cell` property and a `clicked()` signal), hands taps to
// the screen's didSelectRow(index), and plays the row entrance animation
// whenever the screen asks (its rowAnimationRequested(kind) signal).
Item {
    id: row
    required property var cell
    required property int index
    property var screen: null
    property Component cellComponent: null
    property Flickable list: ListView.view

    width: list ? list.width : 0
    height: cell ? cell.height : Theme.rowHeight

    Loader {
        id: content
        width: row.width
        height: row.height
        sourceComponent: row.cellComponent
        onLoaded: item.cell = Qt.binding(function() { return row.cell })
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onClicked() { if (row.screen) row.screen.didSelectRow(row.index) }
        }
    }
    RowEntrance {
        id: entrance
        target: content
        kind: row.screen ? row.screen.tableViewIndexAnimation : 2
        delay: row.list ? Math.max(0, row.y - row.list.contentY) / Math.max(1, row.height) * 40 : 0
    }
    Connections {
        target: row.screen
        function onRowAnimationRequested(kind) {
            entrance.kind = kind
            entrance.start()
        }
    }
}
