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

    // `throwaway`: off the record, nothing written to disk.
    static void configure(bool throwaway);
    static bool isThrowaway();
    // "<AppDataLocation>/browser"
    static QString storagePath();

    // Created on first use (the web engine must be running by then).
    QQuickWebEngineProfile *profile();

private:
    QQuickWebEngineProfile *m_profile = nullptr;
};
