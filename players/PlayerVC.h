#pragma once

#include "PlayerStats.h"

#include "lists/RegionListScreen.h"
#include "ui/ShowCell.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>

struct HttpError;

// One player's profile on a region: the STATS, TANKS and MEDALS segments, the
// statistics-section menu and the search filter of the three views.
//
// Opened by other areas through the screen factory ("PlayerVC") with the
// properties `client`, `AppID`, `accountID` and `mytitle` set, then pushed.
// Loading is a chain of three requests (info, tanks, achievements); the
// overlay shows from the first until the last succeeds or one fails.
class PlayerVC : public RegionListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QString mytitle READ mytitle WRITE setMytitle NOTIFY inputsChanged)
    Q_PROPERTY(qint64 accountID READ accountID WRITE setAccountID NOTIFY inputsChanged)
    Q_PROPERTY(QStringList segmentTitles READ segmentTitles CONSTANT)
    Q_PROPERTY(int selectedSegmentIndex READ selectedSegmentIndex NOTIFY segmentChanged)
    Q_PROPERTY(QVariantList listItems READ listItems NOTIFY rowsChanged)
    Q_PROPERTY(int rowsRevision READ rowsRevision NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY rowsChanged)
public:
    enum Segment { Stats = 0, Tanks = 1, Medals = 2 };

    explicit PlayerVC(Services &services, QObject *parent = nullptr);

    // Inputs from the opener.
    QString mytitle() const { return m_mytitle; }
    void setMytitle(const QString &title);
    qint64 accountID() const { return m_accountID; }
    void setAccountID(qint64 id);

    void viewDidLoad() override;

    // Loading sequence.
    void getPlayerInfo(qint64 accountId);
    void getPlayerTanks(qint64 accountId);
    void getPlayerAchievements(qint64 accountId);

    // Segmented control.
    QStringList segmentTitles() const;
    int selectedSegmentIndex() const { return m_segment; }
    Q_INVOKABLE void segmentValueChange(int index);
    void statsSelect();

    // Statistics-section menu.
    QList<MenuItem> menuItems();
    void menuItemsHekper(const QString &key);
    void presentMenuFromNav() override;

    // Vehicle names (content server) for the TANKS segment.
    void loadTankListFromMySQL(const QStringList &tankIds);

    // Search filter.
    Q_INVOKABLE void searchBarTextDidChange(const QString &text) override;
    Q_INVOKABLE void searchBarCancelButtonClicked() override;
    void filterWithString(const QString &text, int segment);

    // The list: sections (STATS, MEDALS) or the vehicle entries (TANKS).
    void reloadTable();
    int numberOfSections() const;
    int numberOfRows(int section) const;
    Q_INVOKABLE QString titleForHeader(int section) const;
    qreal rowHeight() const { return m_shownSegment == Tanks ? 88 : 44; }
    Q_INVOKABLE ShowCell cellForRow(int section, int row) const;
    Q_INVOKABLE bool isRowSelectable(int section, int row) const;
    Q_INVOKABLE void didSelectRow(int section, int row);
    // [{header: true, section, title}, {header: false, section, row}, …]
    QVariantList listItems() const;
    int rowsRevision() const { return m_rowsRevision; }

    // Opens the clan's details ("ClanVC2") on this screen's region.
    void loadClan(qint64 clanId);

    // State.
    QJsonObject statsData() const { return m_statsData; }
    const PlayerStats::SectionMap &statsDataSaved() const { return m_statsDataSaved; }
    QJsonArray tanksData() const { return m_tanksData; }
    QJsonArray tanksDataSaved() const { return m_tanksDataSaved; }
    QJsonValue achievData() const { return m_achievData; }
    const PlayerStats::SectionMap &dataSourceFiltered() const { return m_filtered; }
    QJsonArray filteredTanks() const { return m_filteredTanks; }
    // The statistics section shown: the stored `playerStats`, or "main" when it
    // is absent or unknown to this account.
    QString shownStatsKey() const;

signals:
    void inputsChanged();
    void segmentChanged();
    void rowsChanged();

private:
    void failed(const HttpError &error);
    void show(Segment segment);
    void redraw(bool animated);
    ShowCell valueCell(const PlayerStats::Row &row) const;
    ShowCell vehicleCell(const QJsonObject &entry) const;
    void selectVehicle(const QJsonObject &entry);
    QString vehicleLine(const QString &lead, const QString &name, const QString &ratio,
                        const QJsonValue &battles) const;
    QString dataKey() const { return QString::number(m_accountID); }

    QString m_mytitle;
    qint64 m_accountID = 0;
    int m_segment = Stats;
    Segment m_shownSegment = Stats;
    QJsonObject m_statsData;
    PlayerStats::SectionMap m_statsDataSaved;
    QJsonArray m_tanksData;
    QJsonArray m_tanksDataSaved;
    QJsonValue m_achievData;
    PlayerStats::SectionMap m_achievDataSaved;
    PlayerStats::SectionMap m_filtered;
    QJsonArray m_filteredTanks;
    QList<MenuItem> m_menuItems;
    int m_rowsRevision = 0;
};
