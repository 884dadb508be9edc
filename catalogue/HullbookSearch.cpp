#include "HullbookSearch.h"

#include "HullbookFilter.h"
#include "HullbookModel.h"

HullbookSearch::HullbookSearch(HullbookFilter &filter, HullbookModel &grid, QObject *parent)
    : QObject(parent), m_filter(filter), m_grid(grid)
{
}

void HullbookSearch::setSearchText(const QString &text)
{
    m_grid.setSearchText(text); // the shimmer follows at the grid's next redraw
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void HullbookSearch::searchTextDidChange(const QString &text)
{
    setSearchText(text);
    m_filter.setNameSearch(text);
    m_filter.closeAllColumnsLater();
    m_filter.refilter();
}

void HullbookSearch::searchCancelled()
{
    m_filter.setNameSearch(QString());
    setSearchText(QString());
    m_filter.refilter();
}

void HullbookSearch::searchBarTextDidBeginEditing()
{
    m_filter.closeAllColumnsLater();
}

void HullbookSearch::resetSearch()
{
    setSearchText(QString());
    m_filter.reset();
}
