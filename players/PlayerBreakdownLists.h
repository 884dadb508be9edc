#pragma once

#include "LineListModel.h"

#include <QColor>
#include <QList>
#include <QString>

struct BreakdownGroupLine
{
    QString title;     // the nation, class or tier
    QString vehicles;  // counts and the win rate as shown ("52.00 %")
    QString battles;
    QString winRate;
    double battleShare = 0; // battles against the most of any group, 0…1
    double winShare = 0;    // win rate, 0…1
    QColor color;           // the win-rate tint
};

class BreakdownGroupList : public LineListModel<BreakdownGroupLine>
{
    Q_OBJECT
public:
    using Line = BreakdownGroupLine;
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        TitleRole = Qt::UserRole + 1,
        VehiclesRole,
        BattlesRole,
        WinRateRole,
        BattleShareRole,
        WinShareRole,
        ColorRole,
    };
    Q_ENUM(Role)

    using LineListModel::LineListModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

struct BestVehicleLine
{
    QString name;
    QString ratio;   // "90.00 %"
    QString battles; // as the profile writes counters
    QColor color;    // the win-rate tint
};

// The best vehicles by win rate under the breakdown.
class BestVehicleList : public LineListModel<BestVehicleLine>
{
    Q_OBJECT
public:
    using Line = BestVehicleLine;
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        NameRole = Qt::UserRole + 1,
        RatioRole,
        BattlesRole,
        ColorRole,
    };
    Q_ENUM(Role)

    using LineListModel::LineListModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
