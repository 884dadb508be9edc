#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The base of the board's lists: it keeps typed rows and tells views what a
// new list changes. Rows that stay are announced through dataChanged (only
// those that read differently), rows past the old count through
// beginInsertRows and rows past the new count through beginRemoveRows, so a
// view keeps its delegates where the rows persist.
class BoardListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    template<class Row>
    void replace(QList<Row> &mine, const QList<Row> &rows)
    {
        const qsizetype before = mine.size();
        const qsizetype kept = std::min(before, rows.size());
        if (rows.size() < mine.size()) {
            beginRemoveRows({}, int(kept), int(mine.size() - 1));
            mine.resize(kept);
            endRemoveRows();
        }
        qsizetype first = -1;
        for (qsizetype i = 0; i <= kept; ++i) {
            const bool differs = i < kept && !(mine.at(i) == rows.at(i));
            if (differs) {
                mine[i] = rows.at(i);
                if (first < 0)
                    first = i;
            } else if (first >= 0) {
                emit dataChanged(index(int(first)), index(int(i - 1)));
                first = -1;
            }
        }
        if (rows.size() > mine.size()) {
            beginInsertRows({}, int(kept), int(rows.size() - 1));
            for (qsizetype i = kept; i < rows.size(); ++i)
                mine.append(rows.at(i));
            endInsertRows();
        }
        if (before != rows.size())
            emit countChanged();
    }
};
