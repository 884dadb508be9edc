#include "ClanScreen.h"

#include "ClanSections.h"
#include "ClansLog.h"

#include "api/GameApi.h"
#include "json/Json.h"
#include "lists/ListRules.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "store/LocalStore.h"
#include "ui/Pictures.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
const QString PlayerScreen = u"PlayerProfileScreen"_s;
const QString Placeholder = u"placeholder.png"_s;
constexpr int MemberNameSize = 24;
constexpr int JoinedDateSize = 18;
constexpr int DetailTextSize = 24;
// The wide label is narrowed by 30 points from the left, then moved 15 back.
constexpr int WideInset = 15;
} // namespace

ClanScreen::ClanScreen(Services &services, QObject *parent)
    : RegionListScreen(services, u"ClanScreen"_s, u"Ironvale/Clans"_s, MenuLabels::ClanSearch, parent)
{
    setRowEntrance(ListRules::FlipOver);
    // The star follows the favourites, also when the store reads them late.
    connect(&services.store, &LocalStore::favouritesChanged, this, &ClanScreen::favouriteChanged);
    connect(&services.device, &Device::changed, this, &ClanScreen::rebuildRows);
}

void ClanScreen::setClanID(qint64 id)
{
    if (m_clanID == id)
        return;
    m_clanID = id;
    emit clanChanged();
}

void ClanScreen::openClanDetails()
{
    Services &s = services();
    const int tab = s.navigator.currentTab();
    const QPointer<Screen> opener = s.navigator.top(tab);
    s.overlay.show(ListScreen::LoadingStatus);
    sendLatest(
        s.gameApi().clansInfo(client(), AppID(), QString::number(m_clanID)),
        [this, opener, tab](const QJsonValue &document) { takeAnswer(document, opener, tab); },
        [this, opener, tab](const HttpError &error) {
            // Without an answer, a clan opened before opens from the local database.
            openStored(opener, tab, error.message);
        });
}

void ClanScreen::refresh()
{
    Services &s = services();
    s.overlay.show(ListScreen::LoadingStatus);
    sendLatest(
        s.gameApi().clansInfo(client(), AppID(), QString::number(m_clanID)),
        [this](const QJsonValue &document) {
            const QJsonValue record = Json::at(document, u"data"_s, QString::number(m_clanID));
            if (!record.isObject()) {
                qCInfo(lcClans).noquote() << u"Error: no clan %1"_s.arg(m_clanID);
                displayLoadFailure();
                return;
            }
            Services &s = services();
            s.overlay.dismiss();
            setDataSource(record.toObject());
            m_storedAt = {};
            s.store.saveRecord(LocalStore::Clan, storedRegion(), QString::number(m_clanID),
                               record.toObject(), QDateTime::currentDateTimeUtc());
            m_listShown = true;
            setUpRows();
            emit clanChanged();
        },
        [this](const HttpError &error) {
            qCInfo(lcClans).noquote() << u"Error: %1"_s.arg(error.message);
            displayLoadFailure();
        });
}

void ClanScreen::takeAnswer(const QJsonValue &document, QPointer<Screen> opener, int tab)
{
    const QJsonValue record = Json::at(document, u"data"_s, QString::number(m_clanID));
    if (!record.isObject()) {
        const QString apiError = Json::text(Json::at(document, u"error"_s, u"message"_s));
        failOpening(opener, apiError.isEmpty() ? u"no clan %1"_s.arg(m_clanID) : apiError);
        return;
    }
    Services &s = services();
    s.overlay.dismiss();
    if (!opener) {
        // The opener was closed while the clan loaded: nothing to show it on.
        deleteLater();
        return;
    }
    setDataSource(record.toObject());
    m_storedAt = {};
    s.store.saveRecord(LocalStore::Clan, storedRegion(), QString::number(m_clanID),
                       record.toObject(), QDateTime::currentDateTimeUtc());
    s.navigator.pushOnTab(tab, this, true);
}

void ClanScreen::failOpening(QPointer<Screen> opener, const QString &why)
{
    qCInfo(lcClans).noquote() << u"Error: %1"_s.arg(why);
    if (auto *list = qobject_cast<ListScreen *>(opener.data()))
        list->displayLoadFailure();
    else if (opener)
        displayLoadFailure();
    else
        services().overlay.dismiss();
    deleteLater();
}

void ClanScreen::setDataSource(const QJsonObject &record)
{
    m_dataSource = record;
    m_name = Json::text(record.value(u"name"_s));
    m_tag = Json::text(record.value(u"tag"_s));
    m_dataSourceSaved = {};
    m_listShown = false;
}

void ClanScreen::setUp()
{
    services().overlay.dismiss();
    setTitle(localizedText(u"Clans"_s));
    m_listShown = false;
    setUpList();
    setUpSearchBar();
    // The clan's name; a clan without one goes by its tag.
    const QJsonValue name = m_dataSource.value(u"name"_s);
    const QString tag = Json::text(m_dataSource.value(u"tag"_s));
    if (name.isString())
        setTitle(name.toString());
    else if (!tag.isEmpty())
        setTitle(tag);
}

void ClanScreen::activate()
{
    if (!m_listShown) {
        m_listShown = true;
        setUpRows();
    }
}

void ClanScreen::setUpRows()
{
    m_dataSource = prepareDataSourceForDisplay(m_dataSource);
    m_dataSourceSaved = m_dataSource;
    reloadData();
    playEntrance(ListRules::FlipOver);
}

QJsonObject ClanScreen::prepareDataSourceForDisplay(const QJsonObject &clan)
{
    return ClanSections::prepare(clan);
}

void ClanScreen::reloadData()
{
    m_keys = ClanSections::keysInOrder(m_dataSource);
    m_shimmerTextSearch.clear();
    rebuildRows();
    emit rowsChanged();
}

void ClanScreen::rebuildRows()
{
    QList<ClanRow> rows;
    for (int section = 0; section < numberOfSections(); ++section) {
        const QString header = titleForHeaderInSection(section);
        const bool emblem = isEmblemSection(section);
        for (int row = 0; row < rowCountIn(section); ++row)
            rows.append({header, section, row, emblem, cellAt(section, row)});
    }
    m_rows.setRows(rows);
}

int ClanScreen::numberOfSections() const
{
    return int(m_keys.size());
}

QString ClanScreen::sectionKey(int section) const
{
    return m_keys.value(section);
}

QString ClanScreen::titleForHeaderInSection(int section) const
{
    return Helper::customString(sectionKey(section), services().localizer);
}

int ClanScreen::rowCountIn(int section) const
{
    if (section < 0 || section >= m_keys.size())
        return 0;
    return ClanSections::rowCount(m_dataSource.value(m_keys.at(section)));
}

bool ClanScreen::isEmblemSection(int section) const
{
    return sectionKey(section) == ClanSections::Emblems;
}

ShowCell ClanScreen::cellAt(int section, int row) const
{
    const QJsonValue s = m_dataSource.value(sectionKey(section));
    ShowCell cell = s.isArray() ? playerCell(row, s.toArray()) : showlCell(section);
    // rowAppearing: the row tint.
    cell.backgroundColor = ListRules::rowTint(row);
    return cell;
}

ShowCell ClanScreen::playerCell(int row, const QJsonArray &members) const
{
    const QJsonObject m = members.at(row).toObject();
    ShowCell cell;
    if (canOpenPlayers())
        cell.setDisclosureIndicator();
    cell.height = ClanSections::MemberRowHeight;

    const QString name = Json::text(m.value(u"account_name"_s));
    cell.text1.text = name;
    cell.text1.fontFamily = Vocabulary::BoldFontFamily;
    cell.text1.fontSize = MemberNameSize;
    cell.text1.lines = 2;
    cell.text2.text = Helper::customString(Json::text(m.value(u"role_i18n"_s)), services().localizer, true);
    if (ListRules::isExactMatch(name, searchText())) {
        qCInfo(lcClans).noquote() << u"---> '%1':'%2'"_s.arg(name, searchText());
        cell.text1.fontSize = ListRules::HighlightFontSize;
        cell.text1.shimmer = true;
        m_shimmerTextSearch = name.toUpper();
    }
    const QString icon = Helper::rankToImage(Json::text(m.value(u"role"_s)));
    if (!icon.isEmpty())
        cell.icon1 = ImageState::bundled(icon);
    // A missing or non-positive joining date shows nothing.
    const QJsonValue joined = m.value(u"joined_at"_s);
    if (Json::number(joined, 0) > 0) {
        cell.text3.text = Helper::getPrettyDate(joined);
        cell.text3.fontFamily = Vocabulary::BoldFontFamily;
        cell.text3.fontSize = JoinedDateSize;
    }
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

ShowCell ClanScreen::showlCell(int section) const
{
    const QString k = sectionKey(section);
    const QJsonValue v = m_dataSource.value(k);
    ShowCell cell;
    cell.height = ClanSections::rowHeight(v);
    if (k == ClanSections::Emblems) {
        // The indicator turns while the picture loads (the view stops it).
        cell.icon2 = Pictures::fromAddress(Json::text(v.toObject().value(u"portal"_s)), Placeholder);
        cell.icon2.activity = !cell.icon2.url.isEmpty();
    } else {
        const QString t = Json::text(v);
        if (t.size() < ClanSections::WideTextLength) {
            if (k == ClanSections::Disbanded) {
                const bool disbanded = Json::integer(v) != 0;
                cell.textBig2.text = localizedText(disbanded ? u"Disbanded"_s : u"Active"_s);
                cell.textBig2.color = disbanded ? QColor(Qt::red) : QColor(Qt::green);
            } else {
                cell.textBig2.text = t;
            }
            cell.textBig2.alignment = Qt::AlignCenter;
        } else {
            cell.textBig1.text = t;
            cell.textBig1.alignment = Qt::AlignLeft | Qt::AlignVCenter;
            cell.textBig1.lines = 0;
            cell.textBig1.frame = QRectF(WideInset, 0, services().device.width() - 2 * WideInset, cell.height);
            cell.labelsShifted = true;
        }
    }
    cell.textBig2.fontFamily = Vocabulary::BoldFontFamily;
    cell.textBig2.fontSize = DetailTextSize;
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

qreal ClanScreen::rowHeightAt(int section, int row)
{
    Q_UNUSED(row);
    m_showCellHeight = ClanSections::rowHeight(m_dataSource.value(sectionKey(section)));
    return qreal(m_showCellHeight);
}

int ClanScreen::countChars(const QJsonValue &value)
{
    return ClanSections::countChars(value);
}

int ClanScreen::flatRowCount() const
{
    int rows = 0;
    for (int section = 0; section < numberOfSections(); ++section)
        rows += rowCountIn(section);
    return rows;
}

std::pair<int, int> ClanScreen::sectionRowOf(int flat) const
{
    for (int section = 0; section < numberOfSections(); ++section) {
        const int rows = rowCountIn(section);
        if (flat < rows)
            return {section, flat};
        flat -= rows;
    }
    return {-1, -1};
}

int ClanScreen::sectionOfFlatRow(int flat) const
{
    return sectionRowOf(flat).first;
}

int ClanScreen::rowOfFlatRow(int flat) const
{
    return sectionRowOf(flat).second;
}

void ClanScreen::searchEdited(const QString &text)
{
    setSearchText(text);
    setShowsCancelButton(!text.isEmpty());
    // The results updater: every change narrows the members again.
    filterWithString(text, 0);
}

void ClanScreen::searchCancelled()
{
    setShowsCancelButton(false);
    setSearchText(QString());
    filterWithString(QString(), 0);
}

void ClanScreen::filterWithString(const QString &text, int kind)
{
    m_dataSource = m_dataSourceSaved;
    if (text.isEmpty()) {
        reloadData();
        return;
    }
    const QJsonArray members = m_dataSourceSaved.value(ClanSections::Members).toArray();
    m_dataSource = prepareDataSourceForDisplay(
        QJsonObject{{ClanSections::Members, ClanSections::filterMembers(members, text, kind)}});
    reloadData();
    playEntrance(ListRules::FlipOver);
}

bool ClanScreen::canOpenPlayers() const
{
    return services().factory.has(PlayerScreen);
}

bool ClanScreen::isRowSelectable(int section, int row) const
{
    return m_dataSource.value(sectionKey(section)).isArray() && row >= 0
           && row < rowCountIn(section) && canOpenPlayers();
}

void ClanScreen::tapRowAt(int section, int row)
{
    if (!isRowSelectable(section, row))
        return;
    const QJsonObject m = m_dataSource.value(sectionKey(section)).toArray().at(row).toObject();
    Services &s = services();
    Screen *player = s.factory.create(PlayerScreen, s);
    if (!player)
        return;
    player->setProperty("client", client());
    player->setProperty("AppID", AppID());
    player->setProperty("accountID", QVariant::fromValue(Json::integer(m.value(u"account_id"_s))));
    player->setProperty("shownName", Json::text(m.value(u"account_name"_s)));
    const int tab = s.navigator.tabOf(this);
    s.navigator.pushOnTab(tab >= 0 ? tab : s.navigator.currentTab(), player, true);
}

// ---- Beside the details: favourites and the stored copy ----------------------

bool ClanScreen::isFavourite() const
{
    return services().store.isFavourite(LocalStore::Clan, storedRegion(),
                                        QString::number(m_clanID));
}

void ClanScreen::toggleFavourite()
{
    LocalStore &store = services().store;
    const QString key = QString::number(m_clanID);
    if (isFavourite()) {
        store.removeFavourite(LocalStore::Clan, storedRegion(), key);
    } else {
        // Name and tag of the record: the shown sections leave them out.
        const QString title = !m_name.isEmpty() ? m_name : !m_tag.isEmpty() ? m_tag : key;
        store.addFavourite({LocalStore::Clan, storedRegion(), key, title,
                            m_tag.isEmpty() ? storedRegion() : u"[%1] %2"_s.arg(m_tag, storedRegion()),
                            {}});
    }
    emit favouriteChanged();
}

QString ClanScreen::offlineText() const
{
    if (!m_storedAt.isValid())
        return {};
    return localizedText(u"Offline: data of %1"_s)
        .arg(QLocale(QLocale::English).toString(m_storedAt.toLocalTime(), u"d MMM yyyy HH:mm"_s));
}

void ClanScreen::openStored(QPointer<Screen> opener, int tab, const QString &why)
{
    // A locked store answers "busy" at once (the opening fails then) and again later.
    auto decided = std::make_shared<bool>(false);
    services().store.record(
        LocalStore::Clan, storedRegion(), QString::number(m_clanID), this,
        [this, opener, tab, why, decided](const LocalStore::Answer<std::optional<LocalStore::Record>> &a) {
            if (std::exchange(*decided, true))
                return;
            if (!a.done() || !a.value || !opener) {
                failOpening(opener, why);
                return;
            }
            const LocalStore::Record &stored = *a.value;
            qCInfo(lcClans).noquote()
                << u"Stored data of %1"_s.arg(stored.fetchedAt.toString(Qt::ISODate));
            services().overlay.dismiss();
            setDataSource(stored.data);
            m_storedAt = stored.fetchedAt;
            emit clanChanged();
            services().navigator.pushOnTab(tab, this, true);
        });
}
