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
#include <QVariant>

class HullbookFilterMenu;
class HullbookLoader;
class HullbookPick;
class HullbookModel;
struct HullbookProgress;

// The vehicle catalogue ("Hullbook"): the whole vehicle list downloaded page by
// page and cached, narrowed by the three-column drop-down (Filter / Option /
// Sort) and the name search, shown as a grid; a pick builds the vehicle's
// record and opens the profile screen with it.
//
// The screen is the front QML and the other screens talk to; the work is its
// collaborators': HullbookLoader (the paged download and its cache file),
// HullbookModel (the grid's rows and cells), HullbookFilterMenu (the drop-down
// and the selection it holds), HullbookPick (the picked vehicle's record and
// its hand-over), HullbookIndex (filter and sort over the list).
class CatalogueScreen : public Screen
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
    // Why the last download failed (the grid keeps what it showed); empty once a new one starts.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)
public:
    // `progress`: the program-wide page counter, shared by every catalogue screen.
    CatalogueScreen(Services &services, HullbookProgress &progress, QObject *parent = nullptr);
    ~CatalogueScreen() override;

    void setUp() override;

    // --- Loading and caching -------------------------------------------------
    // Cache or download: a stored count opens the file without asking the server.
    Q_INVOKABLE void checkAndLoad();
    // Requests the page numbered by the program-wide page counter, until complete.
    Q_INVOKABLE void Load();
    // A complete new download from the first page. The stored catalogue and the
    // other caches stay until the new catalogue has arrived (the completion purges).
    Q_INVOKABLE void Reload();
    // "Try again" after a failure: an empty grid opens once more (cache, or
    // download); a grid that kept its catalogue downloads it afresh.
    Q_INVOKABLE void retry();
    QString loadError() const { return m_loadError; }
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
    Q_INVOKABLE void tapMenuRow(int column, int row);
    // Opens a column (or closes it when it is the open one).
    Q_INVOKABLE void openMenuColumn(int column);
    Q_INVOKABLE void closeAllColumns();
    // Closes every column after 0.15 seconds.
    void closeAllColumnsLater();

    // Search bar.
    Q_INVOKABLE void searchTextDidChange(const QString &text);
    Q_INVOKABLE void searchCancelled();
    Q_INVOKABLE void searchBarTextDidBeginEditing();

    // --- Grid and pick --------------------------------------------------------
    // Pull to refresh: ends the animation, dismisses the overlay, stops the
    // shimmer and redraws; it fetches nothing.
    Q_INVOKABLE void reloadCollectionView();
    static QSizeF itemSize(qreal screenWidth, bool tablet, bool landscape);
    VehicleCell cellForItem(int index) const;
    // A tap on grid item `index`: the vehicle's record, then its profile.
    Q_INVOKABLE void didSelectItem(int index);
    void LoadTank(const QJsonObject &record);
    void noData();
    void goToDetailView();
    void removeStacks();
    void showFailureAlert(const QString &title, const QString &message);
    void stopShimmer();

    // --- State ------------------------------------------------------------------
    qint64 hullbookCount() const;
    QJsonObject hullbookPagesData() const;
    QJsonArray masterHullbook() const;
    QJsonArray hullbook() const;
    QJsonObject hullbookRecord(int index) const;
    int count() const;
    QMap<QString, QStringList> searchOptions() const;
    QString filterOption() const;
    QString sortString() const;
    QString searchText() const { return m_searchText; }
    const FilterMenuDefinitions &menuDefinitions() const;
    QStringList componentTitles() const;
    int openColumn() const;
    int menuRevision() const;

    UnitRecord zqTANK() const;
    int UnitNumber() const;
    void setUnitNumber(int number);
    UnitRecord unit1() const;
    UnitRecord unit2() const;
    void setUnit1(const UnitRecord &record);
    void setUnit2(const UnitRecord &record);
    QString tank_id() const;
    // The vehicle id of the latest cell that shimmers, empty when none does.
    QString shimmeringView() const;

    // The pick adds the vehicle (stock modules) to the comparison board instead
    // of opening its profile.
    void setPickForBoard(bool on);
    bool pickForBoard() const;

    // When embedded in a container, the navigation stack is the container's.
    void setContainer(Screen *container);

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
    void loadErrorChanged();

private:
    void setLoadError(const QString &error);
    // processFilter, then the re-sort by the chosen sort row.
    void refilter();
    void redraw();
    void setRefreshing(bool on);
    void setSearchText(const QString &text);
    QSizeF currentItemSize() const;

    HullbookLoader *m_loader = nullptr;
    HullbookModel *m_model = nullptr; // the whole list and the visible rows
    HullbookIndex m_index;
    // Filter
    HullbookFilterMenu *m_filterMenu = nullptr; // the selection and the drop-down
    QString m_searchText;
    bool m_holdRedraw = false;
    // Pick
    HullbookPick *m_pick = nullptr; // the picked vehicle's record and its hand-over
    bool m_refreshing = false;
    QString m_loadError;
    QPointer<Screen> m_container;
};
