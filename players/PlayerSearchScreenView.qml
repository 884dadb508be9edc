pragma ComponentBehavior: Bound
import QtQuick
import Ironvale.Core
import Ironvale.Components
import Ironvale.Players

// The player search: the accounts found on the chosen region, one row each,
// each row entering 30 ms after the one above; a text over the list says why
// it is empty.
RegionSearchView {
    id: players
    readonly property PlayerSearchScreen search: players.screen as PlayerSearchScreen
    entranceStep: 30
    entranceRows: -1

    Text {
        objectName: "emptyText"
        parent: players.list.contentItem
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 40 }
        visible: text.length > 0
        text: players.search ? players.search.emptyText : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.boldFontFamily
        font.pixelSize: 22
    }
}
