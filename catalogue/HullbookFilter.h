#pragma once

#include "FilterMenu.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class HullbookFilterMenu;
class HullbookModel;
class Services;

// The catalogue's filters and sort as QML sees them: the three-column
// drop-down (Filter / Option / Sort, its rows and its look) and the selection
// it holds, applied to the grid's rows. The name search reaches the list
// through it too (HullbookSearch hands it the text).
class HullbookFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue screen")
    Q_PROPERTY(QStringList componentTitles READ componentTitles NOTIFY menuChanged)
    // The open column; -1 when every column is closed.
    Q_PROPERTY(int openColumn READ openColumn NOTIFY menuChanged)
    // Counts up whenever the rows are to be drawn again.
    Q_PROPERTY(int menuRevision READ menuRevision NOTIFY menuChanged)
    Q_PROPERTY(qreal menuRowHeight READ menuRowHeight NOTIFY layoutChanged)
    Q_PROPERTY(QColor menuBorderColor READ menuBorderColor CONSTANT)
    Q_PROPERTY(qreal menuBorderWidth READ menuBorderWidth CONSTANT)
    Q_PROPERTY(QColor menuBackgroundColor READ menuBackgroundColor CONSTANT)
    Q_PROPERTY(qreal menuDimming READ menuDimming CONSTANT)
    Q_PROPERTY(int menuAnimationStyle READ menuAnimationStyle CONSTANT)
public:
    HullbookFilter(Services &services, HullbookModel &grid, QObject *parent = nullptr);

    // Builds the drop-down's rows in the current language and clears the selection.
    void filterAndSortSetup();
    // No filter, the connective AND, the first sort key; the columns close soon.
    void reset();
    // The name search (empty text: none); applied at the next refilter().
    void setNameSearch(const QString &text);
    // The selection applied to the whole list: the visible rows, drawn again.
    void processFilter();
    // processFilter, then the re-sort by the chosen sort row; the grid is drawn once.
    void refilter();

    // The drop-down.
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

    QMap<QString, QStringList> searchOptions() const;
    QString filterOption() const;
    QString sortString() const;
    const FilterMenuDefinitions &menuDefinitions() const;
    QStringList componentTitles() const;
    int openColumn() const;
    int menuRevision() const;
    qreal menuRowHeight() const;
    QColor menuBorderColor() const { return FilterMenuLook::HeaderColor; }
    qreal menuBorderWidth() const { return FilterMenuLook::BorderWidth; }
    QColor menuBackgroundColor() const;
    qreal menuDimming() const { return FilterMenuLook::Dimming; }
    int menuAnimationStyle() const { return FilterMenuLook::AnimationStyle; }

signals:
    void menuChanged();
    void layoutChanged();

private:
    // The visible rows ordered by sort key `key` ("Sort by ..."), drawn again.
    void sortDataArray(const QString &key);

    Services &m_services;
    HullbookModel &m_grid;
    HullbookFilterMenu *m_menu = nullptr; // the selection and the drop-down
    bool m_holdRedraw = false;
};
