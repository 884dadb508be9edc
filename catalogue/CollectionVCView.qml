import QtQuick

// The container draws the catalogue it embeds.
Item {
    id: view
    property var screen: null

    Collection1VCView {
        anchors.fill: parent
        screen: view.screen ? view.screen.collection1VC : null
    }
}
