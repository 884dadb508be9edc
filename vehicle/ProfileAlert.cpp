#include "ProfileAlert.h"

#include "services/AlertPresenter.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "ui/Screen.h"

void presentProfileAlert(Screen &owner, const QString &title, const QString &message, const QString &buttonTitle)
{
    owner.services().overlay.dismiss();
    AlertRequest alert;
    alert.title = owner.localizedText(title);
    alert.message = owner.localizedText(message);
    alert.buttons = {AlertButton{buttonTitle, AlertButton::Default, {}}};
    alert.style = AlertRequest::Alert;
    alert.presenter = &owner;
    owner.services().alerts.present(alert);
}
