import QtQuick
import Ironvale.Catalogue

// The container draws the catalogue it embeds.
Item {
    id: view
    required property CollectionVC screen

    Collection1VCView {
        anchors.fill: parent
        screen: view.screen ? view.screen.collection1VC : null
    }
}
