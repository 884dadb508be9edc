// CatalogueScreen: the selection (HullbookFilterMenu holds it) applied to the
// list, the drop-down's queries and the search bar.
#include "CatalogueScreen.h"

#include "HullbookFilterMenu.h"
#include "HullbookModel.h"

#include "services/Device.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

void CatalogueScreen::filterAndSortSetup()
{
    m_filterMenu->build(services().localizer);
}

void CatalogueScreen::resetSearch()
{
    setSearchText(QString());
    m_filterMenu->reset();
}

void CatalogueScreen::searchOptionConstruction(int index, const QString &member)
{
    m_filterMenu->toggleFilter(index, member);
}

void CatalogueScreen::processFilter()
{
    m_model->setRows(m_index.filter(m_filterMenu->searchOptions(), m_filterMenu->matchAll()));
    if (!m_holdRedraw)
        redraw();
}

void CatalogueScreen::sortDataArray(const QString &key)
{
    HullbookIndex::SortKey sortKey;
    if (HullbookIndex::sortKeyFor(key, &sortKey)) {
        QList<qsizetype> rows = m_model->takeRows();
        m_index.sort(rows, sortKey);
        m_model->setRows(std::move(rows));
    }
    redraw();
}

void CatalogueScreen::refilter()
{
    // Filtered, then ordered by the chosen sort; the grid is drawn once.
    const QString sort = m_filterMenu->sortString();
    m_holdRedraw = !sort.isEmpty();
    processFilter();
    m_holdRedraw = false;
    if (!sort.isEmpty())
        sortDataArray(sort);
}

// --- Menu ----------------------------------------------------------------------

QMap<QString, QStringList> CatalogueScreen::searchOptions() const
{
    return m_filterMenu->searchOptions();
}

QString CatalogueScreen::filterOption() const
{
    return m_filterMenu->filterOption();
}

QString CatalogueScreen::sortString() const
{
    return m_filterMenu->sortString();
}

const FilterMenuDefinitions &CatalogueScreen::menuDefinitions() const
{
    return m_filterMenu->definitions();
}

QStringList CatalogueScreen::componentTitles() const
{
    return m_filterMenu->definitions().componentTitles;
}

int CatalogueScreen::openColumn() const
{
    return m_filterMenu->openColumnIndex();
}

int CatalogueScreen::menuRevision() const
{
    return m_filterMenu->revision();
}

int CatalogueScreen::numberOfRowsInColumn(int column) const
{
    return m_filterMenu->numberOfRowsInColumn(column);
}

LabelState CatalogueScreen::columnHeader(int column) const
{
    return m_filterMenu->columnHeader(column);
}

FilterSelectView CatalogueScreen::menuRow(int column, int row) const
{
    return m_filterMenu->row(column, row);
}

QColor CatalogueScreen::menuRowBackground(int column, int row) const
{
    return m_filterMenu->rowBackground(column, row);
}

qreal CatalogueScreen::menuRowHeight() const
{
    return services().device.isTablet() ? FilterMenuLook::TabletRowHeight
                                        : FilterMenuLook::PhoneRowHeight;
}

QColor CatalogueScreen::menuBackgroundColor() const
{
    QColor c = FilterMenuLook::HeaderColor;
    c.setAlphaF(float(FilterMenuLook::BackgroundAlpha));
    return c;
}

void CatalogueScreen::tapMenuRow(int column, int row)
{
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

void CatalogueScreen::openMenuColumn(int column)
{
    m_filterMenu->openColumn(column);
}

void CatalogueScreen::closeAllColumns()
{
    m_filterMenu->closeAllColumns();
}

void CatalogueScreen::closeAllColumnsLater()
{
    m_filterMenu->closeAllColumnsLater();
}

// --- Search bar ------------------------------------------------------------------

void CatalogueScreen::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void CatalogueScreen::searchTextDidChange(const QString &text)
{
    setSearchText(text);
    m_filterMenu->setNameSearch(text);
    closeAllColumnsLater();
    refilter();
}

void CatalogueScreen::searchCancelled()
{
    m_filterMenu->setNameSearch(QString());
    setSearchText(QString());
    refilter();
}

void CatalogueScreen::searchBarTextDidBeginEditing()
{
    closeAllColumnsLater();
}
