#include "RatingPrompt.h"

#include "services/GlobalActions.h"
#include "ShellLog.h"
#include "services/AlertPresenter.h"
#include "services/Config.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "services/UserDefaults.h"

#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
const QString EventsKey = u"ratingSignificantEvents"_s;
constexpr qint64 SecondsPerDay = qint64(24) * 60 * 60;

// Replaces the first %@ only; a text without one comes back unchanged. "Rate %@" has it at 5, and
// those two characters give way to the name.
QString fillFormat(QString format, const QString &value)
{
    const qsizetype at = format.indexOf(u"%@"_s);
    if (at >= 0)
        format.replace(at, 2, value);
    return format;
}
} // namespace

RatingPrompt::RatingPrompt(Services &services) : m_services(services) {}

QDateTime RatingPrompt::now() const
{
    // A clock set by setClock wins, so that waiting periods can be run through without waiting.
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

int RatingPrompt::uses() const
{
    return int(m_services.defaults.integerForKey(UsesKey));
}

int RatingPrompt::significantEvents() const
{
    return int(m_services.defaults.integerForKey(EventsKey));
}

void RatingPrompt::appLaunched(bool canPromptForRating)
{
    UserDefaults &defaults = m_services.defaults;
    // Written once: a later launch must not move the start of the waiting period.
    if (!defaults.contains(FirstLaunchKey))
        defaults.setObject(FirstLaunchKey, now().toSecsSinceEpoch());
    defaults.setObject(UsesKey, uses() + 1);
    defaults.synchronize();
    if (canPromptForRating && ratingConditionsHaveBeenMet())
        showRatingAlert();
}

void RatingPrompt::userDidSignificantEvent(bool canPromptForRating)
{
    // With the default of -1 this returns before the conditions are tested, so events neither
    // count nor prompt.
    if (m_eventsUntilPrompt < 0)
        return;
    m_services.defaults.setObject(EventsKey, significantEvents() + 1);
    m_services.defaults.synchronize();
    if (canPromptForRating && ratingConditionsHaveBeenMet())
        showRatingAlert();
}

bool RatingPrompt::ratingConditionsHaveBeenMet() const
{
    // Debug goes ahead of even a stored refusal or rating.
    if (m_debug)
        return true;
    const UserDefaults &defaults = m_services.defaults;
    if (defaults.boolForKey(DeclinedKey) || defaults.boolForKey(RatedKey))
        return false;
    // With the default 30 days, 30 * 86400 = 2592000 seconds must have passed since the first
    // launch.
    const qint64 nowSeconds = now().toSecsSinceEpoch();
    const qint64 first = defaults.integerForKey(FirstLaunchKey);
    if (!defaults.contains(FirstLaunchKey) ||
        nowSeconds - first < qint64(m_daysUntilPrompt) * SecondsPerDay)
        return false;
    if (uses() < m_usesUntilPrompt)
        return false;
    if (m_eventsUntilPrompt >= 0 && significantEvents() < m_eventsUntilPrompt)
        return false;
    // Without a stored reminder there is no extra wait.
    if (defaults.contains(ReminderKey) && nowSeconds - defaults.integerForKey(ReminderKey) <
                                              qint64(m_daysBeforeReminding) * SecondsPerDay)
        return false;
    return true;
}

QString RatingPrompt::storeUrl() const
{
    return m_services.config.value(Config::StoreProduct) + m_appId;
}

void RatingPrompt::showRatingAlert()
{
    QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty())
        name = u"Ironvale Companion"_s;
    AlertRequest alert;
    alert.title = fillFormat(m_services.localizedText(u"Rate %@"_s), name);
    alert.message =
        fillFormat(m_services.localizedText(
                       u"If you enjoy using %@, would you mind taking a moment to rate "
                       u"it? It won't take more than a minute. Thanks for your support!"_s),
                   name);
    const auto button = [this](const QString &title, Choice choice) {
        return AlertButton{m_services.localizedText(title), AlertButton::Default,
                           [this, choice] { choose(choice); }};
    };
    alert.buttons = {button(u"Rate"_s, Rate), button(u"Remind me later"_s, RemindLater),
                     button(u"No, thanks"_s, NoThanks)};
    alert.presenter = GlobalActions::alertPresenter(m_services);
    m_services.alerts.present(std::move(alert));
}

void RatingPrompt::choose(Choice choice)
{
    UserDefaults &defaults = m_services.defaults;
    switch (choice) {
    case Rate: {
        // Stored before the page opens and kept if opening fails; the failure is only logged.
        defaults.setObject(RatedKey, true);
        const QString address = storeUrl();
        m_services.system.openUrl(QUrl(address), [address](bool ok) {
            if (!ok)
                qCInfo(lcShell).noquote() << u"Fail opening url: %1 !"_s.arg(address);
        });
        break;
    }
    case RemindLater:
        // Each postponement overwrites the last one, so the reminder period starts again from now.
        defaults.setObject(ReminderKey, now().toSecsSinceEpoch());
        break;
    case NoThanks:
        defaults.setObject(DeclinedKey, true);
        break;
    }
    defaults.synchronize();
}
