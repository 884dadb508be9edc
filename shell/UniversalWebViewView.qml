import QtQuick
import QtWebEngine
import Ironvale.Core
import Ironvale.Components
import Ironvale.Shell
import Ironvale.Browser

// The in-app browser: the page over the screen's background. The web engine's
// reports go to the screen, which decides what loads and when the overlay goes.
Item {
    id: root
    required property UniversalWebView screen

    ScreenBackground { anchors.fill: parent; screen: root.screen }

    WebEngineView {
        id: web
        anchors.fill: parent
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
            case WebEngineView.LoadSucceededStatus: root.screen.didFinishNavigation(); break
            case WebEngineView.LoadFailedStatus: root.screen.didFailNavigation(request.errorString); break
            case WebEngineView.LoadStoppedStatus: root.screen.didStopNavigation(); break
            }
        }
        onNavigationRequested: function(request) {
            if (!root.screen.acceptNavigation(request.url, request.isMainFrame))
                request.reject()
        }
        // A new window opens here, under the same rule.
        onNewWindowRequested: function(request) {
            if (root.screen.acceptNavigation(request.requestedUrl, true))
                web.url = request.requestedUrl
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
        }
        Connections {
            target: web.profile
            function onDownloadRequested(download) { download.cancel() }
        }
    }
}
