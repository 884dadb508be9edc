#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model that owns typed lines and is replaced as a whole; a subclass
// names the roles and reads a line's members in data(). The views take such a
// model as a QAbstractItemModel.
template <typename Line>
class LineListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    void setLines(const QList<Line> &lines)
    {
        beginResetModel();
        m_lines = lines;
        endResetModel();
    }
    const QList<Line> &lines() const { return m_lines; }

protected:
    // The line at `index`, or null when the index is not one of this model's.
    const Line *lineAt(const QModelIndex &index) const
    {
        return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
                   ? &m_lines.at(index.row())
                   : nullptr;
    }

private:
    QList<Line> m_lines;
};
