#pragma once

#include "PlayerHistory.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class PlayerProfileScreen;

// What the device keeps of the player a profile shows: the favourites star,
// the visits that make the history ("Since <date>: …"), and the last answers
// of the profile's requests, shown offline while a refresh cannot replace them.
class PlayerRecord : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the player's profile")
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(QString sinceText READ sinceText NOTIFY changed)
    Q_PROPERTY(QString offlineText READ offlineText NOTIFY changed)
    Q_PROPERTY(QString refreshNote READ refreshNote NOTIFY changed)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY changed)
public:
    explicit PlayerRecord(PlayerProfileScreen &profile);

    bool isFavourite() const;
    Q_INVOKABLE void toggleFavourite();
    // "Since <date>: …" once this opening's counters came (or were read back).
    QString sinceText() const;
    // "Offline: data of <date>" while the profile shows stored data its
    // refresh could not replace, with the note "The refresh failed".
    QString offlineText() const;
    QString refreshNote() const;
    bool hasHistory() const { return m_comparison.has_value(); }
    const std::optional<PlayerHistory::Comparison> &comparison() const { return m_comparison; }
    bool showsStoredData() const { return m_storedAt.isValid(); }

    // The profile's side of it: a refresh starts, its answers came (kept and
    // counted as a visit), the vehicle names came, or the refresh failed.
    void refreshStarted();
    void takeAnswers(const QJsonValue &info, const QJsonValue &tanks, const QJsonValue &achievements);
    void takeNames(const QJsonValue &names);
    void refreshFailed();
    // Reads the stored copy; `show` gets its answers unless live ones came first.
    void readStored(std::function<void(const QJsonObject &answers)> show);

signals:
    void favouriteChanged();
    void changed();

private:
    QString key() const;
    QString favouriteTitle() const;
    void countVisit();
    void save();

    PlayerProfileScreen &m_profile;
    // The answers as received, kept in the local store for offline opening.
    QJsonValue m_info, m_tanks, m_achievements, m_names;
    bool m_refreshFailed = false; // the last chain over stored data failed
    std::optional<PlayerHistory::Comparison> m_comparison;
    QDateTime m_storedAt; // valid while stored data is shown
    bool m_firstVisit = false; // this opening stored the account's first snapshot
    bool m_historyUnavailable = false; // the store could not answer this opening's visit
    int m_visit = 0;                   // the latest visit asked of the store
    bool m_liveData = false;           // an answer came: the stored copy is not shown any more
    bool m_readingStored = false;      // the stored copy is being read
    bool m_failureWaits = false;       // the chain failed while it was
};
