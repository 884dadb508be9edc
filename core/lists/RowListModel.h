#pragma once

#include <QAbstractListModel>
#include <QList>

#include <algorithm>

// The rows of one list, as the views read them: a list model that owns typed
// row structs. An area's model derives from RowListModel<ItsRow>, declares a
// commented enum of its content roles, and answers them in roleNames() and
// value(); the delegate declares one `required property` per role.
//
// setRows() keeps the rows that persist: rows at positions both lists have are
// reported changed (dataChanged) where they differ, the extra ones inserted
// (beginInsertRows) or removed, so a view never keeps a row's old content and
// never rebuilds delegates that stay. `Row` needs operator==.
template <typename Row>
class RowListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return value(m_rows.at(index.row()), role);
    }

    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int row) const { return m_rows.at(row); }

    void setRows(const QList<Row> &rows)
    {
        const int kept = int(std::min(m_rows.size(), rows.size()));
        if (rows.size() < m_rows.size()) {
            beginRemoveRows({}, kept, int(m_rows.size()) - 1);
            m_rows.resize(kept);
            endRemoveRows();
        }
        for (int i = 0; i < kept; ++i) {
            if (m_rows.at(i) == rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            emit dataChanged(index(i), index(i));
        }
        if (rows.size() > kept) {
            beginInsertRows({}, kept, int(rows.size()) - 1);
            m_rows.append(rows.mid(kept));
            endInsertRows();
        }
    }

protected:
    // The value of `role` for `row`; an empty QVariant for a role the model lacks.
    virtual QVariant value(const Row &row, int role) const = 0;

private:
    QList<Row> m_rows;
};
