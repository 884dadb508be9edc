#pragma once

#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class Services;

// The global services as QML sees them: `AppContext.overlay`, `.alerts`,
// `.navigator`, `.menus`, `.device` and the localization look-up (a web view's
// folders come from the BrowserProfile the application gives its engine). The application owns one and hands it to its QML engine with
// install() before it loads QML; a test builds its own the same way. An engine
// without one gets an empty context (no services: `tr` gives the key back).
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
public:
    // Not default-constructible on purpose: Qt 6.4 would then build the QML
    // singleton itself instead of asking create().
    explicit AppContext(Services *services, QObject *parent = nullptr);

    // `engine`'s QML sees this context as the `AppContext` singleton. Call it
    // before the engine creates the singleton (before it loads QML); the
    // context must outlive the engine.
    void install(QQmlEngine &engine);
    // The context installed on `engine`, else nullptr.
    static AppContext *installed(const QQmlEngine &engine);
    // The engine's singleton: the installed context, else an empty one the engine owns.
    static AppContext *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    void setServices(Services *services);
    Services *services() const { return m_services; }

    ProgressOverlay *overlay() const;
    AlertPresenter *alerts() const;
    Navigator *navigator() const;
    MenuPresenter *menus() const;
    Device *device() const;

    // localizedText(key); the key itself when there are no services.
    Q_INVOKABLE QString tr(const QString &key) const;
    // Puts a shown text (a name, a number, an address) on the clipboard,
    // through the system services; nothing without services.
    Q_INVOKABLE void copyText(const QString &text) const;

signals:
    void servicesChanged();

private:
    Services *m_services = nullptr;
};
