#pragma once

#include "FilterMenu.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class Localizer;

// The catalogue's three-column drop-down ("Filter", "Option", "Sort") and the
// selection it holds: the values chosen per record member (searchOptions, the
// name search included), the connective (" AND " or " OR "), the sort key,
// and which column is open. The screen applies the selection to the list.
class HullbookFilterMenu : public QObject
{
    Q_OBJECT
public:
    // What a tapped row changed: the filter (narrow the list again) or the sort.
    enum class Change { None, Filter, Sort };

    explicit HullbookFilterMenu(QObject *parent = nullptr);

    // Builds the rows of the three columns in the current language.
    void build(const Localizer &localizer);
    // No filter, the connective AND, the first sort key; the columns close soon.
    void reset();
    // Toggles filter row `index` in the list of `member`.
    void toggleFilter(int index, const QString &member);
    // The name search (empty text: none).
    void setNameSearch(const QString &text);
    void clearSelection() { m_searchOptions.clear(); }

    int numberOfColumns() const { return 3; }
    int numberOfRowsInColumn(int column) const;
    LabelState columnHeader(int column) const;
    FilterSelectView row(int column, int row) const;
    // The row background the menu paints (the sort column's hues); transparent for none.
    QColor rowBackground(int column, int row) const;
    // Applies a tapped row to the selection; the screen then narrows or
    // re-sorts the list and calls selectionShown(column).
    Change select(int column, int row);
    // The rows are drawn again; the Option and Sort columns close soon after a pick.
    void selectionShown(int column);

    // Opens a column (or closes it when it is the open one).
    void openColumn(int column);
    void closeAllColumns();
    // Closes every column after 0.15 seconds.
    void closeAllColumnsLater();
    // The rows are to be drawn again.
    void rowsChanged();

    const FilterMenuDefinitions &definitions() const { return m_menu; }
    QMap<QString, QStringList> searchOptions() const { return m_searchOptions; }
    QString filterOption() const { return m_filterOption; }
    QString sortString() const { return m_sortString; }
    bool matchAll() const { return m_filterOption != QStringLiteral(" OR "); }
    int openColumnIndex() const { return m_openColumn; }
    int revision() const { return m_revision; }

signals:
    void changed();

private:
    FilterMenuDefinitions m_menu;
    QMap<QString, QStringList> m_searchOptions;
    QString m_filterOption;
    QString m_sortString;
    int m_openColumn = -1;
    int m_revision = 0;
    QTimer m_closeTimer;
};
