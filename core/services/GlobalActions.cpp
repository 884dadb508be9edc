#include "services/GlobalActions.h"

#include "services/AlertPresenter.h"
#include "services/Log.h"
#include "services/Navigator.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "ui/Screen.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void GlobalActions::openExternally(const QString &address)
{
    const QUrl url(address);
    m_services.system.openUrl(url, [address](bool ok) {
        if (ok)
            qCInfo(lcCore).noquote() << u"Opened url: %1"_s.arg(address);
        else
            qCInfo(lcCore).noquote() << u"Fail opening url: %1 !"_s.arg(address);
    });
}

QObject *GlobalActions::alertPresenter(Services &services)
{
    // The presented screen unless it is on its way out, else the current tab's top.
    return services.navigator.topMost();
}

void GlobalActions::showAlert(const QString &title, const QString &message,
                                    const QString &firstButton, const QString &secondButton)
{
    AlertRequest alert;
    alert.title = title;
    alert.message = message;
    alert.style = AlertRequest::Alert;
    for (const QString &button : {firstButton, secondButton}) {
        if (!button.isNull())
            alert.buttons.append(AlertButton{button, AlertButton::Default, {}});
    }
    alert.tint = QColor(128, 128, 128);
    alert.presenter = alertPresenter(m_services);
    m_services.alerts.present(std::move(alert));
}

void GlobalActions::test()
{
    qCInfo(lcCore).noquote() << u" Test !!!"_s;
}
