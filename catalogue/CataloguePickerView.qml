import QtQuick
import Ironvale.Catalogue

// The container draws the catalogue it embeds.
Item {
    id: view
    required property CataloguePicker screen

    // Keyboard (the window's F5 and Ctrl+R): the refresh button's download.
    function refresh() { if (view.screen) view.screen.reloadAll() }

    CatalogueScreenView {
        anchors.fill: parent
        screen: view.screen ? view.screen.catalogueScreen : null
    }
}
