#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Where the in-app browser keeps what it keeps: cookies, storage and cache in
// the program's profile folders, or nothing on disk for a throwaway run (the
// tour). The application makes one and hands it to its QML engine (provide);
// every browser view of that engine reads it as `BrowserProfile`, and the one
// web engine profile they share (SharedWebProfile.qml) is built from it on the
// first view. Nothing here needs the web engine itself, which is loaded only
// when a page first opens.
class BrowserProfile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool throwaway READ isThrowaway CONSTANT)
    Q_PROPERTY(QString storagePath READ storagePath CONSTANT)
    Q_PROPERTY(QString cachePath READ cachePath CONSTANT)
public:
    // `throwaway`: off the record, nothing written to disk. Otherwise storage
    // and cache go to the given folders (the program's profile), or, when
    // those are empty, under the app's data and cache folders.
    explicit BrowserProfile(bool throwaway, const QString &storagePath = {},
                            const QString &cachePath = {}, QObject *parent = nullptr);

    bool isThrowaway() const { return m_throwaway; }
    // The profile's storage folder, else "<AppDataLocation>/browser".
    QString storagePath() const;
    // The profile's cache folder, else "<CacheLocation>/browser".
    QString cachePath() const;

    // The browser profile `engine`'s views use; it stays the caller's and must
    // outlive the engine.
    static void provide(QQmlEngine &engine, BrowserProfile &profile);
    // The one provided to `engine`; an engine given none browses off the record.
    static BrowserProfile *create(QQmlEngine *engine, QJSEngine *);

    // The shared web profile reports itself once made (the log says where it
    // keeps data), and is given the guard that refuses pages the program's own
    // bundled files (qrc:). False when the guard could not be put on.
    Q_INVOKABLE bool reportInUse(QObject *webProfile) const;
    // Where the guard module is looked for: next to the program's folder.
    static QString pageGuardPath();

private:
    bool m_throwaway;
    QString m_storagePath;
    QString m_cachePath;
};
