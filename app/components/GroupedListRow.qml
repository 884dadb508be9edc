import QtQuick

// A list screen's row delegate: draws the row's `cell` with `cellComponent`
// (its root has a `cell` property and a `clicked()` signal), reports taps as
// selected(index), and plays the row entrance animation whenever
// `entranceSource` (the list screen) emits rowAnimationRequested(kind).
Item {
    id: row
    required property var cell
    required property int index
    property int entranceKind: 2
    property QtObject entranceSource: null
    signal selected(int index)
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
            function onClicked() { row.selected(row.index) }
        }
    }
    RowEntrance {
        id: entrance
        target: content
        kind: row.entranceKind
        delay: row.list ? Math.max(0, row.y - row.list.contentY) / Math.max(1, row.height) * 40 : 0
    }
    Connections {
        target: row.entranceSource
        function onRowAnimationRequested(kind) {
            entrance.kind = kind
            entrance.start()
        }
    }
}
