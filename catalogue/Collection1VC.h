#pragma once

#include "FilterMenu.h"
#include "HullbookIndex.h"
#include "VehicleCell.h"
#include "UnitRecord.h"
#include "ui/Screen.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class HullbookModel;
struct HttpError;

// The vehicle catalogue ("Hullbook"): the whole vehicle list downloaded page by
// page and cached, narrowed by the three-column drop-down (Filter / Option /
// Sort) and the name search, shown as a grid; a pick builds the vehicle's
// record and opens the profile screen with it.
class Collection1VC : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QAbstractItemModel *grid READ grid CONSTANT)
    Q_PROPERTY(qreal itemWidth READ itemWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal itemHeight READ itemHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList componentTitles READ componentTitles NOTIFY menuChanged)
    Q_PROPERTY(int openColumn READ openColumn NOTIFY menuChanged)
    Q_PROPERTY(int menuRevision READ menuRevision NOTIFY menuChanged)
    Q_PROPERTY(qreal menuRowHeight READ menuRowHeight NOTIFY layoutChanged)
    Q_PROPERTY(QColor menuBorderColor READ menuBorderColor CONSTANT)
    Q_PROPERTY(qreal menuBorderWidth READ menuBorderWidth CONSTANT)
    Q_PROPERTY(QColor menuBackgroundColor READ menuBackgroundColor CONSTANT)
    Q_PROPERTY(qreal menuDimming READ menuDimming CONSTANT)
    Q_PROPERTY(int menuAnimationStyle READ menuAnimationStyle CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY hullbookChanged)
public:
    explicit Collection1VC(Services &services, QObject *parent = nullptr);
    ~Collection1VC() override;

    void viewDidLoad() override;

    // --- Loading and caching -------------------------------------------------
    // Cache or download: a stored count opens the file without asking the server.
    Q_INVOKABLE void checkAndLoad();
    // Requests the page numbered by the program-wide page counter, until complete.
    Q_INVOKABLE void Load();
    // A complete new download from the first page. The stored catalogue and the
    // other caches stay until the new catalogue has arrived (the completion purges).
    Q_INVOKABLE void Reload();
    // The document's member values become the whole list; no document keeps it.
    void processData(const QJsonValue &document);
    void saveData(const QJsonObject &document);
    void loadLocalData();
    QString getLocalFile() const;
    // The per-vehicle file of the vehicle just picked.
    QString getLocalFile3() const;
    // Replaces zqTANK by the stored record; false (zqTANK unchanged, "no local
    // data!!!" logged) when there is no readable record.
    bool loadLocalData3();
    // The purge: every cache file, and the page counter back to 0.
    void removeOldDatFiles();
    // Every member of both; the accumulated one wins a name both have.
    static QJsonObject mergeDictionaries(const QJsonObject &page, const QJsonObject &accumulated);

    // --- Filter, sort, search -----------------------------------------------
    Q_INVOKABLE void resetSearch();
    // Toggles row `index` of the filter column in the list of `member`.
    void searchOptionConstruction(int index, const QString &member);
    Q_INVOKABLE void processFilter();
    Q_INVOKABLE void sortDataArray(const QString &key);
    void filterAndSortSetup();

    // Drop-down menu.
    Q_INVOKABLE int numberOfColumns() const { return 3; }
    Q_INVOKABLE int numberOfRowsInColumn(int column) const;
    Q_INVOKABLE LabelState columnHeader(int column) const;
    Q_INVOKABLE FilterSelectView menuRow(int column, int row) const;
    // The row background the menu paints (the sort column's hues); transparent for none.
    Q_INVOKABLE QColor menuRowBackground(int column, int row) const;
    Q_INVOKABLE void didSelectMenuRow(int column, int row);
    // Opens a column (or closes it when it is the open one).
    Q_INVOKABLE void openMenuColumn(int column);
    Q_INVOKABLE void closeAllColumns();
    // Closes every column after 0.15 seconds.
    void closeAllColumnsLater();

    // Search bar.
    Q_INVOKABLE void searchTextDidChange(const QString &text);
    Q_INVOKABLE void searchBarCancelButtonClicked();
    Q_INVOKABLE void searchBarTextDidBeginEditing();

    // --- Grid and pick --------------------------------------------------------
    // Pull to refresh: ends the animation, dismisses the overlay, stops the
    // shimmer and redraws; it fetches nothing.
    Q_INVOKABLE void reloadCollectionView();
    static QSizeF itemSize(qreal screenWidth, bool tablet, bool landscape);
    VehicleCell cellForItem(int index) const;
    // collectionView:didSelectItemAtIndexPath:
    Q_INVOKABLE void didSelectItem(int index);
    void LoadTank(const QJsonObject &record);
    void noData();
    void goToDetailView();
    void removeStacks();
    void displayData(const QString &title, const QString &message);
    void stopShimmer();

    // --- State ------------------------------------------------------------------
    qint64 hullbookCount() const { return m_hullbookCount; }
    QJsonObject hullbookPagesData() const { return m_hullbookPagesData; }
    QJsonArray masterHullbook() const;
    QJsonArray hullbook() const;
    QJsonObject hullbookRecord(int index) const;
    int count() const { return int(m_rows.size()); }
    QMap<QString, QStringList> searchOptions() const { return m_searchOptions; }
    QString filterOption() const { return m_filterOption; }
    QString sortString() const { return m_sortString; }
    QString searchText() const { return m_searchText; }
    const FilterMenuDefinitions &menuDefinitions() const { return m_menu; }
    QStringList componentTitles() const { return m_menu.componentTitles; }
    int openColumn() const { return m_openColumn; }
    int menuRevision() const { return m_menuRevision; }

    UnitRecord zqTANK() const { return m_zqTANK; }
    int UnitNumber() const { return m_unitNumber; }
    void setUnitNumber(int number) { m_unitNumber = number; }
    UnitRecord unit1() const { return m_unit1; }
    UnitRecord unit2() const { return m_unit2; }
    void setUnit1(const UnitRecord &record) { m_unit1 = record; }
    void setUnit2(const UnitRecord &record) { m_unit2 = record; }
    QString tank_id() const { return m_tankId; }
    // The vehicle id of the latest cell that shimmers, empty when none does.
    QString shimmeringView() const { return m_shimmeringView; }

    // The pick adds the vehicle (stock modules) to the comparison board instead
    // of opening its profile.
    void setPickForBoard(bool on) { m_pickForBoard = on; }
    bool pickForBoard() const { return m_pickForBoard; }

    // When embedded in a container, the navigation stack is the container's.
    void setContainer(Screen *container) { m_container = container; }

    QAbstractItemModel *grid() const;
    qreal itemWidth() const { return currentItemSize().width(); }
    qreal itemHeight() const { return currentItemSize().height(); }
    bool isRefreshing() const { return m_refreshing; }
    qreal menuRowHeight() const;
    QColor menuBorderColor() const { return FilterMenuLook::HeaderColor; }
    qreal menuBorderWidth() const { return FilterMenuLook::BorderWidth; }
    QColor menuBackgroundColor() const;
    qreal menuDimming() const { return FilterMenuLook::Dimming; }
    int menuAnimationStyle() const { return FilterMenuLook::AnimationStyle; }

signals:
    void layoutChanged();
    void refreshingChanged();
    void searchTextChanged();
    void menuChanged();
    void hullbookChanged();

private:
    void onCountCheck(const QJsonValue &document);
    void onPage(int page, const QJsonValue &document);
    void loadFailed(const QString &error);
    void completeDownload(const QJsonValue &meta);
    // processFilter, then the re-sort by the chosen sort row.
    void refilter();
    void redraw();
    void setRefreshing(bool on);
    void setSearchText(const QString &text);
    void menuRowsChanged();
    QSizeF currentItemSize() const;

    // Loading
    qint64 m_hullbookCount = 0;
    QJsonObject m_hullbookPagesData;
    int m_pagesMerged = 0; // pages 1..m_pagesMerged of the download are in m_hullbookPagesData
    QList<QJsonObject> m_masterHullbook;
    HullbookIndex m_index;
    QList<qsizetype> m_rows; // the visible list (hullbook), as rows of the whole list
    // Filter
    FilterMenuDefinitions m_menu;
    QMap<QString, QStringList> m_searchOptions;
    QString m_filterOption;
    QString m_sortString;
    QString m_searchText;
    int m_openColumn = -1;
    int m_menuRevision = 0;
    bool m_holdRedraw = false;
    QTimer m_closeTimer;
    // Pick
    UnitRecord m_zqTANK;
    int m_unitNumber = 0;
    UnitRecord m_unit1, m_unit2;
    QString m_tankId;
    bool m_pickForBoard = false;
    mutable QString m_shimmeringView;
    QString m_stoppedShimmer; // shows still until the next redraw
    bool m_refreshing = false;
    QPointer<Screen> m_container;
    HullbookModel *m_model = nullptr;
};
