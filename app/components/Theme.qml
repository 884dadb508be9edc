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

    // The lists' rows: section headers (black, cyan text) and the two row tints.
    readonly property color sectionHeaderBackground: "#000000"
    readonly property color sectionHeaderText: "#00ffff"
    readonly property color rowTint: "#cc262626"
    readonly property color rowTintAlternate: "#cc1a1a1a"
    readonly property color rowDetailText: "#bbbbbb"

    // Whether the last TapArea fired from the keyboard (or a screen reader), not
    // a tap: a menu it opens then takes the keyboard's focus, with its ring.
    property bool keyboardActivation: false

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

    // The visible texts of a ShowCell, joined: the name a screen reader gives its row.
    function cellText(cell) {
        if (!cell)
            return ""
        var parts = [cell.textBig1, cell.text1, cell.text2, cell.textBigLeft, cell.textBigRight,
                     cell.text3, cell.textHalfUp, cell.textHalfDown, cell.textBig2]
        var texts = []
        for (var i = 0; i < parts.length; ++i) {
            if (parts[i] && parts[i].visible)
                texts.push(parts[i].text)
        }
        return joined(texts)
    }
    // Texts shown side by side, said as one: the non-empty ones, with commas.
    function joined(texts) {
        var kept = []
        for (var i = 0; i < texts.length; ++i) {
            if (texts[i] && texts[i].length > 0)
                kept.push(texts[i])
        }
        return kept.join(", ")
    }
    // The sourceSize of a picture shown at `width` by `height`: a remote one is
    // decoded at most at twice that, a bundled one has none, so that the Image
    // takes its @2x file on a 2x display. (Set whole: a size half set, one side
    // -1, makes Qt scale a cached picture to an absurd size.)
    function pictureSize(remote, width, height) {
        return remote ? Qt.size(2 * width, 2 * height) : Qt.size(-1, -1)
    }
    // A bundled picture by name, resolved by Pictures of Ironvale.Core
    // (nothing for a name that is not there yet).
    function image(name) {
        return name ? Pictures.source(name) : ""
    }
}
