#include "services/AppContext.h"

#include "services/Services.h"
#include "ui/ViewState.h"

#include <QJSEngine>
#include <QQmlEngine>

AppContext::AppContext(QObject *parent) : QObject(parent) {}

AppContext *AppContext::instance()
{
    static AppContext *context = new AppContext;
    return context;
}

AppContext *AppContext::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(qmlEngine)
    Q_UNUSED(jsEngine)
    AppContext *context = instance();
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    return context;
}

void AppContext::setServices(Services *services)
{
    AppContext *context = instance();
    if (context->m_services == services)
        return;
    context->m_services = services;
    emit context->servicesChanged();
}

void AppContext::setProfile(const Profile &profile)
{
    AppContext *context = instance();
    context->m_profile = profile;
    emit context->profileChanged();
}

Services *AppContext::services()
{
    return instance()->m_services;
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

QString AppContext::image(const QString &name) const
{
    return bundledImageSource(name);
}
