#include "PlayerRecord.h"

#include "PlayerProfileScreen.h"
#include "PlayersLog.h"

#include "json/Json.h"
#include "services/Localizer.h"
#include "services/Services.h"
#include "store/LocalStore.h"

using namespace Qt::StringLiterals;

namespace {
const QString InfoKey = u"info"_s;
const QString TanksKey = u"tanks"_s;
const QString AchievementsKey = u"achievements"_s;
const QString NamesKey = u"names"_s;
} // namespace

PlayerRecord::PlayerRecord(PlayerProfileScreen &profile)
    : QObject(&profile)
    , m_profile(profile)
{
    // The star follows the favourites, also when the store reads them late.
    connect(&profile.services().store, &LocalStore::favouritesChanged, this,
            &PlayerRecord::favouriteChanged);
}

QString PlayerRecord::key() const
{
    return QString::number(m_profile.accountID());
}

bool PlayerRecord::isFavourite() const
{
    return m_profile.services().store.isFavourite(LocalStore::Player, m_profile.storedRegion(), key());
}

// The store's favouritesChanged tells the star.
void PlayerRecord::toggleFavourite()
{
    LocalStore &store = m_profile.services().store;
    const QString region = m_profile.storedRegion();
    if (isFavourite())
        store.removeFavourite(LocalStore::Player, region, key());
    else
        store.addFavourite({LocalStore::Player, region, key(), favouriteTitle(), region, {}});
}

QString PlayerRecord::favouriteTitle() const
{
    // The opener's title, else the nickname the account answered with, else its id.
    if (!m_profile.shownName().isEmpty())
        return m_profile.shownName();
    const QString nickname = Json::text(Json::at(m_info, u"nickname"_s));
    return nickname.isEmpty() ? key() : nickname;
}

QString PlayerRecord::sinceText() const
{
    if (m_historyUnavailable)
        return m_profile.localizedText(u"History is unavailable right now"_s);
    if (!m_comparison)
        return m_firstVisit ? m_profile.localizedText(u"First visit: the history starts now"_s) : QString();
    return PlayerHistory::summary(*m_comparison, m_profile.services().localizer);
}

QString PlayerRecord::offlineText() const
{
    if (!m_storedAt.isValid() || !m_refreshFailed)
        return {};
    const Localizer &localizer = m_profile.services().localizer;
    return m_profile.localizedText(u"Offline: data of %1"_s)
        .arg(PlayerHistory::dateText(m_storedAt, true, PlayerHistory::dateLocale(localizer.language())));
}

QString PlayerRecord::refreshNote() const
{
    return offlineText().isEmpty() ? QString() : m_profile.localizedText(u"The refresh failed"_s);
}

void PlayerRecord::refreshStarted()
{
    m_refreshFailed = false;
    emit changed();
}

void PlayerRecord::takeAnswers(const QJsonValue &info, const QJsonValue &tanks,
                               const QJsonValue &achievements)
{
    m_info = info;
    m_tanks = tanks;
    m_achievements = achievements;
    m_storedAt = {};
    m_liveData = true;
    countVisit();
    emit changed();
    save();
}

void PlayerRecord::countVisit()
{
    const auto counters = PlayerHistory::counters(m_info);
    if (!counters)
        return;
    // The comparison comes when the store answered; a locked store
    // answers "busy" at once and again when the visit went through.
    const int visit = ++m_visit;
    m_comparison.reset();
    m_firstVisit = false;
    m_historyUnavailable = false;
    m_profile.services().store.addVisit(
        m_profile.storedRegion(), m_profile.accountID(), *counters, QDateTime::currentDateTimeUtc(), this,
        [this, visit, now = *counters](const LocalStore::Answer<std::optional<LocalStore::Snapshot>> &a) {
            if (visit != m_visit)
                return;
            m_historyUnavailable = !a.done();
            const auto &latest = a.value;
            if (latest)
                m_comparison = PlayerHistory::Comparison{latest->takenAt,
                                                         PlayerHistory::since(latest->counters, now)};
            else
                m_comparison.reset();
            m_firstVisit = a.done() && !latest;
            emit changed();
        });
}

void PlayerRecord::takeNames(const QJsonValue &names)
{
    m_names = names;
    if (!showsStoredData())
        save();
}

void PlayerRecord::save()
{
    const QJsonObject data{{InfoKey, m_info},
                           {TanksKey, m_tanks},
                           {AchievementsKey, m_achievements},
                           {NamesKey, m_names}};
    m_profile.services().store.saveRecord(LocalStore::Player, m_profile.storedRegion(), key(), data,
                                          QDateTime::currentDateTimeUtc());
}

void PlayerRecord::refreshFailed()
{
    // The stored copy, still being read, decides between itself and the alert.
    if (m_readingStored) {
        m_failureWaits = true;
        return;
    }
    // Stored data stays on screen, marked with its time, instead of the alert.
    if (showsStoredData()) {
        m_refreshFailed = true;
        emit changed();
        m_profile.lowerOverlay();
        return;
    }
    m_profile.displayLoadFailure();
}

void PlayerRecord::readStored(std::function<void(const QJsonObject &answers)> show)
{
    m_readingStored = true;
    m_profile.services().store.record(
        LocalStore::Player, m_profile.storedRegion(), key(), this,
        [this, show = std::move(show)](const LocalStore::Answer<std::optional<LocalStore::Record>> &a) {
            // A locked store may still answer later; the chain's failure does
            // not wait for it.
            const bool failureWaited = std::exchange(m_failureWaits, false);
            m_readingStored = false;
            const bool shown = a.done() && a.value && !m_liveData;
            if (shown) {
                const QJsonObject &data = a.value->data;
                m_info = data.value(InfoKey);
                m_tanks = data.value(TanksKey);
                m_names = data.value(NamesKey);
                const QJsonValue achievements = data.value(AchievementsKey);
                m_achievements = achievements.isObject() ? achievements : QJsonValue(QJsonObject());
                m_storedAt = a.value->fetchedAt;
                qCInfo(lcPlayers).noquote()
                    << u"Stored data of %1"_s.arg(m_storedAt.toString(Qt::ISODate));
                emit changed();
                show(data);
            }
            if (failureWaited) {
                if (shown) {
                    m_refreshFailed = true;
                    emit changed();
                    m_profile.lowerOverlay();
                } else
                    m_profile.displayLoadFailure();
            }
        });
}
