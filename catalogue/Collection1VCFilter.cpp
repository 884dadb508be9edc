// Collection1VC: the selection (HullbookFilterMenu holds it) applied to the
// list, the drop-down's queries and the search bar.
#include "Collection1VC.h"

#include "HullbookFilterMenu.h"
#include "HullbookModel.h"

#include "services/Device.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

// Toggling a filter row or choosing a sort has no effect before this has run, because the menu
// rows come from the definitions built here. The current selection is left as it is.
void Collection1VC::filterAndSortSetup()
{
    m_filterMenu->build(services().localizer);
}

// Puts the search text and the menu selection back to their defaults but neither filters nor
// redraws, so the grid keeps its rows until the list is filtered again.
void Collection1VC::resetSearch()
{
    setSearchText(QString());
    m_filterMenu->reset();
}

void Collection1VC::searchOptionConstruction(int index, const QString &member)
{
    m_filterMenu->toggleFilter(index, member);
}

// The index filters the whole list, not the visible rows, so removing a filter brings vehicles
// back. The chosen sort is not applied here; refilter adds it.
void Collection1VC::processFilter()
{
    m_model->setRows(m_index.filter(m_filterMenu->searchOptions(), m_filterMenu->matchAll()));
    if (!m_holdRedraw)
        redraw();
}

void Collection1VC::sortDataArray(const QString &key)
{
    HullbookIndex::SortKey sortKey;
    // A key the index does not know leaves the rows in their order, and the grid is still redrawn.
    // The sort stored in the menu is not changed by this call.
    if (HullbookIndex::sortKeyFor(key, &sortKey)) {
        QList<qsizetype> rows = m_model->takeRows();
        m_index.sort(rows, sortKey);
        m_model->setRows(std::move(rows));
    }
    redraw();
}

void Collection1VC::refilter()
{
    // Filtered, then ordered by the chosen sort; the grid is drawn once.
    const QString sort = m_filterMenu->sortString();
    // With the sort "tier", processFilter sets its rows without drawing, then sortDataArray orders
    // them and draws once. With no sort the flag stays false, because processFilter is then the
    // only step that draws.
    m_holdRedraw = !sort.isEmpty();
    processFilter();
    m_holdRedraw = false;
    if (!sort.isEmpty())
        sortDataArray(sort);
}

// --- Menu ----------------------------------------------------------------------

QMap<QString, QStringList> Collection1VC::searchOptions() const
{
    return m_filterMenu->searchOptions();
}

QString Collection1VC::filterOption() const
{
    return m_filterMenu->filterOption();
}

QString Collection1VC::sortString() const
{
    return m_filterMenu->sortString();
}

const FilterMenuDefinitions &Collection1VC::menuDefinitions() const
{
    return m_filterMenu->definitions();
}

QStringList Collection1VC::componentTitles() const
{
    return m_filterMenu->definitions().componentTitles;
}

int Collection1VC::openColumn() const
{
    return m_filterMenu->openColumnIndex();
}

int Collection1VC::menuRevision() const
{
    return m_filterMenu->revision();
}

int Collection1VC::numberOfRowsInColumn(int column) const
{
    return m_filterMenu->numberOfRowsInColumn(column);
}

LabelState Collection1VC::columnHeader(int column) const
{
    return m_filterMenu->columnHeader(column);
}

FilterSelectView Collection1VC::menuRow(int column, int row) const
{
    return m_filterMenu->row(column, row);
}

QColor Collection1VC::menuRowBackground(int column, int row) const
{
    return m_filterMenu->rowBackground(column, row);
}

qreal Collection1VC::menuRowHeight() const
{
    return services().device.isTablet() ? FilterMenuLook::TabletRowHeight
                                        : FilterMenuLook::PhoneRowHeight;
}

QColor Collection1VC::menuBackgroundColor() const
{
    QColor c = FilterMenuLook::HeaderColor;
    c.setAlphaF(float(FilterMenuLook::BackgroundAlpha));
    return c;
}

void Collection1VC::didSelectMenuRow(int column, int row)
{
    // select changes the selection without announcing it, so the list is brought up to date first
    // and selectionShown then refreshes the menu. A row outside the column gives None and changes
    // nothing.
    switch (m_filterMenu->select(column, row)) {
    case HullbookFilterMenu::Change::None:
        return;
    case HullbookFilterMenu::Change::Filter:
        refilter();
        break;
    case HullbookFilterMenu::Change::Sort:
        sortDataArray(m_filterMenu->sortString());
        break;
    }
    m_filterMenu->selectionShown(column);
}

void Collection1VC::openMenuColumn(int column)
{
    m_filterMenu->openColumn(column);
}

void Collection1VC::closeAllColumns()
{
    m_filterMenu->closeAllColumns();
}

void Collection1VC::closeAllColumnsLater()
{
    m_filterMenu->closeAllColumnsLater();
}

// --- Search bar ------------------------------------------------------------------

void Collection1VC::setSearchText(const QString &text)
{
    // Equal text emits no signal; searchTextDidChange goes on to refilter all the same.
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void Collection1VC::searchTextDidChange(const QString &text)
{
    setSearchText(text);
    m_filterMenu->setNameSearch(text);
    closeAllColumnsLater();
    refilter();
}

// Drops just the name condition; the filters chosen in the menu and the sort still apply.
void Collection1VC::searchBarCancelButtonClicked()
{
    m_filterMenu->setNameSearch(QString());
    setSearchText(QString());
    refilter();
}

void Collection1VC::searchBarTextDidBeginEditing()
{
    closeAllColumnsLater();
}
