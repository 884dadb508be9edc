#pragma once

#include "PlayerStats.h"

#include "ui/ShowCell.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

class PlayerProfileScreen;

// The screens a profile's lines open, by their factory names.
namespace ProfileTargets {
inline const QString Achievements = QStringLiteral("AchievementListScreen");
inline const QString ClanDetails = QStringLiteral("ClanScreen");
} // namespace ProfileTargets

// The list of a player's profile: the sections of the STATS or MEDALS view,
// each a title line over its counters, or the vehicle entries of the TANKS
// view under one title. Every line carries its section's title.
class PlayerProfileList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the player's profile")
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY segmentChanged)
public:
    // What a line of the list gives its delegate.
    enum Role {
        HeaderRole = Qt::UserRole + 1, // bool: the line is its section's title
        SectionRole,    // QString: the title of the line's section
        SectionIndexRole, // int: the section's place in the view
        RowRole,        // int: the entry's place in its section (-1 on a title line)
        CellRole,       // ShowCell: what an entry line draws (empty on a title line)
        SelectableRole, // bool: tapping the entry opens something
    };
    Q_ENUM(Role)

    explicit PlayerProfileList(PlayerProfileScreen &profile);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The view shown (a PlayerProfileScreen::Segment), the sections the STATS
    // and MEDALS views show and the entries of the TANKS view.
    void setSegment(int segment);
    void setSections(const PlayerStats::SectionMap &sections);
    void setVehicles(const QJsonArray &vehicles);
    int segment() const { return m_segment; }
    // Draws every line again (the device or its size changed).
    void redraw();
    const PlayerStats::SectionMap &sections() const { return m_sections; }
    const QJsonArray &vehicles() const { return m_vehicles; }

    int numberOfSections() const;
    int numberOfRows(int section) const;
    QString titleForHeader(int section) const;
    qreal rowHeight() const;
    ShowCell cellAt(int section, int row) const;
    bool isRowSelectable(int section, int row) const;
    // The line at `index` tapped (or entered with the keyboard).
    Q_INVOKABLE void tap(int index);

signals:
    void segmentChanged();

private:
    struct Line
    {
        int section = 0;
        int row = -1; // -1: the section's title
    };
    void rebuild();
    ShowCell valueCell(const PlayerStats::Row &row) const;
    ShowCell vehicleCell(const QJsonObject &entry) const;

    PlayerProfileScreen &m_profile;
    int m_segment = 0;
    PlayerStats::SectionMap m_sections;
    QJsonArray m_vehicles;
    QList<Line> m_lines;
};
