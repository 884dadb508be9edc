#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class HullbookFilter;
class HullbookModel;

// The catalogue's search bar: the name typed narrows the list (with the
// drop-down's selection) and makes the cells of that name shimmer.
class HullbookSearch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue screen")
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
public:
    HullbookSearch(HullbookFilter &filter, HullbookModel &grid, QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    Q_INVOKABLE void searchTextDidChange(const QString &text);
    Q_INVOKABLE void searchCancelled();
    Q_INVOKABLE void searchBarTextDidBeginEditing();
    // No search text and the drop-down's selection reset (the list is not narrowed again).
    Q_INVOKABLE void resetSearch();

signals:
    void searchTextChanged();

private:
    void setSearchText(const QString &text);

    HullbookFilter &m_filter;
    HullbookModel &m_grid;
    QString m_searchText;
};
