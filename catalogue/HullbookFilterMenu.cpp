/*
 * Keeps the menu's selection (filter values by record member, connective, sort key) and the open
 * column, and derives from them how headers and rows look. select and toggleFilter change the
 * selection silently; the caller updates its list and then calls selectionShown, which announces
 * the change. Columns close at once or through a short single-shot timer.
 */
#include "HullbookFilterMenu.h"

using namespace Qt::StringLiterals;

HullbookFilterMenu::HullbookFilterMenu(QObject *parent) : QObject(parent)
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(FilterMenuLook::CloseDelayMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &HullbookFilterMenu::closeAllColumns);
}

void HullbookFilterMenu::build(const Localizer &localizer)
{
    m_menu = FilterMenuDefinitions::build(localizer);
    rowsChanged();
}

void HullbookFilterMenu::reset()
{
    // The defaults are read by position, sort row 0 and option row 1; the literals stand in with
    // the same values when the menu has not been built.
    m_sortString = m_menu.sortTitles.isEmpty() ? u"numeric"_s : m_menu.sortTitles.first().data;
    m_searchOptions.clear();
    m_filterOption = m_menu.filterOptions.size() > 1 ? m_menu.filterOptions.at(1).data : u" AND "_s;
    rowsChanged();
    closeAllColumnsLater();
}

void HullbookFilterMenu::toggleFilter(int index, const QString &member)
{
    if (index < 0 || index >= m_menu.filterTitles.size())
        return;
    const QString value = m_menu.filterTitles.at(index).data;
    QStringList list;
    if (m_searchOptions.contains(member)) {
        list = m_searchOptions.value(member);
        // Each value toggles on its own: with "10" stored under tier, picking 9 gives "10" and
        // "9", and picking 10 again leaves "9".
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

// The search text shares the map with the filter rows but replaces its single value each time. No
// filter row tests name, so the two do not collide.
void HullbookFilterMenu::setNameSearch(const QString &text)
{
    if (text.isEmpty())
        m_searchOptions.remove(u"name"_s);
    else
        m_searchOptions.insert(u"name"_s, {text});
}

int HullbookFilterMenu::numberOfRowsInColumn(int column) const
{
    return int(m_menu.column(column).size());
}

LabelState HullbookFilterMenu::columnHeader(int column) const
{
    LabelState label;
    label.text = m_menu.componentTitles.value(column);
    label.fontSize = FilterMenuLook::HeaderFontSize;
    label.alignment = Qt::AlignCenter;
    label.color = column == m_openColumn ? FilterMenuLook::TintColor : FilterMenuLook::HeaderColor;
    // The view draws it light when closed and regular when open.
    return label;
}

FilterSelectView HullbookFilterMenu::row(int column, int row) const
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

QColor HullbookFilterMenu::rowBackground(int column, int row) const
{
    if (column != 2 || row < 0 || row >= m_menu.sortTitles.size())
        return QColor(Qt::transparent);
    // The hue steps evenly by row: five sort rows get 0, 0.2, 0.4, 0.6 and 0.8, stopping short of
    // 1, which is the same red as 0.
    return QColor::fromHsvF(float(row) / float(m_menu.sortTitles.size()), 1.0f, 1.0f, 0.8f);
}

HullbookFilterMenu::Change HullbookFilterMenu::select(int column, int row)
{
    const QList<FilterRow> &rows = m_menu.column(column);
    if (row < 0 || row >= rows.size())
        return Change::None;
    const FilterRow &r = rows.at(row);
    switch (column) {
    case 0: // the column stays open, so several values can be chosen in a row
        toggleFilter(row, r.type);
        return Change::Filter;
    case 1:
        m_filterOption = r.data;
        return Change::Filter;
    case 2: // the chosen key again goes back to the first
        // Picking tier twice ends at numeric, while picking numeric again keeps it. The row check
        // above has passed, so first() has an element.
        m_sortString = r.data == m_sortString ? m_menu.sortTitles.first().data : r.data;
        return Change::Sort;
    }
    return Change::None;
}

void HullbookFilterMenu::selectionShown(int column)
{
    rowsChanged();
    if (column != 0)
        closeAllColumnsLater();
}

void HullbookFilterMenu::openColumn(int column)
{
    // A close still pending from an earlier pick would otherwise shut the column being opened.
    m_closeTimer.stop();
    m_openColumn = (column == m_openColumn || column < 0 || column >= numberOfColumns()) ? -1 : column;
    rowsChanged();
}

void HullbookFilterMenu::closeAllColumns()
{
    m_closeTimer.stop();
    if (m_openColumn == -1)
        return;
    m_openColumn = -1;
    rowsChanged();
}

void HullbookFilterMenu::closeAllColumnsLater()
{
    // Starting a running timer restarts it, so fast typing keeps putting the close off.
    m_closeTimer.start();
}

// Row and header queries are plain calls with no notification of their own; the new number tells
// the view to ask again.
void HullbookFilterMenu::rowsChanged()
{
    ++m_revision;
    emit changed();
}
