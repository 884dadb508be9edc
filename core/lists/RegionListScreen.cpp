/*
 * Ties a list's requests to one host and key, either handed in through the setters or taken from
 * the stored region. A menu choice is written to the defaults, and regionSelect then reads it
 * back, applies the row and reloads, so set-up and a later choice share one path. The region table
 * is the single source for the menu, the pair and the conversion between stored codes and hosts.
 */
#include "lists/RegionListScreen.h"

#include "services/Services.h"
#include "services/UserDefaults.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RegionListScreen::RegionListScreen(Services &services, const QString &className,
                                   const QString &qmlModule, MenuLabels labels, QObject *parent)
    : ListScreen(services, className, qmlModule, parent), m_labels(labels)
{
}

void RegionListScreen::setClient(const QString &client)
{
    if (m_client == client)
        return;
    m_client = client;
    emit regionChanged();
}

void RegionListScreen::setAppID(const QString &appId)
{
    if (m_appId == appId)
        return;
    m_appId = appId;
    emit regionChanged();
}

void RegionListScreen::regionSelect()
{
    // The row must be applied before refresh(), whose request uses the pair set here.
    applyRow(RegionServer::selected(services().config, services().defaults));
    m_menuStyle = 0;
    refresh();
}

void RegionListScreen::applyRow(const RegionServer &row)
{
    ButtonState button;
    button.title = localizedText(row.code);
    setRightBarButton(button, [this] { presentMenuFromNav(); });
    // Assigned directly instead of through the setters, so listeners get one signal once code,
    // host and key all agree.
    m_regionCode = row.code;
    m_client = row.host;
    m_appId = row.key;
    emit regionChanged();
}

QList<MenuItem> RegionListScreen::regionMenuItems()
{
    if (!m_regionItems.isEmpty())
        return m_regionItems;
    for (const RegionServer &row : RegionServer::table(services().config)) {
        // The player menu's labels keep their two leading blanks in every language.
        const QString label = m_labels == MenuLabels::PlayerSearch
                                  ? u"  "_s + localizedText(row.clanMenuLabel)
                                  : localizedText(row.clanMenuLabel);
        // The menu holds this action and may run it after the screen is gone; the guarded pointer
        // then makes it do nothing.
        QPointer<RegionListScreen> self(this);
        const QString code = row.code;
        m_regionItems.append(MenuItem{label, RegionServer::MenuImage, [self, code] {
                                          if (self)
                                              self->chooseRegion(code);
                                      }});
    }
    return m_regionItems;
}

void RegionListScreen::presentMenuFromNav()
{
    MenuPresenter::Request request;
    request.items = regionMenuItems();
    request.style = m_menuStyle;
    request.alignment = MenuPresenter::Right; // the sender is the right bar button
    request.anchor = MenuPresenter::NavigationBar;
    request.owner = this;
    services().menus.present(std::move(request));
}

void RegionListScreen::chooseRegion(const QString &code)
{
    // The order matters: regionSelect reads the choice back from the defaults, so it is stored
    // first. Superseding comes before the reload, since afterwards it would make the new request
    // stale as well.
    RegionServer::choose(code, services().defaults);
    supersedeRequests();
    regionSelect();
}

QString RegionListScreen::storedRegion() const
{
    // A region applied by regionSelect is answered directly; the table search serves a pair that
    // was handed in.
    if (!m_regionCode.isEmpty())
        return m_regionCode;
    // Host and key together (regions may share a host), else the host alone.
    const QList<RegionServer> table = RegionServer::table(services().config);
    // With two rows sharing host h under keys k1 and k2, the pair (h, k2) finds the second row
    // here, while a search by host alone would stop at the first.
    for (const RegionServer &row : table) {
        if (row.host == m_client && row.key == m_appId)
            return row.code;
    }
    for (const RegionServer &row : table) {
        if (row.host == m_client)
            return row.code;
    }
    return m_client;
}

bool RegionListScreen::useStoredRegion(const QString &code)
{
    // Both values come from the same row, and the setters stay silent when the pair is already
    // held. The region code is left untouched.
    for (const RegionServer &row : RegionServer::table(services().config)) {
        if (row.code == code) {
            setClient(row.host);
            setAppID(row.key);
            return true;
        }
    }
    return false;
}
