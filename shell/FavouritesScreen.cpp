#include "FavouritesScreen.h"

#include "ShellLog.h"

#include "api/RegionServer.h"
#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Localizer.h"
#include "services/Services.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace {

const QString PlayerScreen = u"PlayerProfileScreen"_s;
const QString ClanDetailsScreen = u"ClanScreen"_s;
const QString VehicleScreen = u"VehicleProfileScreen"_s;

QString screenOf(const QString &kind)
{
    if (kind == LocalStore::Player)
        return PlayerScreen;
    if (kind == LocalStore::Clan)
        return ClanDetailsScreen;
    return VehicleScreen;
}

QString sectionTitle(const QString &kind)
{
    if (kind == LocalStore::Player)
        return u"Players"_s;
    if (kind == LocalStore::Clan)
        return u"Clans"_s;
    return u"Vehicles"_s;
}

} // namespace

FavouritesScreen::FavouritesScreen(Services &services, QObject *parent)
    : ListScreen(services, ScreenName, u"Ironvale/Shell"_s, parent)
{
    connect(&services.store, &LocalStore::favouritesChanged, this, &FavouritesScreen::reload);
}

void FavouritesScreen::setUp()
{
    setTitle(localizedText(u"Favourites"_s));
    setUpList();
    reload();
}

void FavouritesScreen::reload()
{
    m_favourites = services().store.favourites();
    QList<FavouriteRow> rows;
    QString kind;
    for (int i = 0; i < m_favourites.size(); ++i) {
        const LocalStore::Favourite &f = m_favourites.at(i);
        const QString section = localizedText(sectionTitle(f.kind));
        if (f.kind != kind) {
            kind = f.kind;
            FavouriteRow header;
            header.header = true;
            header.section = section;
            header.title = section;
            rows.append(header);
        }
        rows.append({.section = section, .index = i, .title = f.title, .detail = f.detail, .kind = f.kind,
                     .openable = canOpen(i)});
    }
    m_rows.setRows(rows);
    emit rowsChanged();
}

QString FavouritesScreen::emptyText() const
{
    if (!services().store.favouritesReady())
        return localizedText(u"Favourites are unavailable right now"_s);
    return localizedText(u"Nothing starred yet. Tap the star on a player, clan or vehicle."_s);
}

bool FavouritesScreen::canOpen(int index) const
{
    return index >= 0 && index < m_favourites.size()
           && services().factory.has(screenOf(m_favourites.at(index).kind));
}

void FavouritesScreen::open(int index)
{
    if (!canOpen(index))
        return;
    const LocalStore::Favourite f = m_favourites.at(index);
    if (f.kind == LocalStore::Vehicle) {
        openVehicle(f.key);
        return;
    }
    std::optional<RegionServer> region;
    for (const RegionServer &row : RegionServer::table(services().config)) {
        if (row.code == f.region)
            region = row;
    }
    if (!region) {
        qCInfo(lcShell).noquote() << u"Unknown region %1"_s.arg(f.region);
        displayLoadFailure();
        return;
    }
    Screen *screen = services().factory.create(screenOf(f.kind), services());
    if (!screen)
        return;
    screen->setProperty("client", region->host);
    screen->setProperty("AppID", region->key);
    const qint64 id = f.key.toLongLong();
    if (f.kind == LocalStore::Clan) {
        screen->setProperty("clanID", id);
        QMetaObject::invokeMethod(screen, "openClanDetails");
        return;
    }
    screen->setProperty("accountID", id);
    screen->setProperty("shownName", f.title);
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, screen);
}

void FavouritesScreen::openRow(int position)
{
    if (position < 0 || position >= m_rows.rowCount())
        return;
    const FavouriteRow &row = m_rows.at(position);
    if (!row.header && row.openable)
        open(row.index);
}

void FavouritesScreen::openVehicle(const QString &tankId)
{
    // The record the profile stored for the vehicle, else its catalogue entry.
    QJsonObject record;
    const DataCache::ReadResult file = services().cache.load(DataCache::vehicleFile(tankId, services().localizer.language()));
    if (file.ok() && file.document.toObject().value(u"Core"_s).isObject()) {
        record = file.document.toObject();
    } else {
        const DataCache::ReadResult catalogue = services().cache.load(DataCache::Hullbook);
        const QJsonValue entry = catalogue.ok() ? catalogue.document.toObject().value(tankId)
                                                : QJsonValue();
        if (entry.isObject())
            record = QJsonObject{{u"Core"_s, entry}};
    }
    if (record.isEmpty()) {
        qCInfo(lcShell).noquote() << u"No stored record of vehicle %1"_s.arg(tankId);
        displayLoadFailure();
        return;
    }
    Screen *screen = services().factory.create(VehicleScreen, services());
    if (!screen)
        return;
    QMetaObject::invokeMethod(screen, "openUnit", Q_ARG(QJsonObject, record));
    Navigator &navigator = services().navigator;
    const int tab = navigator.tabOf(this);
    navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, screen);
}

void FavouritesScreen::unstar(int index)
{
    if (index < 0 || index >= m_favourites.size())
        return;
    const LocalStore::Favourite &f = m_favourites.at(index);
    services().store.removeFavourite(f.kind, f.region, f.key);
}
