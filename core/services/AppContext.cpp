#include "services/AppContext.h"

#include "services/Services.h"
#include "services/SystemServices.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {
// The engine's dynamic property that holds its installed context.
constexpr char InstalledContext[] = "ironvaleAppContext";
} // namespace

AppContext::AppContext(Services *services, QObject *parent)
    : QObject(parent), m_services(services)
{
}

void AppContext::install(QQmlEngine &engine)
{
    engine.setProperty(InstalledContext, QVariant::fromValue<QObject *>(this));
}

AppContext *AppContext::installed(const QQmlEngine &engine)
{
    // A missing property yields a null pointer, which qobject_cast passes on as nullptr.
    return qobject_cast<AppContext *>(engine.property(InstalledContext).value<QObject *>());
}

AppContext *AppContext::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(jsEngine)
    if (qmlEngine) {
        if (AppContext *context = installed(*qmlEngine)) {
            // Without this the engine would take ownership of the object it gets from create() and
            // delete the application's context.
            QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
            return context;
        }
    }
    // Nothing installed (a view drawn on its own): no services; the engine
    // deletes it with itself.
    return new AppContext(nullptr);
}

void AppContext::setServices(Services *services)
{
    // Setting the same pointer again emits nothing, so bindings are not re-evaluated needlessly.
    if (m_services == services)
        return;
    m_services = services;
    emit servicesChanged();
}

ProgressOverlay *AppContext::overlay() const
{
    return m_services ? &m_services->overlay : nullptr;
}

AlertPresenter *AppContext::alerts() const
{
    return m_services ? &m_services->alerts : nullptr;
}

Navigator *AppContext::navigator() const
{
    return m_services ? &m_services->navigator : nullptr;
}

MenuPresenter *AppContext::menus() const
{
    return m_services ? &m_services->menus : nullptr;
}

Device *AppContext::device() const
{
    return m_services ? &m_services->device : nullptr;
}

QString AppContext::tr(const QString &key) const
{
    return m_services ? m_services->localizedText(key) : key;
}

void AppContext::copyText(const QString &text) const
{
    if (m_services && !text.isEmpty())
        m_services->system.copyToClipboard(text);
}
