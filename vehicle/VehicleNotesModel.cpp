/*
 * Offers the notes as a flat Qt list model. Cells and heights are not stored but worked out on
 * request by VehicleNotes, from the notes, the current layout and the text sizes set per row. The
 * setters change that state and then signal the view to read it again.
 */
#include "VehicleNotesModel.h"

#include "VehicleNotes.h"

VehicleNotesModel::VehicleNotesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int VehicleNotesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_notes.size());
}

QVariant VehicleNotesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case CellRole: return QVariant::fromValue(cell(index.row()));
    case ItemRole: return item(index.row());
    case HeightRole: return countChars(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> VehicleNotesModel::roleNames() const
{
    return {{CellRole, "cell"}, {ItemRole, "item"}, {HeightRole, "rowHeight"}};
}

void VehicleNotesModel::setNotes(const QJsonArray &notes)
{
    beginResetModel();
    m_notes = notes;
    // Sizes are keyed by row number, so old ones would land on unrelated new notes.
    m_textSizes.clear();
    endResetModel();
}

void VehicleNotesModel::setLayout(bool tablet, qreal width)
{
    if (tablet == m_tablet && width == m_width)
        return;
    m_tablet = tablet;
    m_width = width;
    // An empty list has no first or last row to announce.
    if (!m_notes.isEmpty())
        emit dataChanged(index(0), index(int(m_notes.size()) - 1), {CellRole, HeightRole});
}

QJsonObject VehicleNotesModel::item(int row) const
{
    return row >= 0 && row < m_notes.size() ? m_notes.at(row).toObject() : QJsonObject();
}

int VehicleNotesModel::countChars(int row) const
{
    // The same height that an item with neither text nor picture gets.
    if (row < 0 || row >= m_notes.size())
        return 20;
    return VehicleNotes::countChars(item(row), m_tablet);
}

ShowCell VehicleNotesModel::cell(int row) const
{
    if (row < 0 || row >= m_notes.size())
        return ShowCell();
    ShowCell cell = VehicleNotes::noteCell(item(row), row, m_tablet, m_width);
    // A size set for the row replaces the standard one that noteCell() has just filled in.
    if (const auto it = m_textSizes.constFind(row); it != m_textSizes.constEnd())
        cell.textBig1.fontSize = *it;
    return cell;
}

void VehicleNotesModel::setTextSize(int row, qreal size)
{
    if (row < 0 || row >= m_notes.size())
        return;
    m_textSizes.insert(row, size);
    const QModelIndex changed = index(row);
    // Only the cell is announced: the height depends on the text's length, not on its size.
    emit dataChanged(changed, changed, {CellRole});
}
