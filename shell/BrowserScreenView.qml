pragma ComponentBehavior: Bound
import QtQuick
import QtWebEngine
import Ironvale.Core
import Ironvale.Components
import Ironvale.Shell
import Ironvale.Browser

// The in-app browser: a thin progress bar under the navigation bar while a
// page loads (nothing blocks the window), the page, a plain notice over it
// when an address was refused or went nowhere, and a tool bar: back, forward,
// reload or stop, the page in the system browser, its address copied. The web
// engine's reports go to the screen, which decides what loads.
Item {
    id: root
    required property BrowserScreen screen

    // The window's F5 and Ctrl+R.
    function refresh() { root.screen.reload() }

    ScreenBackground { anchors.fill: parent; screen: root.screen }

    WebEngineView {
        id: web
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tools.top
        backgroundColor: "transparent"
        // The QtWebChannel type file the linter rejects (see shell/CMakeLists.txt)
        // hides the profile's type from it; the engine knows it.
        // qmllint disable type
        profile: SharedWebProfile
        // qmllint enable type
        settings.javascriptEnabled: true
        settings.playbackRequiresUserGesture: false
        settings.javascriptCanOpenWindows: true
        settings.localContentCanAccessRemoteUrls: false
        settings.localContentCanAccessFileUrls: false
        url: root.screen.pageUrl

        onLoadingChanged: function(request) {
            switch (request.status) {
            case WebEngineView.LoadStartedStatus: root.screen.didCommitNavigation(); break
            case WebEngineView.LoadSucceededStatus: root.screen.pageLoaded(); break
            case WebEngineView.LoadFailedStatus: root.screen.didFailNavigation(request.errorString); break
            case WebEngineView.LoadStoppedStatus: root.screen.didStopNavigation(); break
            }
        }
        onLoadProgressChanged: root.screen.progress = web.loadProgress
        onTitleChanged: root.screen.didChangeTitle(web.title)
        onUrlChanged: root.screen.didChangeUrl(web.url)
        onNavigationRequested: function(request) {
            if (!root.screen.acceptNavigation(request.url, request.isMainFrame))
                request.reject()
        }
        // A new window the user opened opens here, under the same rule.
        onNewWindowRequested: function(request) {
            if (root.screen.acceptNewWindow(request.requestedUrl, request.userInitiated))
                web.url = request.requestedUrl
        }
        // The program's own menu, with entries that all work.
        onContextMenuRequested: function(request) {
            request.accepted = true
            var at = web.mapToItem(null, request.position.x, request.position.y)
            root.screen.showContextMenu(request.linkUrl, request.selectedText, at.x, at.y)
        }
        onFeaturePermissionRequested: function(origin, feature) {
            web.grantFeaturePermission(origin, feature, root.screen.acceptPermission(origin, feature))
        }
        onFileSystemAccessRequested: function(request) { request.reject() }
        onCertificateError: function(error) { error.rejectCertificate() }
        onCanGoBackChanged: root.screen.canGoBack = web.canGoBack
        onCanGoForwardChanged: root.screen.canGoForward = web.canGoForward

        Connections {
            target: root.screen
            function onGoBackRequested() { web.goBack() }
            function onGoForwardRequested() { web.goForward() }
            function onReloadRequested() { web.reload() }
            function onStopRequested() { web.stop() }
        }
        Connections {
            target: web.profile
            function onDownloadRequested(download) { download.cancel() }
        }
    }

    // Page progress: a thin bar along the top, under the navigation bar.
    Rectangle {
        id: progressBar
        objectName: "pageProgress"
        anchors.top: parent.top
        anchors.left: parent.left
        height: 3
        width: parent.width * Math.max(0.05, root.screen.progress / 100)
        visible: root.screen.loading
        color: Theme.accent
        Accessible.role: Accessible.ProgressBar
        Accessible.name: AppContext.tr("Loading")
    }

    Rectangle {
        objectName: "pageNotice"
        visible: root.screen.notice.length > 0
        anchors.top: progressBar.bottom
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, 520)
        height: noticeText.implicitHeight + 2 * Theme.margin
        radius: 8
        color: Theme.surfaceRaised
        border.color: Theme.accentDark
        Text {
            id: noticeText
            anchors.fill: parent
            anchors.margins: Theme.margin
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.screen.notice
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 17
        }
    }

    component ToolButton: Item {
        id: button
        property string glyph
        property int glyphSize: 22
        property string name
        signal activated()
        width: 48
        height: parent ? parent.height : 44
        opacity: !enabled ? 0.35 : tap.pressed ? 0.5 : 1
        Text {
            anchors.centerIn: parent
            visible: button.glyph.length > 0
            text: button.glyph
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: button.glyphSize
        }
        // Without a glyph: two sheets, one over the other (a copy).
        Item {
            visible: button.glyph.length === 0
            anchors.centerIn: parent
            width: 20; height: 20
            Rectangle { x: 0; y: 0; width: 13; height: 15; radius: 2; color: "transparent"; border.color: Theme.text; border.width: 1.5 }
            Rectangle { x: 6; y: 5; width: 13; height: 15; radius: 2; color: Theme.surface; border.color: Theme.text; border.width: 1.5 }
        }
        TapArea {
            id: tap
            objectName: button.objectName + "Tap"
            anchors.fill: parent
            enabled: button.enabled
            name: button.name
            onActivated: button.activated()
        }
    }

    Rectangle {
        id: tools
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 44
        color: Theme.surface
        Rectangle { width: parent.width; height: 1; color: Theme.separator }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height
            spacing: Math.max(0, Math.min(24, (tools.width - 5 * 48) / 6))
            ToolButton {
                objectName: "browserBack"
                glyph: "\u2039"
                glyphSize: 34
                name: AppContext.tr("Back")
                enabled: root.screen.canGoBack
                onActivated: root.screen.goBack()
            }
            ToolButton {
                objectName: "browserForward"
                glyph: "\u203A"
                glyphSize: 34
                name: AppContext.tr("Forward")
                enabled: root.screen.canGoForward
                onActivated: root.screen.goForward()
            }
            ToolButton {
                objectName: "browserReload"
                glyph: root.screen.loading ? "\u2715" : "\u21BB"
                name: root.screen.loading ? AppContext.tr("Stop") : AppContext.tr("Reload")
                enabled: root.screen.hasPage
                onActivated: root.screen.loading ? root.screen.stop() : root.screen.reload()
            }
            ToolButton {
                objectName: "browserOutside"
                glyph: "\u2197"
                name: AppContext.tr("Open in the system browser")
                enabled: root.screen.hasPage
                onActivated: root.screen.openInSystemBrowser()
            }
            ToolButton {
                objectName: "browserCopy"
                glyph: ""
                name: AppContext.tr("Copy address")
                enabled: root.screen.hasPage
                onActivated: root.screen.copyAddress()
            }
        }
    }
}
