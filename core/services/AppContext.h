#pragma once

#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/Profile.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class Services;

// The global services as QML sees them: `AppContext.overlay`, `.alerts`,
// `.navigator`, `.menus`, `.device`, plus the localization look-up and the
// bundled image addresses. The application calls setServices before it loads QML.
class AppContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ProgressOverlay *overlay READ overlay NOTIFY servicesChanged)
    Q_PROPERTY(AlertPresenter *alerts READ alerts NOTIFY servicesChanged)
    Q_PROPERTY(Navigator *navigator READ navigator NOTIFY servicesChanged)
    Q_PROPERTY(MenuPresenter *menus READ menus NOTIFY servicesChanged)
    Q_PROPERTY(Device *device READ device NOTIFY servicesChanged)
    // Where a web view keeps its storage and cache (a WebEngineProfile's
    // persistentStoragePath and cachePath); empty: the engine's own folders.
    Q_PROPERTY(QString webStorageDirectory READ webStorageDirectory NOTIFY profileChanged)
    Q_PROPERTY(QString webCacheDirectory READ webCacheDirectory NOTIFY profileChanged)
public:
    static AppContext *instance();
    static AppContext *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    static void setServices(Services *services);
    static Services *services();
    // The folders of this run (the application sets them before it loads QML).
    static void setProfile(const Profile &profile);

    ProgressOverlay *overlay() const;
    AlertPresenter *alerts() const;
    Navigator *navigator() const;
    MenuPresenter *menus() const;
    Device *device() const;
    QString webStorageDirectory() const { return m_profile.webStorageDirectory; }
    QString webCacheDirectory() const { return m_profile.webCacheDirectory; }

    // localizedText(key); the key itself when there are no services yet.
    Q_INVOKABLE QString tr(const QString &key) const;
    // "qrc:/images/<name>".
    Q_INVOKABLE QString image(const QString &name) const;

signals:
    void servicesChanged();
    void profileChanged();

private:
    explicit AppContext(QObject *parent = nullptr);
    Services *m_services = nullptr;
    Profile m_profile;
};
