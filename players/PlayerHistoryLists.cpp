#include "PlayerHistoryLists.h"

int HistoryFigureList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant HistoryFigureList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case LabelRole:
        return line.label;
    case ValueRole:
        return line.value;
    }
    return {};
}

QHash<int, QByteArray> HistoryFigureList::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}};
}

void HistoryFigureList::setLines(const QList<Line> &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int ChartTickList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ChartTickList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case AtRole:
        return line.at;
    case TextRole:
        return line.text;
    }
    return {};
}

QHash<int, QByteArray> ChartTickList::roleNames() const
{
    return {{AtRole, "at"}, {TextRole, "text"}};
}

void ChartTickList::setLines(const QList<Line> &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}
