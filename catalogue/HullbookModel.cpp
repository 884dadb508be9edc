#include "HullbookModel.h"

#include "VehicleCell.h"

HullbookModel::HullbookModel(CountFn count, CellFn cell, QObject *parent)
    : QAbstractListModel(parent), m_count(std::move(count)), m_cell(std::move(cell))
{
    m_rows = m_count();
}

int HullbookModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant HullbookModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case CellRole:
        return QVariant::fromValue(m_cell(index.row()));
    case TankIdRole:
    case Qt::DisplayRole:
        return m_cell(index.row()).tankId;
    default:
        return {};
    }
}

QHash<int, QByteArray> HullbookModel::roleNames() const
{
    return {{CellRole, "cell"}, {TankIdRole, "tankId"}, {Qt::DisplayRole, "display"}};
}

void HullbookModel::reload()
{
    beginResetModel();
    m_rows = m_count();
    endResetModel();
}

void HullbookModel::refreshRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}
