#include "PlayerBreakdownLists.h"

QVariant BreakdownGroupList::data(const QModelIndex &index, int role) const
{
    const Line *line = lineAt(index);
    if (!line)
        return {};
    switch (role) {
    case TitleRole:
        return line->title;
    case VehiclesRole:
        return line->vehicles;
    case BattlesRole:
        return line->battles;
    case WinRateRole:
        return line->winRate;
    case BattleShareRole:
        return line->battleShare;
    case WinShareRole:
        return line->winShare;
    case ColorRole:
        return line->color;
    }
    return {};
}

QHash<int, QByteArray> BreakdownGroupList::roleNames() const
{
    return {{TitleRole, "title"},     {VehiclesRole, "vehicles"},       {BattlesRole, "battles"},
            {WinRateRole, "winRate"}, {BattleShareRole, "battleShare"}, {WinShareRole, "winShare"},
            {ColorRole, "tint"}};
}

QVariant BestVehicleList::data(const QModelIndex &index, int role) const
{
    const Line *line = lineAt(index);
    if (!line)
        return {};
    switch (role) {
    case NameRole:
        return line->name;
    case RatioRole:
        return line->ratio;
    case BattlesRole:
        return line->battles;
    case ColorRole:
        return line->color;
    }
    return {};
}

QHash<int, QByteArray> BestVehicleList::roleNames() const
{
    return {{NameRole, "name"}, {RatioRole, "ratio"}, {BattlesRole, "battles"}, {ColorRole, "tint"}};
}
