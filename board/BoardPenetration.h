#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Screen;

// What the penetration table needs of one entry of the board.
struct BoardPenetrationSide
{
    QString name;          // the entry's vehicle name
    bool ready = false;    // its setup's profile is in
    QJsonValue profile;    // the setup's profile
    int shell = 0;         // the chosen shell, 0…2
    QVariantList shells;   // its shell buttons: {image, title, selected}
};

// The penetration table of the board: one entry (the shooter) fires its
// chosen shell at another's hull (the target); the chances per hull plate
// (front, sides, rear) and angle, and how they are worked out. The pair
// follows its entries when they move, and stays two different entries.
class BoardPenetration : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the comparison board")
    // "1. Name" per entry.
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(int attacker READ attacker NOTIFY changed)
    Q_PROPERTY(int target READ target NOTIFY changed)
    // The shooter's shells, to pick one.
    Q_PROPERTY(QVariantList shells READ shells NOTIFY changed)
    // Two ready entries, and the chances between them.
    Q_PROPERTY(bool available READ isAvailable NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // The columns: "Hull plate", then the angles.
    Q_PROPERTY(QStringList header READ header NOTIFY changed)
    // Per plate: {plate, cells (the chances' texts), chances}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
public:
    explicit BoardPenetration(Screen &screen);

    // The board's entries, left to right; the pair stays within them.
    void setSides(const QList<BoardPenetrationSide> &sides);
    // The first two entries as the pair.
    void resetPair();
    // The pair after an entry left the board (count entries stay), or moved
    // from one place to another.
    void entryRemoved(int entry, int count);
    void entryMoved(int from, int to);

    Q_INVOKABLE void setAttacker(int entry);
    Q_INVOKABLE void setTarget(int entry);
    int attacker() const { return m_attacker; }
    int target() const { return m_target; }
    // The chances (0…1) of the attacker's shell against the target's hull
    // plates front, sides, rear (rows) at 0°, 30°, 45° (columns); empty when
    // there are not two ready entries.
    QList<QList<double>> chances() const;

    QStringList names() const { return m_names; }
    QVariantList shells() const;
    bool isAvailable() const { return !m_rows.isEmpty(); }
    QString caption() const { return m_caption; }
    QStringList header() const { return m_header; }
    QVariantList rows() const { return m_rows; }
    QString note() const;

signals:
    void changed();

private:
    void fixPair();
    void refresh();

    Screen &m_screen;
    QList<BoardPenetrationSide> m_sides;
    int m_attacker = 0;
    int m_target = 1;
    // Computed by refresh.
    QStringList m_names;
    QString m_caption;
    QStringList m_header;
    QVariantList m_rows;
};
