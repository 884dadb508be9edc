pragma Singleton
import QtQuick
import QtWebEngine
import Ironvale.Shell

// The one web engine profile of the program, shared by every browser view and
// made when the first of them opens (so the web engine loads only then), from
// the application's BrowserProfile: persistent in its folders, or off the record,
// and guarded so that pages never load the program's own bundled files.
WebEngineProfile {
    id: profile
    // Off the record until it knows its folders, so that nothing is written
    // under the engine's own default ones first.
    offTheRecord: true

    Component.onCompleted: {
        if (!BrowserProfile.throwaway) {
            persistentStoragePath = BrowserProfile.storagePath
            cachePath = BrowserProfile.cachePath
            storageName = "browser"
            persistentCookiesPolicy = WebEngineProfile.AllowPersistentCookies
            offTheRecord = false
        }
        BrowserProfile.reportInUse(profile)
    }
}
