#pragma once

#include "PlayerHistory.h"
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
// Opened by other areas through the screen factory ("PlayerProfileScreen") with the
// properties `client`, `AppID`, `accountID` and `shownName` set, then pushed.
// Loading is a chain of three requests (info, tanks, achievements); the
// overlay shows from the first until the last succeeds or one fails, and the
// answers apply only together: a chain that fails half-way changes nothing.
class PlayerProfileScreen : public RegionListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QString shownName READ shownName WRITE setShownName NOTIFY inputsChanged)
    Q_PROPERTY(qint64 accountID READ accountID WRITE setAccountID NOTIFY inputsChanged)
    Q_PROPERTY(QStringList segmentTitles READ segmentTitles CONSTANT)
    Q_PROPERTY(int selectedSegmentIndex READ selectedSegmentIndex NOTIFY segmentChanged)
    Q_PROPERTY(QVariantList listItems READ listItems NOTIFY rowsChanged)
    Q_PROPERTY(int rowsRevision READ rowsRevision NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY rowsChanged)
    // Beside the profile: the star, what changed since last time, the time of
    // data shown from the local database, and the history and breakdown screens.
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(QString sinceText READ sinceText NOTIFY historyChanged)
    Q_PROPERTY(QString offlineText READ offlineText NOTIFY historyChanged)
    Q_PROPERTY(QString refreshNote READ refreshNote NOTIFY historyChanged)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY historyChanged)
public:
    enum Segment { Stats = 0, Tanks = 1, Medals = 2 };

    explicit PlayerProfileScreen(Services &services, QObject *parent = nullptr);

    // Inputs from the opener.
    QString shownName() const { return m_shownName; }
    void setShownName(const QString &title);
    qint64 accountID() const { return m_accountID; }
    void setAccountID(qint64 id);

    void setUp() override;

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
    // A statistics section picked in that menu: kept as the shown one, then shown.
    void pickStatsSection(const QString &key);
    void presentMenuFromNav() override;

    // Asks the content server for the names of the vehicles `tankIds` and joins
    // them onto the player's vehicle rows (the TANKS segment); nothing is read
    // from a database.
    void loadVehicleNames(const QStringList &tankIds);

    // Search filter.
    Q_INVOKABLE void searchEdited(const QString &text) override;
    Q_INVOKABLE void searchCancelled() override;
    void filterWithString(const QString &text, int segment);

    // The list: sections (STATS, MEDALS) or the vehicle entries (TANKS).
    void reloadTable();
    int numberOfSections() const;
    int numberOfRows(int section) const;
    Q_INVOKABLE QString titleForHeader(int section) const;
    qreal rowHeight() const { return m_shownSegment == Tanks ? 88 : 44; }
    Q_INVOKABLE ShowCell cellAt(int section, int row) const;
    Q_INVOKABLE bool isRowSelectable(int section, int row) const;
    Q_INVOKABLE void tapRow(int section, int row);
    // [{header: true, section, title}, {header: false, section, row}, …]
    QVariantList listItems() const;
    int rowsRevision() const { return m_rowsRevision; }

    // Opens the clan's details ("ClanScreen") on this screen's region.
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

    // Favourites, history and offline data (the local store).
    bool isFavourite() const;
    Q_INVOKABLE void toggleFavourite();
    // "Since <date>: …" once this opening's counters came (or were read back).
    QString sinceText() const;
    // "Offline: data of <date>" while the profile shows stored data its
    // refresh could not replace, with the note "The refresh failed".
    QString offlineText() const;
    QString refreshNote() const;
    bool hasHistory() const { return m_comparison.has_value(); }
    const std::optional<PlayerHistory::Comparison> &comparison() const { return m_comparison; }
    bool showsStoredData() const { return m_storedAt.isValid(); }
    // Opens the history (charts) and the breakdown of the vehicles.
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void openBreakdown();
    // Reads the whole chain again (after an offline opening).
    Q_INVOKABLE void retry();

signals:
    void inputsChanged();
    void segmentChanged();
    void rowsChanged();
    void favouriteChanged();
    void historyChanged();

private:
    void failed(const HttpError &error);
    void showStoredData();
    void takeStoredData(const LocalStore::Record &stored);
    void takeCounters(const QJsonValue &accountRecord);
    void storeRecord();
    QString favouriteTitle() const;
    void show(Segment segment);
    void redraw(bool animated);
    ShowCell valueCell(const PlayerStats::Row &row) const;
    ShowCell vehicleCell(const QJsonObject &entry) const;
    void selectVehicle(const QJsonObject &entry);
    QString vehicleLine(const QString &lead, const QString &name, const QString &ratio,
                        const QJsonValue &battles) const;
    QString dataKey() const { return QString::number(m_accountID); }

    QString m_shownName;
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
    // The answers as received, kept in the local store for offline opening.
    QJsonValue m_infoRecord, m_tanksAnswer, m_namesData;
    // Answers of the chain in flight, applied only once all three came.
    QJsonValue m_pendingInfo, m_pendingTanks;
    bool m_refreshFailed = false; // the last chain over stored data failed
    std::optional<PlayerHistory::Comparison> m_comparison;
    QDateTime m_storedAt; // valid while stored data is shown
    bool m_firstVisit = false; // this opening stored the account's first snapshot
    bool m_historyUnavailable = false; // the store could not answer this opening's visit
    int m_visit = 0;                   // the latest visit asked of the store
    bool m_liveData = false;           // an answer came: the stored copy is not shown any more
    bool m_readingStored = false;      // the stored copy is being read
    bool m_failureWaits = false;       // the chain failed while it was
};
