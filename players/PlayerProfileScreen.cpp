#include "PlayerProfileScreen.h"

#include "PlayerTanks.h"
#include "PlayersLog.h"

#include "json/Json.h"
#include "lists/ListRules.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/UserDefaults.h"
#include "ui/Pictures.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr int ChainChannel = 0;
constexpr int NamesChannel = 1;

const QString AchievementsScreen = u"AchievementListScreen"_s;
const QString ClanDetailsScreen = u"ClanScreen"_s;

} // namespace

PlayerProfileScreen::PlayerProfileScreen(Services &services, QObject *parent)
    : RegionListScreen(services, u"PlayerProfileScreen"_s, u"Ironvale/Players"_s, MenuLabels::PlayerSearch,
                       parent)
{
    connect(&services.device, &Device::changed, this, [this] { redraw(false); });
    // The star follows the favourites, also when the store reads them late.
    connect(&services.store, &LocalStore::favouritesChanged, this, &PlayerProfileScreen::favouriteChanged);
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
    showStoredData();
    getPlayerInfo(m_accountID);
    setTitle(m_shownName);
}

// ---- Loading sequence -------------------------------------------------------

void PlayerProfileScreen::failed(const HttpError &error)
{
    qCInfo(lcPlayers).noquote() << u"Error: %1"_s.arg(error.message);
    m_pendingInfo = m_pendingTanks = QJsonValue();
    // The stored copy, still being read, decides between itself and the alert.
    if (m_readingStored) {
        m_failureWaits = true;
        return;
    }
    // Stored data stays on screen, marked with its time, instead of the alert.
    if (showsStoredData()) {
        m_refreshFailed = true;
        emit historyChanged();
        lowerOverlay();
        return;
    }
    displayLoadFailure();
}

void PlayerProfileScreen::getPlayerInfo(qint64 accountId)
{
    m_refreshFailed = false;
    emit historyChanged();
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
            takeCounters(m_pendingInfo);
            m_tanksAnswer = m_pendingTanks;
            m_tanksData = PlayerTanks::vehicleRecords(m_tanksAnswer);
            m_pendingInfo = m_pendingTanks = QJsonValue();
            const QJsonValue record = Json::at(document, u"data"_s, QString::number(accountId));
            m_achievData = record.isObject() ? record : QJsonValue(QJsonObject());
            m_achievDataSaved = PlayerStats::medals(m_achievData, services().localizer);
            storeRecord();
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
        show(Stats);
        reloadTable();
        break;
    case Tanks: {
        const QStringList ids = PlayerTanks::tankIds(m_tanksData);
        qCInfo(lcPlayers).noquote() << u"tankIds  %1"_s.arg(ids.join(u", "_s));
        clearRightBarButton();
        // The entries of the last names answer (or none) until the new one comes.
        m_filteredTanks = m_tanksDataSaved;
        show(Tanks);
        reloadTable();
        loadVehicleNames(ids);
        break;
    }
    case Medals:
        m_filtered = m_achievDataSaved;
        clearRightBarButton();
        show(Medals);
        reloadTable();
        break;
    }
}

void PlayerProfileScreen::show(Segment segment)
{
    m_shownSegment = segment;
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
    m_filtered = PlayerStats::prepareDataSourceForDisplay(m_statsData, services().localizer);
    const QString key = shownStatsKey();
    ButtonState button;
    button.title = Helper::customString(key, services().localizer);
    setRightBarButton(button, [this] { presentMenuFromNav(); });
    qCInfo(lcPlayers).noquote() << u" action statsSelect '%1' "_s.arg(key);
    const QJsonObject source =
        key == u"all" ? m_statsData : QJsonObject{{key, m_statsData.value(key)}};
    m_statsDataSaved = PlayerStats::prepareDataSourceForDisplay(source, services().localizer);
    m_filtered = m_statsDataSaved;
    if (!searchText().isEmpty())
        m_filtered = PlayerStats::filter(m_statsDataSaved, searchText(), true);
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
            m_namesData = Json::at(document, u"data"_s);
            m_tanksDataSaved = PlayerTanks::joinNames(m_tanksData, m_namesData);
            if (!showsStoredData())
                storeRecord();
            lowerOverlay();
            // Names arriving on another segment only update the saved entries.
            if (m_segment != Tanks)
                return;
            m_filteredTanks = m_tanksDataSaved;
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
            m_filteredTanks = m_tanksDataSaved;
        else
            m_filtered = segment == Stats ? m_statsDataSaved : m_achievDataSaved;
        redraw(false);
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
        m_filteredTanks = kept;
    } else {
        m_filtered = PlayerStats::filter(segment == Stats ? m_statsDataSaved : m_achievDataSaved,
                                         text, segment == Stats);
    }
    reloadTable();
}

// ---- The list ---------------------------------------------------------------

void PlayerProfileScreen::reloadTable()
{
    redraw(true);
}

void PlayerProfileScreen::redraw(bool animated)
{
    ++m_rowsRevision;
    emit rowsChanged();
    if (animated)
        playEntrance(int(QRandomGenerator::global()->bounded(9)));
}

int PlayerProfileScreen::numberOfSections() const
{
    return m_shownSegment == Tanks ? 1 : int(m_filtered.size());
}

int PlayerProfileScreen::numberOfRows(int section) const
{
    if (m_shownSegment == Tanks)
        return section == 0 ? int(m_filteredTanks.size()) : 0;
    return section >= 0 && section < m_filtered.size() ? int(m_filtered.at(section).rows.size())
                                                       : 0;
}

QString PlayerProfileScreen::titleForHeader(int section) const
{
    if (m_shownSegment == Tanks)
        return Helper::customString(u"tanks"_s, services().localizer);
    if (section < 0 || section >= m_filtered.size())
        return {};
    return Helper::customString(m_filtered.at(section).key, services().localizer);
}

QVariantList PlayerProfileScreen::listItems() const
{
    QVariantList items;
    for (int s = 0; s < numberOfSections(); ++s) {
        items.append(QVariantMap{{u"header"_s, true}, {u"section"_s, s},
                                 {u"title"_s, titleForHeader(s)}});
        for (int r = 0; r < numberOfRows(s); ++r)
            items.append(QVariantMap{{u"header"_s, false}, {u"section"_s, s}, {u"row"_s, r}});
    }
    return items;
}

ShowCell PlayerProfileScreen::cellAt(int section, int row) const
{
    if (row < 0 || row >= numberOfRows(section))
        return ShowCell();
    ShowCell cell = m_shownSegment == Tanks
                        ? vehicleCell(m_filteredTanks.at(row).toObject())
                        : valueCell(m_filtered.at(section).rows.at(row));
    cell.backgroundColor = ListRules::rowTint(row);
    return cell;
}

ShowCell PlayerProfileScreen::valueCell(const PlayerStats::Row &row) const
{
    ShowCell cell;
    cell.nilAll();
    cell.height = 44;
    const bool tablet = services().device.isTablet();
    cell.textBig1.text = row.label;
    cell.textBig1.lines = 2;
    cell.textBig1.fontFamily = Vocabulary::BoldFontFamily;
    cell.textBig1.fontSize = tablet ? 30 : 18;
    cell.textBig2.alignment = Qt::AlignRight | Qt::AlignVCenter;
    cell.textBig2.fontFamily = Vocabulary::BoldFontFamily;
    cell.textBig2.fontSize = tablet ? 36 : 22;
    if (row.value.isNull() || row.label.isEmpty())
        return cell;
    const qint64 n = Json::integer(row.value);
    if (m_shownSegment == Stats && n > 0
        && (row.key == u"created_at" || row.key == u"logout_at")) {
        cell.textBig2.text = Helper::getPrettyDate(row.value);
    } else if (m_shownSegment == Stats && row.key == u"clan_id") {
        cell.textBig1.text = localizedText(u"Clan"_s);
        if (n > 0) {
            cell.textBig2.text = localizedText(u"Clan"_s);
            if (services().factory.has(ClanDetailsScreen))
                cell.setDisclosureIndicator();
        }
    } else {
        cell.textBig2.text = PlayerStats::counterText(row.value);
    }
    return cell;
}

ShowCell PlayerProfileScreen::vehicleCell(const QJsonObject &entry) const
{
    ShowCell cell;
    cell.nilAll();
    cell.height = 88;
    const QString icon = Json::text(entry.value(u"icon"_s));
    const QString bundled = Helper::checkImageExists(icon);
    if (!bundled.isEmpty()) {
        cell.icon1 = ImageState::bundled(bundled);
    } else {
        cell.icon1 = Pictures::fromAddress(icon, u"placeholder.png"_s);
        cell.icon1.activity = !cell.icon1.url.isEmpty();
    }
    const QJsonObject body = entry.value(u"body"_s).toObject();
    const qint64 mastery = Json::integer(body.value(u"mark_of_mastery"_s));
    if (mastery >= 1) {
        cell.icon2 = ImageState::bundled(u"markOfMastery4.png"_s);
        cell.text3.text = QString::number(mastery);
        cell.text3.alignment = Qt::AlignCenter;
    }
    cell.textHalfUp.text = Json::text(entry.value(u"name"_s));
    cell.textHalfUp.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QString ratio = Json::text(body.value(u"ratio"_s));
    cell.textBigRight.text = u"%1 %2%3"_s.arg(localizedText(u"Win:"_s), ratio, u"%"_s);
    cell.textBigRight.color = PlayerTanks::colorForRow(ratio.toDouble());
    cell.textBigRight.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    cell.textHalfDown.text = u"%1 %2"_s.arg(
        localizedText(u"Battles:"_s),
        PlayerStats::counterText(Json::at(body, u"statistics"_s, u"battles"_s), QLocale::c()));
    cell.textHalfDown.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Texts 20 points right of the picture, left-aligned; the badge and its
    // digit at seven eighths of the row's width.
    const qreal width = services().device.width();
    const qreal left = 72 + 20;
    const qreal textWidth = qMax<qreal>(0, width * 0.875 - 30 - left);
    cell.textHalfUp.frame = QRectF(left, 6, textWidth, 26);
    cell.textBigRight.frame = QRectF(left, 30, textWidth, 30);
    cell.textHalfDown.frame = QRectF(left, 60, textWidth, 24);
    const qreal x = int(width * 0.875);
    cell.icon2.frame = QRectF(x - 25, 30, 50, 54);
    cell.text3.frame = QRectF(x - 50, 0, 100, 34);
    cell.labelsShifted2 = true;
    return cell;
}

bool PlayerProfileScreen::isRowSelectable(int section, int row) const
{
    if (row < 0 || row >= numberOfRows(section))
        return false;
    switch (m_shownSegment) {
    case Tanks:
        return true;
    case Medals:
        return services().factory.has(AchievementsScreen);
    case Stats: {
        const PlayerStats::Row &r = m_filtered.at(section).rows.at(row);
        return r.key == u"clan_id" && Json::integer(r.value) > 0
               && services().factory.has(ClanDetailsScreen);
    }
    }
    return false;
}

void PlayerProfileScreen::tapRow(int section, int row)
{
    if (!isRowSelectable(section, row))
        return;
    if (m_shownSegment == Tanks) {
        selectVehicle(m_filteredTanks.at(row).toObject());
        return;
    }
    const PlayerStats::Row &r = m_filtered.at(section).rows.at(row);
    if (m_shownSegment == Stats) {
        qCInfo(lcPlayers).noquote() << u"clan id : %1 "_s.arg(Json::text(r.value));
        loadClan(Json::integer(r.value));
        return;
    }
    Screen *catalogue = services().factory.create(AchievementsScreen, services());
    if (!catalogue)
        return;
    catalogue->setProperty("medalKey", r.key);
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, catalogue);
}

QString PlayerProfileScreen::vehicleLine(const QString &lead, const QString &name, const QString &ratio,
                              const QJsonValue &battles) const
{
    return u"%1 %2 %3 %4 %5   %6 %7"_s.arg(lead, name, localizedText(u"Win:"_s), ratio, u"%"_s,
                                            localizedText(u"Battles:"_s),
                                            PlayerStats::counterText(battles, QLocale::c()));
}

void PlayerProfileScreen::selectVehicle(const QJsonObject &entry)
{
    qCInfo(lcPlayers).noquote() << u"tank : %1 "_s.arg(
        QString::fromUtf8(Json::serialize(entry)));
    const int best = PlayerTanks::mostEfficient(m_tanksDataSaved);
    const QJsonObject body = entry.value(u"body"_s).toObject();
    QString message;
    if (best < 0) {
        message = localizedText(
            u"No vehicle has more than 5 battles yet, so there is no most efficient tank."_s);
    } else {
        const QJsonObject bestEntry = m_tanksDataSaved.at(best).toObject();
        const QJsonObject bestBody = bestEntry.value(u"body"_s).toObject();
        if (Json::integer(body.value(u"tank_id"_s)) == Json::integer(bestBody.value(u"tank_id"_s)))
            message = localizedText(u"BEST IN SLOT:"_s);
        else
            message = vehicleLine(localizedText(u"Most efficient tank"_s),
                                  Json::text(bestEntry.value(u"name"_s)),
                                  QString::asprintf("%.02f", Json::text(bestBody.value(u"ratio"_s)).toDouble()),
                                  Json::at(bestBody, u"statistics"_s, u"battles"_s));
    }
    const QString title = vehicleLine(localizedText(u"This tank"_s), Json::text(entry.value(u"name"_s)),
                                      Json::text(body.value(u"ratio"_s)),
                                      Json::at(body, u"statistics"_s, u"battles"_s));
    showFailureAlert(title, message);
}

void PlayerProfileScreen::loadClan(qint64 clanId)
{
    Screen *details = services().factory.create(ClanDetailsScreen, services());
    if (!details)
        return;
    details->setProperty("client", client());
    details->setProperty("AppID", AppID());
    details->setProperty("clanID", clanId);
    QMetaObject::invokeMethod(details, "openClanDetails");
}
