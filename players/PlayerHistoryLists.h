#pragma once

#include "LineListModel.h"

#include <QList>
#include <QString>

struct HistoryFigureLine
{
    QString label;
    QString value;
};

// The figures of a player since the last visit: battles, win rate, average
// damage and average experience, each a label and its value as shown.
class HistoryFigureList : public LineListModel<HistoryFigureLine>
{
    Q_OBJECT
public:
    using Line = HistoryFigureLine;
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        LabelRole = Qt::UserRole + 1,
        ValueRole,
    };
    Q_ENUM(Role)

    using LineListModel::LineListModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

struct ChartTickLine
{
    double at = 0; // place along the axis, 0…1 (0 at the left or bottom)
    QString text;
};

// The ticks of one axis of the history chart.
class ChartTickList : public LineListModel<ChartTickLine>
{
    Q_OBJECT
public:
    using Line = ChartTickLine;
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        AtRole = Qt::UserRole + 1,
        TextRole,
    };
    Q_ENUM(Role)

    using LineListModel::LineListModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
