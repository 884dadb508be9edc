#pragma once

#include "api/RegionServer.h"
#include "lists/ListScreen.h"
#include "services/MenuPresenter.h"

#include <QList>
#include <QString>

// A list screen bound to one region: the pair `client` (API host) / `AppID`
// (application key) that every region-bound request of the screen uses.
//
// Screens that receive the pair from their opener (a player profile, clan
// details) get it through the two writable properties, as any screen of
// another area is handed its inputs (see docs/ARCHITECTURE.md):
//     screen->setProperty("client", host); screen->setProperty("AppID", key);
//
// Screens that choose the region themselves (the player and clan searches)
// call regionSelect() at set-up: it reads the stored `regionServer` (absent or
// unknown: "NA"), puts the region button (titled localizedText(code)) on the
// right of the navigation bar, re-points the pair and runs refresh(). The
// button opens the region menu (presentMenuFromNav); choosing a row stores
// its code, supersedes every request in flight and selects again, so the
// search is repeated on the new region with the current text.
class RegionListScreen : public ListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QString client READ client WRITE setClient NOTIFY regionChanged)
    Q_PROPERTY(QString AppID READ AppID WRITE setAppID NOTIFY regionChanged)
    Q_PROPERTY(QString regionCode READ regionCode NOTIFY regionChanged)
public:
    // Which labels of the region table the region menu shows.
    enum class MenuLabels { PlayerSearch, ClanSearch };

    RegionListScreen(Services &services, const QString &className, const QString &qmlModule,
                     MenuLabels labels = MenuLabels::PlayerSearch, QObject *parent = nullptr);

    QString client() const { return m_client; }
    void setClient(const QString &client);
    QString AppID() const { return m_appId; }
    void setAppID(const QString &appId);
    // The code of the region last applied by regionSelect (empty when handed over).
    QString regionCode() const { return m_regionCode; }
    // The region of `client` by its code, as the local store keeps it ("EU"):
    // the region table's row with that host and key (else that host); the host
    // itself when none has it.
    QString storedRegion() const;
    // The host and key of a stored region code; false (nothing changed) for an
    // unknown one.
    bool useStoredRegion(const QString &code);

    // Region selection: apply the stored row, menu style 0, then refresh().
    void regionSelect();
    // The four region rows (NA, EU, RU, ASIA) with this screen's labels and
    // "Menu_icon_locations.png"; built on first use and kept.
    QList<MenuItem> regionMenuItems();
    // Opens the region menu from the navigation bar, right-aligned, style 0.
    // Screens with a menu of their own override it.
    virtual void presentMenuFromNav();
    // A region menu choice: store `code`, supersede, select again.
    void chooseRegion(const QString &code);
    int menuStyle() const { return m_menuStyle; }
    void setMenuStyle(int style) { m_menuStyle = style; }

signals:
    void regionChanged();

private:
    void applyRow(const RegionServer &row);

    MenuLabels m_labels;
    QString m_client;
    QString m_appId;
    QString m_regionCode;
    QList<MenuItem> m_regionItems;
    int m_menuStyle = 0;
};
