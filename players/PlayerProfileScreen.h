#pragma once

#include "PlayerProfileList.h"
#include "PlayerRecord.h"
#include "PlayerStats.h"

#include "lists/RegionListScreen.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

struct HttpError;

// One player's profile on a region: the STATS, TANKS and MEDALS segments, the
// statistics-section menu and the search filter of the three views. Its list
// (`list`) and what the device keeps of the player (`record`: the star, the
// history, the offline copy) face the view themselves.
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
    Q_PROPERTY(PlayerProfileList *list READ list CONSTANT)
    Q_PROPERTY(PlayerRecord *record READ record CONSTANT)
public:
    enum Segment { Stats = 0, Tanks = 1, Medals = 2 };

    explicit PlayerProfileScreen(Services &services, QObject *parent = nullptr);

    // Inputs from the opener.
    QString shownName() const { return m_shownName; }
    void setShownName(const QString &title);
    qint64 accountID() const { return m_accountID; }
    void setAccountID(qint64 id);

    void setUp() override;
    // Reads the whole chain again (after an offline opening).
    Q_INVOKABLE void retry();

    // Segmented control.
    QStringList segmentTitles() const;
    int selectedSegmentIndex() const { return m_segment; }
    Q_INVOKABLE void segmentValueChange(int index);

    // Statistics-section menu: a section picked in it is kept as the shown one, then shown.
    void pickStatsSection(const QString &key);
    void presentMenuFromNav() override;

    // Search filter.
    Q_INVOKABLE void searchEdited(const QString &text) override;
    Q_INVOKABLE void searchCancelled() override;

    // An entry of the list tapped: a clan, a medal or a vehicle.
    void tapRow(int section, int row);
    // Opens the history (charts) and the breakdown of the vehicles.
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void openBreakdown();

    PlayerProfileList *list() const { return m_list; }
    PlayerRecord *record() const { return m_record; }

    // The answers shown: the statistics as received and as listed, and the
    // vehicle records before and after their names were joined on.
    QJsonObject statsData() const { return m_statsData; }
    const PlayerStats::SectionMap &statsDataSaved() const { return m_statsDataSaved; }
    QJsonArray tanksData() const { return m_tanksData; }
    QJsonArray tanksDataSaved() const { return m_tanksDataSaved; }

signals:
    void inputsChanged();
    void segmentChanged();

private:
    // Loading sequence.
    void getPlayerInfo(qint64 accountId);
    void getPlayerTanks(qint64 accountId);
    void getPlayerAchievements(qint64 accountId);
    void failed(const HttpError &error);
    void takeStoredData(const QJsonObject &answers);
    // Asks the content server for the names of the vehicles `tankIds` and joins
    // them onto the player's vehicle rows (the TANKS segment).
    void loadVehicleNames(const QStringList &tankIds);

    // The statistics section shown: the stored `playerStats`, or "main" when it
    // is absent or unknown to this account.
    QString shownStatsKey() const;
    void statsSelect();
    QList<MenuItem> menuItems();
    void filterWithString(const QString &text, int segment);
    void reloadTable();

    void loadClan(qint64 clanId);
    void selectVehicle(const QJsonObject &entry);
    void push(Screen *screen);

    QString m_shownName;
    qint64 m_accountID = 0;
    int m_segment = Stats;
    QJsonObject m_statsData;
    PlayerStats::SectionMap m_statsDataSaved;
    QJsonArray m_tanksData;
    QJsonArray m_tanksDataSaved;
    QJsonValue m_achievData;
    PlayerStats::SectionMap m_achievDataSaved;
    QList<MenuItem> m_menuItems;
    // Answers of the chain in flight, applied only once all three came.
    QJsonValue m_pendingInfo, m_pendingTanks;
    PlayerProfileList *m_list;
    PlayerRecord *m_record;
};
