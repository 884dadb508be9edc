#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

// The one web profile of the process, shared by every in-app browser view:
// cookies, storage and cache persist in the app's data and cache folders; a
// throwaway run (the tour) keeps nothing on disk. Views use
// `BrowserProfile.profile`; the application calls configure() before any view.
class BrowserProfile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile CONSTANT)
public:
    explicit BrowserProfile(QObject *parent = nullptr);

    // `throwaway`: off the record, nothing written to disk. Otherwise storage
    // and cache go to the given folders (the program's profile), or, when
    // those are empty, under the app's data and cache folders.
    static void configure(bool throwaway, const QString &storagePath = {},
                          const QString &cachePath = {});
    static bool isThrowaway();
    // The profile's storage folder, else "<AppDataLocation>/browser".
    static QString storagePath();
    // The profile's cache folder, else "<CacheLocation>/browser".
    static QString cachePath();

    // Created on first use (the web engine must be running by then).
    QQuickWebEngineProfile *profile();

private:
    QQuickWebEngineProfile *m_profile = nullptr;
};
