// Collection1VC: the selection state, the drop-down menu and the search bar.
#include "Collection1VC.h"

#include "HullbookModel.h"

#include "services/Device.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

void Collection1VC::filterAndSortSetup()
{
    m_menu = FilterMenuDefinitions::build(services().localizer);
    menuRowsChanged();
}

void Collection1VC::resetSearch()
{
    m_sortString = m_menu.sortTitles.isEmpty() ? u"numeric"_s : m_menu.sortTitles.first().data;
    setSearchText(QString());
    m_searchOptions.clear();
    m_filterOption = m_menu.filterOptions.size() > 1 ? m_menu.filterOptions.at(1).data : u" AND "_s;
    menuRowsChanged();
    closeAllColumnsLater();
}

void Collection1VC::searchOptionConstruction(int index, const QString &member)
{
    if (index < 0 || index >= m_menu.filterTitles.size())
        return;
    const QString value = m_menu.filterTitles.at(index).data;
    QStringList list;
    if (m_searchOptions.contains(member)) {
        list = m_searchOptions.value(member);
        if (list.contains(value))
            list.removeAll(value);
        else
            list.append(value);
    } else {
        list = {value};
    }
    if (list.isEmpty())
        m_searchOptions.remove(member);
    else
        m_searchOptions.insert(member, list);
}

void Collection1VC::processFilter()
{
    m_model->setRows(m_index.filter(m_searchOptions, m_filterOption != u" OR "_s));
    if (!m_holdRedraw)
        redraw();
}

void Collection1VC::sortDataArray(const QString &key)
{
    HullbookIndex::SortKey sortKey;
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
    m_holdRedraw = !m_sortString.isEmpty();
    processFilter();
    m_holdRedraw = false;
    if (!m_sortString.isEmpty())
        sortDataArray(m_sortString);
}

// --- Menu ----------------------------------------------------------------------

int Collection1VC::numberOfRowsInColumn(int column) const
{
    return int(m_menu.column(column).size());
}

LabelState Collection1VC::columnHeader(int column) const
{
    LabelState label;
    label.text = m_menu.componentTitles.value(column);
    label.fontSize = FilterMenuLook::HeaderFontSize;
    label.alignment = Qt::AlignCenter;
    label.color = column == m_openColumn ? FilterMenuLook::TintColor : FilterMenuLook::HeaderColor;
    // The view draws it light when closed and regular when open.
    return label;
}

FilterSelectView Collection1VC::menuRow(int column, int row) const
{
    FilterSelectView view;
    const QList<FilterRow> &rows = m_menu.column(column);
    if (row < 0 || row >= rows.size())
        return view;
    const FilterRow &r = rows.at(row);
    view.fill(r, column);
    bool selected = false;
    switch (column) {
    case 0:
        selected = m_searchOptions.value(r.type).contains(r.data);
        break;
    case 1:
        selected = m_filterOption == r.data;
        break;
    case 2:
        selected = m_sortString == r.data;
        break;
    }
    view.setSelected(selected);
    return view;
}

QColor Collection1VC::menuRowBackground(int column, int row) const
{
    if (column != 2 || row < 0 || row >= m_menu.sortTitles.size())
        return QColor(Qt::transparent);
    return QColor::fromHsvF(float(row) / float(m_menu.sortTitles.size()), 1.0f, 1.0f, 0.8f);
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
    const QList<FilterRow> &rows = m_menu.column(column);
    if (row < 0 || row >= rows.size())
        return;
    const FilterRow &r = rows.at(row);
    switch (column) {
    case 0: // the column stays open, so several values can be chosen in a row
        searchOptionConstruction(row, r.type);
        refilter();
        menuRowsChanged();
        break;
    case 1:
        m_filterOption = r.data;
        refilter();
        menuRowsChanged();
        closeAllColumnsLater();
        break;
    case 2:
        m_sortString = r.data == m_sortString ? m_menu.sortTitles.first().data : r.data;
        sortDataArray(m_sortString);
        menuRowsChanged();
        closeAllColumnsLater();
        break;
    }
}

void Collection1VC::openMenuColumn(int column)
{
    m_closeTimer.stop();
    m_openColumn = (column == m_openColumn || column < 0 || column >= numberOfColumns()) ? -1 : column;
    menuRowsChanged();
}

void Collection1VC::closeAllColumns()
{
    m_closeTimer.stop();
    if (m_openColumn == -1)
        return;
    m_openColumn = -1;
    menuRowsChanged();
}

void Collection1VC::closeAllColumnsLater()
{
    m_closeTimer.start();
}

void Collection1VC::menuRowsChanged()
{
    ++m_menuRevision;
    emit menuChanged();
}

// --- Search bar ------------------------------------------------------------------

void Collection1VC::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void Collection1VC::searchTextDidChange(const QString &text)
{
    setSearchText(text);
    if (text.isEmpty())
        m_searchOptions.remove(u"name"_s);
    else
        m_searchOptions.insert(u"name"_s, {text});
    closeAllColumnsLater();
    refilter();
}

void Collection1VC::searchBarCancelButtonClicked()
{
    m_searchOptions.remove(u"name"_s);
    setSearchText(QString());
    refilter();
}

void Collection1VC::searchBarTextDidBeginEditing()
{
    closeAllColumnsLater();
}
