#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class Services;

// Asks the user to rate the program once it has been in use for a while:
// when, on a launch, both the days since the first launch and the number of
// launches have reached their thresholds. "Rate" opens the store page and
// ends the prompting, "Remind me later" asks again after the reminder period,
// "No, thanks" ends it. Counters live in the user defaults (so the wipe of a
// new build starts them afresh).
class RatingPrompt
{
public:
    static inline const QString FirstLaunchKey = QStringLiteral("ratingFirstLaunch");
    static inline const QString UsesKey = QStringLiteral("ratingUses");
    static inline const QString ReminderKey = QStringLiteral("ratingReminderRequested");
    static inline const QString DeclinedKey = QStringLiteral("ratingDeclined");
    static inline const QString RatedKey = QStringLiteral("ratingRated");

    enum Choice { Rate = 0, RemindLater = 1, NoThanks = 2 };

    using Clock = std::function<QDateTime()>;

    explicit RatingPrompt(Services &services);

    void setAppId(const QString &id) { m_appId = id; }
    void setDaysUntilPrompt(int days) { m_daysUntilPrompt = days; }
    void setUsesUntilPrompt(int uses) { m_usesUntilPrompt = uses; }
    // -1: significant events are not counted.
    void setSignificantEventsUntilPrompt(int events) { m_eventsUntilPrompt = events; }
    void setTimeBeforeReminding(int days) { m_daysBeforeReminding = days; }
    void setDebug(bool debug) { m_debug = debug; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    QString appId() const { return m_appId; }
    int daysUntilPrompt() const { return m_daysUntilPrompt; }
    int usesUntilPrompt() const { return m_usesUntilPrompt; }
    int significantEventsUntilPrompt() const { return m_eventsUntilPrompt; }
    int timeBeforeReminding() const { return m_daysBeforeReminding; }
    bool debug() const { return m_debug; }

    // Counts a launch; shows the prompt when allowed and its conditions are met.
    void appLaunched(bool canPromptForRating);
    // Counts a significant event (ignored while events are not counted).
    void userDidSignificantEvent(bool canPromptForRating);

    bool ratingConditionsHaveBeenMet() const;
    void showRatingAlert();
    // The store page: store.product followed by the store id.
    QString storeUrl() const;

    int uses() const;
    int significantEvents() const;

private:
    void choose(Choice choice);
    QDateTime now() const;

    Services &m_services;
    QString m_appId;
    int m_daysUntilPrompt = 30;
    int m_usesUntilPrompt = 20;
    int m_eventsUntilPrompt = -1;
    int m_daysBeforeReminding = 1;
    bool m_debug = false;
    Clock m_clock;
};
