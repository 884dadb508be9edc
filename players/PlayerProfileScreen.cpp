#include "PlayerProfileScreen.h"

#include "PlayerTanks.h"
#include "PlayersLog.h"

#include "PlayerBreakdownScreen.h"
#include "PlayerHistoryScreen.h"

#include "json/Json.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/UserDefaults.h"
#include "vocabulary/Helper.h"

#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr int ChainChannel = 0;
constexpr int NamesChannel = 1;

} // namespace

PlayerProfileScreen::PlayerProfileScreen(Services &services, QObject *parent)
    : RegionListScreen(services, u"PlayerProfileScreen"_s, u"Ironvale/Players"_s, MenuLabels::PlayerSearch,
                       parent)
    , m_list(new PlayerProfileList(*this))
    , m_record(new PlayerRecord(*this))
{
    connect(&services.device, &Device::changed, m_list, &PlayerProfileList::redraw);
}

void PlayerProfileScreen::setShownName(const QString &title)
{
    if (m_shownName == title)
        return;
    m_shownName = title;
    if (isSetUp())
        setTitle(title);
    emit inputsChanged();
}

void PlayerProfileScreen::setAccountID(qint64 id)
{
    if (m_accountID == id)
        return;
    m_accountID = id;
    emit inputsChanged();
}

void PlayerProfileScreen::setUp()
{
    services().overlay.dismiss();
    setUpList();
    const QString stored = services().defaults.stringForKey(UserDefaults::PlayerSegmentIndex);
    bool ok = false;
    const int index = stored.toInt(&ok);
    m_segment = ok && index >= Stats && index <= Medals ? index : Stats;
    emit segmentChanged();
    setUpSearchBar();
    m_record->readStored([this](const QJsonObject &answers) { takeStoredData(answers); });
    getPlayerInfo(m_accountID);
    setTitle(m_shownName);
}

// ---- Loading sequence -------------------------------------------------------

void PlayerProfileScreen::failed(const HttpError &error)
{
    qCInfo(lcPlayers).noquote() << u"Error: %1"_s.arg(error.message);
    m_pendingInfo = m_pendingTanks = QJsonValue();
    m_record->refreshFailed();
}

void PlayerProfileScreen::getPlayerInfo(qint64 accountId)
{
    m_record->refreshStarted();
    services().overlay.show(ListScreen::LoadingStatus);
    sendLatest(
        services().gameApi().accountInfo(client(), AppID(), QString::number(accountId)),
        [this, accountId](const QJsonValue &document) {
            m_pendingInfo = Json::at(document, u"data"_s, QString::number(accountId));
            getPlayerTanks(accountId);
        },
        [this](const HttpError &error) { failed(error); }, ChainChannel);
}

void PlayerProfileScreen::getPlayerTanks(qint64 accountId)
{
    sendLatest(
        services().gameApi().accountTanks(client(), AppID(), QString::number(accountId)),
        [this, accountId](const QJsonValue &document) {
            m_pendingTanks = Json::at(document, u"data"_s, QString::number(accountId));
            getPlayerAchievements(accountId);
        },
        [this](const HttpError &error) { failed(error); }, ChainChannel);
}

void PlayerProfileScreen::getPlayerAchievements(qint64 accountId)
{
    sendLatest(
        services().gameApi().accountAchievements(client(), AppID(), QString::number(accountId)),
        [this, accountId](const QJsonValue &document) {
            // The whole chain answered: its three answers replace what is shown together.
            m_statsData = PlayerStats::reshape(m_pendingInfo);
            m_tanksData = PlayerTanks::vehicleRecords(m_pendingTanks);
            const QJsonValue record = Json::at(document, u"data"_s, QString::number(accountId));
            m_achievData = record.isObject() ? record : QJsonValue(QJsonObject());
            m_achievDataSaved = PlayerStats::medals(m_achievData, services().localizer);
            m_record->takeAnswers(std::exchange(m_pendingInfo, QJsonValue()),
                                  std::exchange(m_pendingTanks, QJsonValue()), m_achievData);
            segmentValueChange(m_segment);
            lowerOverlay();
        },
        [this](const HttpError &error) { failed(error); }, ChainChannel);
}

// ---- Segments ---------------------------------------------------------------

QStringList PlayerProfileScreen::segmentTitles() const
{
    return {localizedText(u"STATS"_s), localizedText(u"TANKS"_s), localizedText(u"MEDALS"_s)};
}

void PlayerProfileScreen::segmentValueChange(int index)
{
    if (index < Stats || index > Medals)
        index = Stats;
    if (m_segment != index) {
        m_segment = index;
        emit segmentChanged();
    }
    services().defaults.setObject(UserDefaults::PlayerSegmentIndex, QString::number(index));
    services().defaults.synchronize();
    qCInfo(lcPlayers).noquote() << u"_segmentedControl index: %1"_s.arg(index);
    switch (index) {
    case Stats:
        statsSelect();
        m_list->setSegment(Stats);
        reloadTable();
        break;
    case Tanks: {
        const QStringList ids = PlayerTanks::tankIds(m_tanksData);
        qCInfo(lcPlayers).noquote() << u"tankIds  %1"_s.arg(ids.join(u", "_s));
        clearRightBarButton();
        // The entries of the last names answer (or none) until the new one comes.
        m_list->setVehicles(m_tanksDataSaved);
        m_list->setSegment(Tanks);
        reloadTable();
        loadVehicleNames(ids);
        break;
    }
    case Medals:
        m_list->setSections(m_achievDataSaved);
        clearRightBarButton();
        m_list->setSegment(Medals);
        reloadTable();
        break;
    }
}

QString PlayerProfileScreen::shownStatsKey() const
{
    QString stored = services().defaults.contains(UserDefaults::PlayerStats)
                               ? services().defaults.stringForKey(UserDefaults::PlayerStats)
                               : u"main"_s;
    if (stored == u"all" || m_statsData.value(stored).isObject())
        return stored;
    return u"main"_s;
}

void PlayerProfileScreen::statsSelect()
{
    setMenuStyle(0);
    if (m_segment != Stats)
        return;
    const QString key = shownStatsKey();
    ButtonState button;
    button.title = Helper::customString(key, services().localizer);
    setRightBarButton(button, [this] { presentMenuFromNav(); });
    qCInfo(lcPlayers).noquote() << u" action statsSelect '%1' "_s.arg(key);
    const QJsonObject source =
        key == u"all" ? m_statsData : QJsonObject{{key, m_statsData.value(key)}};
    m_statsDataSaved = PlayerStats::prepareDataSourceForDisplay(source, services().localizer);
    m_list->setSections(searchText().isEmpty()
                            ? m_statsDataSaved
                            : PlayerStats::filter(m_statsDataSaved, searchText(), true));
}

// ---- Statistics-section menu --------------------------------------------------

QList<MenuItem> PlayerProfileScreen::menuItems()
{
    if (!m_menuItems.isEmpty())
        return m_menuItems;
    QStringList keys{u"all"_s, u"main"_s};
    for (auto it = m_statsData.begin(); it != m_statsData.end(); ++it) {
        if (it.key() != u"trees_cut" && it.key() != u"main" && it.key() != u"frags")
            keys.append(it.key());
    }
    QPointer<PlayerProfileScreen> self(this);
    for (const QString &key : keys) {
        m_menuItems.append(MenuItem{Helper::customString(key, services().localizer),
                                    u"power.png"_s, [self, key] {
                                        if (self)
                                            self->pickStatsSection(key);
                                    }});
    }
    return m_menuItems;
}

void PlayerProfileScreen::pickStatsSection(const QString &key)
{
    services().defaults.setObject(UserDefaults::PlayerStats, key);
    services().defaults.synchronize();
    statsSelect();
    reloadTable();
}

void PlayerProfileScreen::presentMenuFromNav()
{
    MenuPresenter::Request request;
    request.items = menuItems();
    request.style = menuStyle();
    request.alignment = MenuPresenter::Right;
    request.anchor = MenuPresenter::NavigationBar;
    request.owner = this;
    services().menus.present(std::move(request));
}

// ---- Vehicle names ----------------------------------------------------------

void PlayerProfileScreen::loadVehicleNames(const QStringList &tankIds)
{
    services().overlay.show(ListScreen::LoadingStatus);
    sendLatest(
        services().contentServer().hullbook(tankIds),
        [this](const QJsonValue &document) {
            const QJsonValue names = Json::at(document, u"data"_s);
            m_tanksDataSaved = PlayerTanks::joinNames(m_tanksData, names);
            m_record->takeNames(names);
            lowerOverlay();
            // Names arriving on another segment only update the saved entries.
            if (m_segment != Tanks)
                return;
            m_list->setVehicles(m_tanksDataSaved);
            if (!searchText().isEmpty())
                filterWithString(searchText(), Tanks);
            else
                reloadTable();
        },
        [this](const HttpError &error) {
            qCInfo(lcPlayers).noquote() << u"Error X: %1"_s.arg(error.message);
            lowerOverlay();
        },
        NamesChannel);
}

// ---- Search filter ----------------------------------------------------------

void PlayerProfileScreen::searchEdited(const QString &text)
{
    setSearchText(text);
    setShowsCancelButton(!text.isEmpty());
    filterWithString(text, m_segment);
}

void PlayerProfileScreen::searchCancelled()
{
    searchEdited(QString());
}

void PlayerProfileScreen::filterWithString(const QString &text, int segment)
{
    if (text.isEmpty()) {
        if (segment == Tanks)
            m_list->setVehicles(m_tanksDataSaved);
        else
            m_list->setSections(segment == Stats ? m_statsDataSaved : m_achievDataSaved);
        return;
    }
    if (segment == Tanks) {
        const QString needle = TextFold::fold(text);
        QJsonArray kept;
        for (const QJsonValue entry : m_tanksDataSaved) {
            const QString name = Json::text(entry.toObject().value(u"name"_s));
            if (TextFold::containsFolded(TextFold::fold(name), needle))
                kept.append(entry);
        }
        m_list->setVehicles(kept);
    } else {
        m_list->setSections(PlayerStats::filter(segment == Stats ? m_statsDataSaved : m_achievDataSaved,
                                                text, segment == Stats));
    }
    reloadTable();
}

// ---- The list ---------------------------------------------------------------

// Every change of the list redraws it; a reload also plays the entrance.
void PlayerProfileScreen::reloadTable()
{
    playEntrance(int(QRandomGenerator::global()->bounded(9)));
}

void PlayerProfileScreen::tapRow(int section, int row)
{
    if (!m_list->isRowSelectable(section, row))
        return;
    if (m_list->segment() == Tanks) {
        selectVehicle(m_list->vehicles().at(row).toObject());
        return;
    }
    const PlayerStats::Row &r = m_list->sections().at(section).rows.at(row);
    if (m_list->segment() == Stats) {
        qCInfo(lcPlayers).noquote() << u"clan id : %1 "_s.arg(Json::text(r.value));
        loadClan(Json::integer(r.value));
        return;
    }
    Screen *catalogue = services().factory.create(ProfileTargets::Achievements, services());
    if (!catalogue)
        return;
    catalogue->setProperty("medalKey", r.key);
    push(catalogue);
}

void PlayerProfileScreen::push(Screen *screen)
{
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, screen);
}

void PlayerProfileScreen::selectVehicle(const QJsonObject &entry)
{
    qCInfo(lcPlayers).noquote() << u"tank : %1 "_s.arg(
        QString::fromUtf8(Json::serialize(entry)));
    const PlayerTanks::Verdict verdict = PlayerTanks::verdict(entry, m_tanksDataSaved, services().localizer);
    showFailureAlert(verdict.title, verdict.message);
}

void PlayerProfileScreen::loadClan(qint64 clanId)
{
    Screen *details = services().factory.create(ProfileTargets::ClanDetails, services());
    if (!details)
        return;
    details->setProperty("client", client());
    details->setProperty("AppID", AppID());
    details->setProperty("clanID", clanId);
    QMetaObject::invokeMethod(details, "openClanDetails");
}

// ---- Beside the profile ------------------------------------------------------

void PlayerProfileScreen::takeStoredData(const QJsonObject &answers)
{
    m_statsData = PlayerStats::reshape(answers.value(u"info"_s));
    m_tanksData = PlayerTanks::vehicleRecords(answers.value(u"tanks"_s));
    m_tanksDataSaved = PlayerTanks::joinNames(m_tanksData, answers.value(u"names"_s));
    const QJsonValue achievements = answers.value(u"achievements"_s);
    m_achievData = achievements.isObject() ? achievements : QJsonValue(QJsonObject());
    m_achievDataSaved = PlayerStats::medals(m_achievData, services().localizer);
    segmentValueChange(m_segment);
}

void PlayerProfileScreen::retry()
{
    getPlayerInfo(m_accountID);
}

void PlayerProfileScreen::openHistory()
{
    auto *history = new PlayerHistoryScreen(services());
    history->setPlayer(storedRegion(), m_accountID, m_shownName, m_record->comparison());
    push(history);
}

void PlayerProfileScreen::openBreakdown()
{
    auto *breakdown = new PlayerBreakdownScreen(services());
    breakdown->setVehicles(m_shownName, m_tanksData, m_tanksDataSaved);
    push(breakdown);
}
