#pragma once

#include "HullbookFilter.h"
#include "HullbookLoading.h"
#include "HullbookModel.h"
#include "HullbookPick.h"
#include "HullbookSearch.h"
#include "ui/Screen.h"

#include <QPointer>
#include <QSizeF>

struct HullbookProgress;

// The vehicle catalogue ("Hullbook"): the whole vehicle list downloaded page by
// page and cached, narrowed by the three-column drop-down (Filter / Option /
// Sort) and the name search, shown as a grid; a pick builds the vehicle's
// record and opens the profile screen with it.
//
// The screen sets its parts up and lays the grid out; the parts face QML
// themselves: `loading` (HullbookLoading: cache or download, the failure, pull
// to refresh), `filter` (HullbookFilter: the drop-down and the selection
// applied to the rows), `search` (HullbookSearch: the search bar), `grid`
// (HullbookModel: the whole list, its index and the visible rows) and `pick`
// (HullbookPick: the tapped vehicle's record and its hand-over).
class CatalogueScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(HullbookLoading *loading READ loading CONSTANT)
    Q_PROPERTY(HullbookFilter *filter READ filter CONSTANT)
    Q_PROPERTY(HullbookSearch *search READ search CONSTANT)
    Q_PROPERTY(HullbookModel *grid READ grid CONSTANT)
    Q_PROPERTY(HullbookPick *pick READ pick CONSTANT)
    Q_PROPERTY(qreal itemWidth READ itemWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal itemHeight READ itemHeight NOTIFY layoutChanged)
public:
    // `progress`: the program-wide page counter, shared by every catalogue screen.
    CatalogueScreen(Services &services, HullbookProgress &progress, QObject *parent = nullptr);
    ~CatalogueScreen() override;

    void setUp() override;

    HullbookLoading *loading() const { return m_loading; }
    HullbookFilter *filter() const { return m_filter; }
    HullbookSearch *search() const { return m_search; }
    HullbookModel *grid() const { return m_grid; }
    HullbookPick *pick() const { return m_pick; }

    // The grid item's size: columns by device and orientation, 10 points apart.
    static QSizeF itemSize(qreal screenWidth, bool tablet, bool landscape);
    qreal itemWidth() const { return currentItemSize().width(); }
    qreal itemHeight() const { return currentItemSize().height(); }

    // When embedded in a container, the navigation stack is the container's.
    void setContainer(Screen *container);

signals:
    void layoutChanged();

private:
    void removeStacks();
    QSizeF currentItemSize() const;

    HullbookModel *m_grid = nullptr;
    HullbookLoading *m_loading = nullptr;
    HullbookFilter *m_filter = nullptr;
    HullbookSearch *m_search = nullptr;
    HullbookPick *m_pick = nullptr;
    QPointer<Screen> m_container;
};
