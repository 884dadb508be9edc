#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The lines of a player's vehicle breakdown: one per nation, class or tier.
class BreakdownGroupList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the breakdown screen")
public:
    struct Line
    {
        QString title;     // the nation, class or tier
        QString vehicles;  // counts and the win rate as shown ("52.00 %")
        QString battles;
        QString winRate;
        double battleShare = 0; // battles against the most of any group, 0…1
        double winShare = 0;    // win rate, 0…1
        QColor color;           // the win-rate tint
    };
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

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setLines(const QList<Line> &lines);
    const QList<Line> &lines() const { return m_lines; }

private:
    QList<Line> m_lines;
};

// The best vehicles by win rate under the breakdown.
class BestVehicleList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the breakdown screen")
public:
    struct Line
    {
        QString name;
        QString ratio;   // "90.00 %"
        QString battles; // as the profile writes counters
        QColor color;    // the win-rate tint
    };
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        NameRole = Qt::UserRole + 1,
        RatioRole,
        BattlesRole,
        ColorRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setLines(const QList<Line> &lines);
    const QList<Line> &lines() const { return m_lines; }

private:
    QList<Line> m_lines;
};
