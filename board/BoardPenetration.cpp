#include "BoardPenetration.h"

#include "BoardRules.h"
#include "VehicleTable.h"
#include "json/Json.h"
#include "ui/Screen.h"

#include <QJsonArray>
#include <QVariantMap>

using namespace Qt::StringLiterals;

BoardPenetration::BoardPenetration(Screen &screen) : QObject(&screen), m_screen(screen) {}

void BoardPenetration::setSides(const QList<BoardPenetrationSide> &sides)
{
    m_sides = sides;
    refresh();
}

void BoardPenetration::resetPair()
{
    m_attacker = 0;
    m_target = 1;
}

void BoardPenetration::entryRemoved(int entry, int count)
{
    if (m_attacker >= count || m_attacker == entry)
        m_attacker = 0;
    else if (m_attacker > entry)
        --m_attacker;
    if (m_target >= count || m_target == entry)
        m_target = m_attacker == 0 ? 1 : 0;
    else if (m_target > entry)
        --m_target;
}

void BoardPenetration::entryMoved(int from, int to)
{
    const auto follow = [from, to](int i) {
        if (i == from)
            return to;
        if (from < to && i > from && i <= to)
            return i - 1;
        if (from > to && i >= to && i < from)
            return i + 1;
        return i;
    };
    m_attacker = follow(m_attacker);
    m_target = follow(m_target);
}

void BoardPenetration::setAttacker(int entry)
{
    if (entry < 0 || entry >= m_sides.size() || entry == m_attacker)
        return;
    if (entry == m_target)
        m_target = m_attacker;
    m_attacker = entry;
    refresh();
}

void BoardPenetration::setTarget(int entry)
{
    if (entry < 0 || entry >= m_sides.size() || entry == m_target)
        return;
    if (entry == m_attacker)
        m_attacker = m_target;
    m_target = entry;
    refresh();
}

void BoardPenetration::fixPair()
{
    const int count = int(m_sides.size());
    if (m_attacker < 0 || m_attacker >= count)
        m_attacker = 0;
    if (m_target < 0 || m_target >= count || m_target == m_attacker)
        m_target = m_attacker == 0 ? 1 : 0;
}

QList<QList<double>> BoardPenetration::chances() const
{
    QList<QList<double>> table;
    const auto ready = [this](int i) { return i >= 0 && i < m_sides.size() && m_sides.at(i).ready; };
    if (m_sides.size() < 2 || !ready(m_attacker) || !ready(m_target))
        return table;
    const BoardPenetrationSide &attacker = m_sides.at(m_attacker);
    const QJsonArray ammo = Json::at(attacker.profile, u"ammo"_s).toArray();
    if (ammo.isEmpty())
        return table;
    const int shell = attacker.shell < ammo.size() ? attacker.shell : 0;
    const double penetration = Penetration::shellPenetration(ammo.at(shell));
    const QJsonValue hull = Json::at(m_sides.at(m_target).profile, u"armor"_s, u"hull"_s);
    for (const QString &plate : {u"front"_s, u"sides"_s, u"rear"_s}) {
        QList<double> row;
        for (int angle : Penetration::angles())
            row.append(Penetration::chance(penetration, Json::number(Json::at(hull, plate)), angle));
        table.append(row);
    }
    return table;
}

QVariantList BoardPenetration::shells() const
{
    return m_attacker < m_sides.size() ? m_sides.at(m_attacker).shells : QVariantList();
}

QString BoardPenetration::note() const
{
    return m_screen.localizedText(
        u"A shell's penetration varies evenly by up to 25 % either side of its value. "
        "A plate is as thick as its armour divided by the cosine of the angle of the hit, "
        "and a hit at more than 70° never penetrates. Each figure is the share of shots "
        "that get through the hull plate."_s);
}

void BoardPenetration::refresh()
{
    fixPair();
    m_names.clear();
    for (int i = 0; i < m_sides.size(); ++i)
        m_names.append(u"%1. %2"_s.arg(i + 1).arg(m_sides.at(i).name));
    m_header.clear();
    m_rows.clear();
    const QList<QList<double>> table = chances();
    if (table.isEmpty()) {
        m_caption = m_screen.localizedText(m_sides.size() < 2 ? u"Add a second entry to see penetration chances."_s
                                                              : u"Waiting for both entries' data."_s);
        emit changed();
        return;
    }
    const BoardPenetrationSide &attacker = m_sides.at(m_attacker);
    const QJsonArray ammo = Json::at(attacker.profile, u"ammo"_s).toArray();
    const int shell = attacker.shell < ammo.size() ? attacker.shell : 0;
    const QString shellType = Json::text(ammo.at(shell).toObject().value(u"type"_s));
    const QString penetration = QLocale().toString(Penetration::shellPenetration(ammo.at(shell)));
    m_caption = m_screen.localizedText(u"%1, %2 shell (%3 mm), against the hull of %4"_s)
                    .arg(m_names.value(m_attacker), Penetration::shellWord(shellType), penetration,
                         m_names.value(m_target));
    m_header.append(m_screen.localizedText(u"Hull plate"_s));
    for (int angle : Penetration::angles())
        m_header.append(QString::number(angle) + u"\u00b0"_s);
    const QJsonValue hull = Json::at(m_sides.at(m_target).profile, u"armor"_s, u"hull"_s);
    const QString plates[3][2] = {{u"Front"_s, u"front"_s}, {u"Sides"_s, u"sides"_s}, {u"Rear"_s, u"rear"_s}};
    for (int r = 0; r < table.size(); ++r) {
        QStringList cells;
        for (double chance : table.at(r))
            cells.append(Penetration::percentText(chance));
        m_rows.append(QVariantMap{
            {u"plate"_s, m_screen.localizedText(u"%1 (%2 mm)"_s)
                             .arg(m_screen.localizedText(plates[r][0]), VehicleTable::plain(Json::at(hull, plates[r][1])))},
            {u"cells"_s, cells},
            {u"chances"_s, QVariant::fromValue(table.at(r))}});
    }
    emit changed();
}
