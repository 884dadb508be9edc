pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ironvale.Core
import Ironvale.Components
import Ironvale.Vehicle

// The vehicle profile: the MODULS/INFO control with the two compare controls
// (tags 200 and 201), the six sections laid out by the screen (two columns on a
// tablet, one stack on a phone), and the notes view.
Item {
    id: view
    required property TankVC screen
    readonly property bool tablet: screen ? screen.isTablet : false
    readonly property var sections: screen ? screen.sections : []
    readonly property var columns: screen ? screen.columns : []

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
            text: view.screen ? view.screen.compareTitle : ""
            normalLabel: view.screen ? view.screen.segmentNormal : null
            selectedLabel: view.screen ? view.screen.segmentSelected : null
            // Tag 200: a new vehicle for column 1.
            onClicked: view.screen.prepareForSegue(200)
        }
        TankSegmentedControl {
            anchors.centerIn: parent
            width: Math.min(parent.width - compare1.width - compare2.width - 28, 320)
            titles: view.screen ? view.screen.segmentTitles : ["", ""]
            current: view.screen ? view.screen.segment : 0
            normalLabel: view.screen ? view.screen.segmentNormal : null
            selectedLabel: view.screen ? view.screen.segmentSelected : null
            onPicked: index => view.screen.segmentedControlChanged(index)
        }
        TankCompareButton {
            id: compare2
            objectName: "compare2"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: view.screen ? view.screen.compareTitle : ""
            normalLabel: view.screen ? view.screen.segmentNormal : null
            selectedLabel: view.screen ? view.screen.segmentSelected : null
            // Tag 201: a new vehicle for column 2.
            onClicked: view.screen.prepareForSegue(201)
        }
    }

    // MODULS: the sections in the scroll view.
    Flickable {
        id: scroll
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: view.screen ? view.screen.scrollVisible : true
        clip: true
        contentWidth: width
        contentHeight: {
            var bottom = 0
            for (var i = 0; i < view.sections.length; ++i) {
                var f = view.sections[i].frame
                bottom = Math.max(bottom, f.y + f.height)
            }
            return bottom + 20
        }
        ScrollIndicator.vertical: ScrollIndicator { }

        // Six sections; their contents update in place.
        Repeater {
            model: view.sections.length
            delegate: TankSectionView {
                required property int index
                readonly property var modelData: view.sections[index]
                sectionData: modelData
                screen: view.screen
                columns: view.columns
                tablet: view.tablet
                headerHeight: modelData.name === "MAIN_View" ? (view.tablet ? 230 : 190) : 0
                x: view.tablet ? modelData.frame.x + Math.max(0, (scroll.width - 2 * modelData.frame.width - 30) / 2) : modelData.frame.x
                y: modelData.frame.y
                width: modelData.frame.width
                height: modelData.frame.height
                z: modelData.z
            }
        }
    }

    TankNotesView {
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: view.screen ? view.screen.notesVisible : false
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
