#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The figures of a player since the last visit: battles, win rate, average
// damage and average experience, each a label and its value as shown.
class HistoryFigureList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the history screen")
public:
    struct Line
    {
        QString label;
        QString value;
    };
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        LabelRole = Qt::UserRole + 1,
        ValueRole,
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

// The ticks of one axis of the history chart.
class ChartTickList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the history screen")
public:
    struct Line
    {
        double at = 0; // place along the axis, 0…1 (0 at the left or bottom)
        QString text;
    };
    // What a line gives its delegate: the Line's members by name.
    enum Role {
        AtRole = Qt::UserRole + 1,
        TextRole,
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
