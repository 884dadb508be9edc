pragma Singleton
import QtQuick
import Ironvale.Core

// Colours, fonts and sizes of the dark look every screen shares.
QtObject {
    // Font families (mapped onto Roboto Condensed at start-up).
    readonly property string fontFamily: "GravenCondC"
    readonly property string boldFontFamily: "GravenCondCBold"
    readonly property real defaultFontSize: 18

    // Screens and rows.
    readonly property color background: "#000000"
    readonly property color surface: "#121417"
    readonly property color surfaceRaised: "#1b1e23"
    readonly property color separator: "#2a2e35"
    readonly property color text: "#ffffff"
    readonly property color secondaryText: "#a9adb4"
    readonly property color disabledText: "#5d6168"
    readonly property color accent: "#d9a441"
    readonly property color accentDark: "#8a6420"
    readonly property color danger: "#e0604f"
    readonly property color positive: "#73c848"

    // The bars (the application delegate's bar look overrides these at start).
    property bool barsOpaque: true
    property color navigationBarBackground: "#000000"
    property color navigationBarTitle: "#ffffff"
    property color tabBarBackground: "#000000"
    property color tabIconNormal: "#aaaaaa"
    property color tabTitleNormal: "#aaaaaa"
    property color tabTitleSelected: "#ffffff"

    readonly property real navigationBarHeight: 44
    readonly property real tabBarHeight: 56
    readonly property real rowHeight: 44
    readonly property real margin: 12

    // A bundled picture by name, resolved by Pictures of Ironvale.Core
    // (nothing for a name that is not there yet).
    function image(name) {
        return name ? Pictures.source(name) : ""
    }
}
