pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Vehicle

// The vehicle profile: the MODULS/INFO control between the two compare
// controls (each replaces one column's vehicle), the six sections laid out by
// the screen (two columns on a tablet, one stack on a phone), and the notes view.
Item {
    id: view
    required property VehicleProfileScreen screen
    readonly property bool tablet: screen ? screen.isTablet : false

    // Keyboard (the window's F5 and Ctrl+R).
    function refresh() { if (view.screen) view.screen.refresh() }

    Image {
        anchors.fill: parent
        source: view.screen ? view.screen.background : ""
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle { anchors.fill: parent; color: "#99000000" }

    // The buttons bar (ccBUTTONS_View).
    Item {
        id: buttons
        width: parent.width
        height: view.screen ? view.screen.buttonsHeight : 44
        z: 2
        Rectangle { anchors.fill: parent; color: "#e6000000" }

        TankCompareButton {
            id: compare1
            objectName: "compare1"
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: view.screen ? view.screen.comparison.compareTitle : ""
            normalLabel: view.screen ? view.screen.info.segmentNormal : null
            selectedLabel: view.screen ? view.screen.info.segmentSelected : null
            // A new vehicle for column 1.
            onClicked: view.screen.embedCatalogue(VehicleProfileScreen.ReplaceFirst)
        }
        TankSegmentedControl {
            anchors.centerIn: parent
            width: Math.min(parent.width - compare1.width - compare2.width - 28, 320)
            titles: view.screen ? view.screen.info.segmentTitles : ["", ""]
            current: view.screen ? view.screen.info.segment : 0
            normalLabel: view.screen ? view.screen.info.segmentNormal : null
            selectedLabel: view.screen ? view.screen.info.segmentSelected : null
            onPicked: index => view.screen.info.segmentedControlChanged(index)
        }
        TankCompareButton {
            id: compare2
            objectName: "compare2"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: view.screen ? view.screen.comparison.compareTitle : ""
            normalLabel: view.screen ? view.screen.info.segmentNormal : null
            selectedLabel: view.screen ? view.screen.info.segmentSelected : null
            // A new vehicle for column 2.
            onClicked: view.screen.embedCatalogue(VehicleProfileScreen.ReplaceSecond)
        }
    }

    // MODULS: the sections in the scroll view.
    Flickable {
        id: scroll
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: view.screen ? view.screen.info.scrollVisible : true
        clip: true
        contentWidth: width
        contentHeight: (view.screen ? view.screen.sectionsBottom : 0) + 20
        ScrollIndicator.vertical: ScrollIndicator { }

        // Six sections; their rows update in place.
        Repeater {
            model: view.screen ? view.screen.sections : null
            delegate: TankSectionView {
                id: sectionView
                required property string name
                required property rect frame
                required property int stackOrder
                required property int kind
                required property ProfileRowsModel rows
                sectionName: sectionView.name
                moduleKind: sectionView.kind
                rowsModel: sectionView.rows
                screen: view.screen
                tablet: view.tablet
                headerHeight: sectionView.name === "MAIN_View" ? (view.tablet ? 230 : 190) : 0
                x: view.tablet ? sectionView.frame.x + Math.max(0, (scroll.width - 2 * sectionView.frame.width - 30) / 2) : sectionView.frame.x
                y: sectionView.frame.y
                width: sectionView.frame.width
                height: sectionView.frame.height
                z: sectionView.stackOrder
            }
        }
    }

    TankNotesView {
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: view.screen ? view.screen.info.notesVisible : false
        screen: view.screen
    }

    // The favourite star of a single vehicle, over the lower right corner.
    StarButton {
        objectName: "starButton"
        z: 5
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        width: 52; height: 52
        radius: 26
        color: "#cc000000"
        border.color: "#555555"
        visible: view.screen ? view.screen.canStar : false
        starred: view.screen ? view.screen.favourite : false
        onClicked: view.screen.toggleFavourite()
    }
}
