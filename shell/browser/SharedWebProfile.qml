pragma Singleton
import QtQuick
import QtWebEngine
import Ironvale.Shell

// The one web engine profile of the program, shared by every browser view and
// made when the first of them opens (so the web engine loads only then), from
// the application's BrowserProfile: persistent in its folders, or off the record.
WebEngineProfile {
    offTheRecord: BrowserProfile.throwaway
    storageName: BrowserProfile.throwaway ? "" : "browser"
    persistentStoragePath: BrowserProfile.storagePath
    cachePath: BrowserProfile.cachePath
    persistentCookiesPolicy: WebEngineProfile.AllowPersistentCookies

    Component.onCompleted: BrowserProfile.reportInUse()
}
