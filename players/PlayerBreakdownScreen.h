#pragma once

#include "PlayerBreakdown.h"
#include "PlayerBreakdownLists.h"

#include "ui/Screen.h"

#include <QJsonArray>

// A player's vehicles by nation, class and tier (battles, win rate, a bar of
// each), and the best vehicles by win rate. Nations, classes, tiers and, until
// the profile has joined its own, names come from the stored catalogue;
// vehicles it lacks are asked for in one request to the encyclopedia.
class PlayerBreakdownScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QStringList byTitles READ byTitles CONSTANT)
    Q_PROPERTY(int byIndex READ byIndex NOTIFY breakdownChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QAbstractItemModel *bestRows READ bestRows CONSTANT)
    Q_PROPERTY(QStringList columnTitles READ columnTitles CONSTANT)
    Q_PROPERTY(QString bestTitle READ bestTitle CONSTANT)
public:
    explicit PlayerBreakdownScreen(Services &services, QObject *parent = nullptr);

    // The account's vehicle records and its named entries, as the profile holds them.
    void setVehicles(const QString &title, const QJsonArray &records, const QJsonArray &entries);
    void setUp() override;

    QStringList byTitles() const;
    int byIndex() const { return m_by; }
    Q_INVOKABLE void selectBy(int index);
    const QList<PlayerBreakdown::Group> &groups() const { return m_groups; }
    BreakdownGroupList *rows() const { return m_rows; }
    QStringList columnTitles() const;
    QString bestTitle() const;
    BestVehicleList *bestRows() const { return m_bestRows; }

signals:
    void breakdownChanged();

private:
    void regroup();
    void askForMissing();
    // The profile's named entries, else the records named from the catalogue.
    QJsonArray namedEntries() const;
    // The lines of both lists from the groups and the entries.
    void fillLines();

    QJsonArray m_records;
    QJsonArray m_entries;
    QHash<QString, QJsonObject> m_catalogue;
    QList<PlayerBreakdown::Group> m_groups;
    int m_by = 0;
    bool m_asked = false;
    BreakdownGroupList *m_rows;
    BestVehicleList *m_bestRows;
};
