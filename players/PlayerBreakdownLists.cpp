#include "PlayerBreakdownLists.h"

int BreakdownGroupList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant BreakdownGroupList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case TitleRole:
        return line.title;
    case VehiclesRole:
        return line.vehicles;
    case BattlesRole:
        return line.battles;
    case WinRateRole:
        return line.winRate;
    case BattleShareRole:
        return line.battleShare;
    case WinShareRole:
        return line.winShare;
    case ColorRole:
        return line.color;
    }
    return {};
}

QHash<int, QByteArray> BreakdownGroupList::roleNames() const
{
    return {{TitleRole, "title"},     {VehiclesRole, "vehicles"},       {BattlesRole, "battles"},
            {WinRateRole, "winRate"}, {BattleShareRole, "battleShare"}, {WinShareRole, "winShare"},
            {ColorRole, "tint"}};
}

void BreakdownGroupList::setLines(const QList<Line> &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int BestVehicleList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant BestVehicleList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case NameRole:
        return line.name;
    case RatioRole:
        return line.ratio;
    case BattlesRole:
        return line.battles;
    case ColorRole:
        return line.color;
    }
    return {};
}

QHash<int, QByteArray> BestVehicleList::roleNames() const
{
    return {{NameRole, "name"}, {RatioRole, "ratio"}, {BattlesRole, "battles"}, {ColorRole, "tint"}};
}

void BestVehicleList::setLines(const QList<Line> &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}
