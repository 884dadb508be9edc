#pragma once

#include "PlayerHistory.h"

#include "ui/Screen.h"

#include <QVariantList>

#include "PlayerHistoryLists.h"

// A player's history: what the battles since last time gave on their own,
// and a chart of one counter over the stored snapshots, dates along the axis.
// Opened from the profile, which hands over the account and its comparison.
class PlayerHistoryScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QAbstractItemModel *sinceRows READ sinceRows CONSTANT)
    Q_PROPERTY(QString sinceTitle READ sinceTitle NOTIFY historyChanged)
    Q_PROPERTY(QStringList measureTitles READ measureTitles CONSTANT)
    Q_PROPERTY(int measureIndex READ measureIndex NOTIFY historyChanged)
    Q_PROPERTY(QVariantList points READ points NOTIFY historyChanged)
    Q_PROPERTY(QAbstractItemModel *dateTicks READ dateTicks CONSTANT)
    Q_PROPERTY(QAbstractItemModel *valueTicks READ valueTicks CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY historyChanged)
public:
    explicit PlayerHistoryScreen(Services &services, QObject *parent = nullptr);

    void setPlayer(const QString &region, qint64 accountId, const QString &title,
                   const std::optional<PlayerHistory::Comparison> &comparison);
    void setUp() override;

    // Battles, win rate, average damage, average experience.
    HistoryFigureList *sinceRows() const { return m_sinceRows; }
    QString sinceTitle() const;
    QStringList measureTitles() const;
    int measureIndex() const { return m_measure; }
    Q_INVOKABLE void selectMeasure(int index);
    // [{x, y, label}] in unit coordinates, 0 at the bottom.
    QVariantList points() const;
    ChartTickList *dateTicks() const { return m_dateTicks; }
    ChartTickList *valueTicks() const { return m_valueTicks; }
    QString caption() const;
    const PlayerHistory::Chart &chart() const { return m_chart; }
    int snapshotCount() const { return int(m_snapshots.size()); }
    bool isUnavailable() const { return m_unavailable; }

signals:
    void historyChanged();

private:
    // Asks the store; a locked store answers "busy" first, then the snapshots.
    void reload();
    QLocale dates() const; // the month names of the table's language
    void drawChart();
    void fillLines();

    QString m_region;
    qint64 m_accountId = 0;
    std::optional<PlayerHistory::Comparison> m_comparison;
    QList<LocalStore::Snapshot> m_snapshots;
    PlayerHistory::Chart m_chart;
    int m_measure = 0;
    int m_asked = 0;            // the latest request to the store
    bool m_unavailable = false; // the store could not answer it (yet)
    HistoryFigureList *m_sinceRows;
    ChartTickList *m_dateTicks;
    ChartTickList *m_valueTicks;
};
