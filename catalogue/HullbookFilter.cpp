// The catalogue's filters and sort: the selection HullbookFilterMenu holds,
// applied to the grid's rows, and the drop-down's queries.
#include "HullbookFilter.h"

#include "HullbookFilterMenu.h"
#include "HullbookModel.h"

#include "services/Device.h"
#include "services/Services.h"

HullbookFilter::HullbookFilter(Services &services, HullbookModel &grid, QObject *parent)
    : QObject(parent), m_services(services), m_grid(grid), m_menu(new HullbookFilterMenu(this))
{
    connect(m_menu, &HullbookFilterMenu::changed, this, &HullbookFilter::menuChanged);
    connect(&services.device, &Device::changed, this, &HullbookFilter::layoutChanged);
}

void HullbookFilter::filterAndSortSetup()
{
    m_menu->build(m_services.localizer);
    m_menu->clearSelection();
}

void HullbookFilter::reset()
{
    m_menu->reset();
}

void HullbookFilter::setNameSearch(const QString &text)
{
    m_menu->setNameSearch(text);
}

void HullbookFilter::processFilter()
{
    m_grid.setRows(m_grid.hullbookIndex().filter(m_menu->searchOptions(), m_menu->matchAll()));
    if (!m_holdRedraw)
        m_grid.redraw();
}

void HullbookFilter::sortDataArray(const QString &key)
{
    HullbookIndex::SortKey sortKey;
    if (HullbookIndex::sortKeyFor(key, &sortKey)) {
        QList<qsizetype> rows = m_grid.takeRows();
        m_grid.hullbookIndex().sort(rows, sortKey);
        m_grid.setRows(std::move(rows));
    }
    m_grid.redraw();
}

void HullbookFilter::refilter()
{
    const QString sort = m_menu->sortString();
    m_holdRedraw = !sort.isEmpty();
    processFilter();
    m_holdRedraw = false;
    if (!sort.isEmpty())
        sortDataArray(sort);
}

// --- Menu ----------------------------------------------------------------------

QMap<QString, QStringList> HullbookFilter::searchOptions() const
{
    return m_menu->searchOptions();
}

QString HullbookFilter::filterOption() const
{
    return m_menu->filterOption();
}

QString HullbookFilter::sortString() const
{
    return m_menu->sortString();
}

const FilterMenuDefinitions &HullbookFilter::menuDefinitions() const
{
    return m_menu->definitions();
}

QStringList HullbookFilter::componentTitles() const
{
    return m_menu->definitions().componentTitles;
}

int HullbookFilter::openColumn() const
{
    return m_menu->openColumnIndex();
}

int HullbookFilter::menuRevision() const
{
    return m_menu->revision();
}

int HullbookFilter::numberOfRowsInColumn(int column) const
{
    return m_menu->numberOfRowsInColumn(column);
}

LabelState HullbookFilter::columnHeader(int column) const
{
    return m_menu->columnHeader(column);
}

FilterSelectView HullbookFilter::menuRow(int column, int row) const
{
    return m_menu->row(column, row);
}

QColor HullbookFilter::menuRowBackground(int column, int row) const
{
    return m_menu->rowBackground(column, row);
}

qreal HullbookFilter::menuRowHeight() const
{
    return m_services.device.isTablet() ? FilterMenuLook::TabletRowHeight
                                        : FilterMenuLook::PhoneRowHeight;
}

QColor HullbookFilter::menuBackgroundColor() const
{
    QColor c = FilterMenuLook::HeaderColor;
    c.setAlphaF(float(FilterMenuLook::BackgroundAlpha));
    return c;
}

void HullbookFilter::tapMenuRow(int column, int row)
{
    switch (m_menu->select(column, row)) {
    case HullbookFilterMenu::Change::None:
        return;
    case HullbookFilterMenu::Change::Filter:
        refilter();
        break;
    case HullbookFilterMenu::Change::Sort:
        sortDataArray(m_menu->sortString());
        break;
    }
    m_menu->selectionShown(column);
}

void HullbookFilter::openMenuColumn(int column)
{
    m_menu->openColumn(column);
}

void HullbookFilter::closeAllColumns()
{
    m_menu->closeAllColumns();
}

void HullbookFilter::closeAllColumnsLater()
{
    m_menu->closeAllColumnsLater();
}
