#pragma once

#include "ClanRows.h"
#include "lists/RegionListScreen.h"
#include "ui/ShowCell.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>

// One clan: its emblem, state, description, creator, leader, member count and
// its members by rank (role, role icon, joining date). The search bar narrows
// the members by name or role name; a member opens that player's profile.
//
// Opened through openClanDetails(): the opener creates it by name, sets
// `client`, `AppID` and `clanID`, and calls openClanDetails(), which fetches the
// clan and pushes the screen on the opener's tab, or shows the opener's failure
// alert and deletes the screen.
class ClanScreen : public RegionListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(qint64 clanID READ clanID WRITE setClanID NOTIFY clanChanged)
    Q_PROPERTY(int flatRowCount READ flatRowCount NOTIFY rowsChanged)
    Q_PROPERTY(ClanRows *rows READ rows CONSTANT)
    // Beside the details: the star, and the time of data read back from the
    // local database when the clan could not be fetched.
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(QString offlineText READ offlineText NOTIFY clanChanged)
public:
    explicit ClanScreen(Services &services, QObject *parent = nullptr);

    qint64 clanID() const { return m_clanID; }
    void setClanID(qint64 id);

    // Open clan details: "Loading...", the clan request, then push on the
    // opener's tab (the current tab now) or the failure alert on the opener.
    Q_INVOKABLE void openClanDetails();
    // The shown clan asked for again (F5): a fresh answer replaces the shown
    // sections, a failure keeps them and says so.
    Q_INVOKABLE void refresh() override;

    void setUp() override;
    void activate() override;
    void setUpRows();

    // The clan record as received (before the first appearance), then the map shown.
    QJsonObject dataSource() const { return m_dataSource; }
    QJsonObject dataSourceSaved() const { return m_dataSourceSaved; }
    void setDataSource(const QJsonObject &record);
    bool listShown() const { return m_listShown; }
    static QJsonObject prepareDataSourceForDisplay(const QJsonObject &clan);

    // The list: sections in the fixed order of the map's keys.
    Q_INVOKABLE int numberOfSections() const;
    Q_INVOKABLE QString sectionKey(int section) const;
    Q_INVOKABLE QString titleForHeaderInSection(int section) const;
    Q_INVOKABLE int rowCountIn(int section) const;
    Q_INVOKABLE ShowCell cellAt(int section, int row) const;
    Q_INVOKABLE qreal rowHeightAt(int section, int row);
    Q_INVOKABLE bool isEmblemSection(int section) const;
    ShowCell playerCell(int row, const QJsonArray &members) const;
    // The one row of a section other than the members (emblem, state, text, count).
    ShowCell showlCell(int section) const;
    static int countChars(const QJsonValue &value);
    qint64 showCellHeight() const { return m_showCellHeight; }
    // Header colours: black tint, cyan text.
    static QColor headerTint() { return QColor(Qt::black); }
    static QColor headerTextColor() { return QColor(Qt::cyan); }

    // The rows of every section one after the other, as the view lists them.
    int flatRowCount() const;
    Q_INVOKABLE int sectionOfFlatRow(int flat) const;
    Q_INVOKABLE int rowOfFlatRow(int flat) const;
    std::pair<int, int> sectionRowOf(int flat) const;
    // The same rows as a list model, kept in step with every reload and filter.
    ClanRows *rows() { return &m_rows; }

    // Search bar.
    Q_INVOKABLE void searchEdited(const QString &text) override;
    Q_INVOKABLE void searchCancelled() override;
    void filterWithString(const QString &text, int kind);
    QString shimmerTextSearch() const { return m_shimmerTextSearch; }

    // A member row: opens the player's profile (when the players area is built).
    Q_INVOKABLE void tapRowAt(int section, int row);
    Q_INVOKABLE bool isRowSelectable(int section, int row) const;

    bool isFavourite() const;
    Q_INVOKABLE void toggleFavourite();
    // "Offline: data of <date>" while the stored copy is shown.
    QString offlineText() const;
    bool showsStoredData() const { return m_storedAt.isValid(); }

signals:
    void clanChanged();
    void rowsChanged();
    void favouriteChanged();

private:
    void reloadData();
    // The rows' cells built again from the shown sections (a wide text follows the window's width).
    void rebuildRows();
    void takeAnswer(const QJsonValue &document, QPointer<Screen> opener, int tab);
    void failOpening(QPointer<Screen> opener, const QString &why);
    // Opens the stored copy instead, once the store answered; fails the
    // opening with `why` when there is none.
    void openStored(QPointer<Screen> opener, int tab, const QString &why);
    bool canOpenPlayers() const;

    qint64 m_clanID = 0;
    QJsonObject m_dataSource;
    QJsonObject m_dataSourceSaved;
    QString m_name, m_tag; // of the record, for the star
    QStringList m_keys;
    bool m_listShown = false;
    qint64 m_showCellHeight = 0;
    ClanRows m_rows;
    mutable QString m_shimmerTextSearch;
    QDateTime m_storedAt; // valid while the stored copy is shown
};
