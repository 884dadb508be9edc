// PlayerProfileScreen beside the profile: favourites, history snapshots, offline data.
#include "PlayerBreakdownScreen.h"
#include "PlayerHistoryScreen.h"
#include "PlayerProfileScreen.h"
#include "PlayersLog.h"
#include "services/Localizer.h"
#include "PlayerTanks.h"

#include "json/Json.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "store/LocalStore.h"

using namespace Qt::StringLiterals;

namespace {
const QString InfoKey = u"info"_s;
const QString TanksKey = u"tanks"_s;
const QString AchievementsKey = u"achievements"_s;
const QString NamesKey = u"names"_s;
} // namespace

bool PlayerProfileScreen::isFavourite() const
{
    return services().store.isFavourite(LocalStore::Player, storedRegion(),
                                        QString::number(m_accountID));
}

// The store's favouritesChanged tells the star.
void PlayerProfileScreen::toggleFavourite()
{
    LocalStore &store = services().store;
    const QString key = QString::number(m_accountID);
    if (isFavourite())
        store.removeFavourite(LocalStore::Player, storedRegion(), key);
    else
        store.addFavourite({LocalStore::Player, storedRegion(), key, favouriteTitle(), storedRegion(), {}});
}

QString PlayerProfileScreen::favouriteTitle() const
{
    // The opener's title, else the nickname the account answered with, else its id.
    if (!m_shownName.isEmpty())
        return m_shownName;
    const QString nickname = Json::text(Json::at(m_infoRecord, u"nickname"_s));
    return nickname.isEmpty() ? QString::number(m_accountID) : nickname;
}

QString PlayerProfileScreen::sinceText() const
{
    if (m_historyUnavailable)
        return localizedText(u"History is unavailable right now"_s);
    if (!m_comparison)
        return m_firstVisit ? localizedText(u"First visit: the history starts now"_s) : QString();
    return PlayerHistory::summary(*m_comparison, services().localizer);
}

QString PlayerProfileScreen::offlineText() const
{
    if (!m_storedAt.isValid() || !m_refreshFailed)
        return {};
    return localizedText(u"Offline: data of %1"_s)
        .arg(PlayerHistory::dateText(m_storedAt, true, PlayerHistory::dateLocale(services().localizer.language())));
}

QString PlayerProfileScreen::refreshNote() const
{
    return offlineText().isEmpty() ? QString() : localizedText(u"The refresh failed"_s);
}

void PlayerProfileScreen::takeCounters(const QJsonValue &accountRecord)
{
    m_infoRecord = accountRecord;
    m_storedAt = {};
    m_liveData = true;
    const auto counters = PlayerHistory::counters(accountRecord);
    if (counters) {
        // The comparison comes when the store answered; a locked store
        // answers "busy" at once and again when the visit went through.
        const int visit = ++m_visit;
        m_comparison.reset();
        m_firstVisit = false;
        m_historyUnavailable = false;
        services().store.addVisit(
            storedRegion(), m_accountID, *counters, QDateTime::currentDateTimeUtc(), this,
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
                emit historyChanged();
            });
    }
    emit historyChanged();
}

void PlayerProfileScreen::storeRecord()
{
    const QJsonObject data{{InfoKey, m_infoRecord},
                           {TanksKey, m_tanksAnswer},
                           {AchievementsKey, m_achievData},
                           {NamesKey, m_namesData}};
    services().store.saveRecord(LocalStore::Player, storedRegion(), QString::number(m_accountID),
                                data, QDateTime::currentDateTimeUtc());
}

void PlayerProfileScreen::showStoredData()
{
    m_readingStored = true;
    services().store.record(
        LocalStore::Player, storedRegion(), QString::number(m_accountID), this,
        [this](const LocalStore::Answer<std::optional<LocalStore::Record>> &a) {
            // A locked store may still answer later; the chain's failure does
            // not wait for it.
            const bool failureWaited = std::exchange(m_failureWaits, false);
            m_readingStored = false;
            const bool shown = a.done() && a.value && !m_liveData;
            if (shown)
                takeStoredData(*a.value);
            if (failureWaited) {
                if (shown) {
                    m_refreshFailed = true;
                    emit historyChanged();
                    lowerOverlay();
                } else
                    displayLoadFailure();
            }
        });
}

void PlayerProfileScreen::takeStoredData(const LocalStore::Record &stored)
{
    const QJsonObject &data = stored.data;
    m_infoRecord = data.value(InfoKey);
    m_tanksAnswer = data.value(TanksKey);
    m_namesData = data.value(NamesKey);
    m_statsData = PlayerStats::reshape(m_infoRecord);
    m_tanksData = PlayerTanks::vehicleRecords(m_tanksAnswer);
    m_tanksDataSaved = PlayerTanks::joinNames(m_tanksData, m_namesData);
    const QJsonValue achievements = data.value(AchievementsKey);
    m_achievData = achievements.isObject() ? achievements : QJsonValue(QJsonObject());
    m_achievDataSaved = PlayerStats::medals(m_achievData, services().localizer);
    m_storedAt = stored.fetchedAt;
    qCInfo(lcPlayers).noquote() << u"Stored data of %1"_s.arg(stored.fetchedAt.toString(Qt::ISODate));
    emit historyChanged();
    segmentValueChange(m_segment);
}

void PlayerProfileScreen::retry()
{
    getPlayerInfo(m_accountID);
}

void PlayerProfileScreen::openHistory()
{
    auto *history = new PlayerHistoryScreen(services());
    history->setPlayer(storedRegion(), m_accountID, m_shownName, m_comparison);
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, history);
}

void PlayerProfileScreen::openBreakdown()
{
    auto *breakdown = new PlayerBreakdownScreen(services());
    breakdown->setVehicles(m_shownName, m_tanksData, m_tanksDataSaved);
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, breakdown);
}
