/*
 * Holds the fixed tables of nations, vehicle classes, tiers and clan roles, and the lookups over
 * them. Each table is a function-local static, built on the first call and constant afterwards, so
 * the pointers that nation and vehicleClass return stay usable until the program exits. Codes are
 * compared exactly, case included. The hex colour parser at the end uses none of the tables.
 */
#include "vocabulary/Vocabulary.h"

using namespace Qt::StringLiterals;

namespace Vocabulary {

const QList<Nation> &nations()
{
    static const QList<Nation> table = {
        {u"ussr"_s, u"U.S.S.R."_s, u"nRU"_s},   {u"usa"_s, u"U.S.A."_s, u"nUS"_s},
        {u"uk"_s, u"G.B."_s, u"nUK"_s},         {u"china"_s, u"China"_s, u"nCH"_s},
        {u"germany"_s, u"Germany"_s, u"nGE"_s}, {u"france"_s, u"France"_s, u"nFR"_s},
        {u"japan"_s, u"Japan"_s, u"nJP"_s},     {u"czech"_s, u"Czech"_s, u"nCZ"_s},
        {u"sweden"_s, u"Sweden"_s, u"nSW"_s},   {u"poland"_s, u"Poland"_s, u"nPL"_s},
        {u"italy"_s, u"Italy"_s, u"nIT"_s},
    };
    return table;
}

const QList<VehicleClass> &vehicleClasses()
{
    static const QList<VehicleClass> table = {
        {u"lightTank"_s, u"Light Tank"_s, u"rapid_light_icon.png"_s,
         u"rapid_prem_light_icon.png"_s},
        {u"mediumTank"_s, u"Medium Tank"_s, u"rapid_med_icon.png"_s, u"rapid_prem_med_icon.png"_s},
        {u"heavyTank"_s, u"Heavy Tank"_s, u"rapid_heavy_icon.png"_s,
         u"rapid_prem_heavy_icon.png"_s},
        {u"AT-SPG"_s, u"Tank Destroyer"_s, u"rapid_td_icon.png"_s, u"rapid_prem_td_icon.png"_s},
        {u"SPG"_s, u"Arty"_s, u"rapid_spg_icon.png"_s, u"rapid_prem_spg_icon.png"_s},
    };
    return table;
}

const QList<Tier> &tiers()
{
    // The lambda runs once and derives each image name from its number, so 7 gives "7tier.png".
    static const QList<Tier> table = [] {
        QList<Tier> rows;
        for (int tier = 10; tier >= 1; --tier)
            rows.append({tier, QString::number(tier) + u"tier.png"_s,
                         tier == 10 ? u"X Tier"_s : u"Tier"_s});
        return rows;
    }();
    return table;
}

const QList<ClanRole> &clanRoles()
{
    static const QList<ClanRole> table = {
        {u"commander"_s, u"Leader.png"_s},
        {u"executive_officer"_s, u"Vice_leader.png"_s},
        {u"personnel_officer"_s, u"Staff_ivl.png"_s},
        {u"combat_officer"_s, u"Commander_ivl.png"_s},
        {u"intelligence_officer"_s, u"Diplomat.png"_s},
        {u"quartermaster"_s, u"Treasurer.png"_s},
        {u"recruitment_officer"_s, u"Recruiter.png"_s},
        {u"junior_officer"_s, u"Junior_ivl.png"_s},
        {u"private"_s, u"Private_ivl.png"_s},
        {u"recruit"_s, u"Recruit_ivl.png"_s},
        {u"reservist"_s, u"Reservist_ivl.png"_s},
        {u"Zarn"_s, u"zarn.png"_s},
    };
    return table;
}

const Nation *nation(const QString &code)
{
    // Iterates by reference so that the returned pointer refers to the table's own row; a copy
    // here would leave the caller a dangling pointer.
    for (const Nation &n : nations()) {
        if (n.code == code)
            return &n;
    }
    return nullptr;
}

const VehicleClass *vehicleClass(const QString &type)
{
    for (const VehicleClass &c : vehicleClasses()) {
        if (c.type == type)
            return &c;
    }
    return nullptr;
}

QString classIcon(const QString &type, bool premium)
{
    const VehicleClass *c = vehicleClass(type);
    if (!c)
        return {};
    return premium ? c->premiumIcon : c->icon;
}

QString backgroundImage(bool tablet)
{
    return tablet ? u"bg2.jpg"_s : u"bg3.jpg"_s;
}

} // namespace Vocabulary

QColor colorwithHexString(const QString &hex, qreal alpha)
{
    // All leading '#' are skipped. Text with no digits after them leaves the value at 0, which is
    // black.
    qsizetype i = 0;
    while (i < hex.size() && hex.at(i) == u'#')
        ++i;
    // Like a hexadecimal scanner: an optional "0x", then digits up to the first
    // other character; a value too large for 32 bits saturates.
    if (i + 1 < hex.size() && hex.at(i) == u'0' && (hex.at(i + 1) == u'x' || hex.at(i + 1) == u'X'))
        i += 2;
    // 64 bits wide because the step below can reach 0xFFFFFFFF * 16 + 15 before it is capped,
    // which would wrap in 32 bits.
    quint64 value = 0;
    for (; i < hex.size(); ++i) {
        int d = -1;
        const char16_t c = hex.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        // What was read so far still counts: "67zz" gives 0x67, a blue of 103 with no red or
        // green.
        if (d < 0)
            break;
        // Nine digits such as "123456789" pass the cap and become 0xFFFFFFFF, which is white.
        value = qMin<quint64>(value * 16 + quint64(d), 0xFFFFFFFFu);
    }
    // Only the low 24 bits are used: "675040" gives 103, 80, 64. Short forms are not expanded, so
    // "FFF" is 0x000FFF: red 0, green 15, blue 255.
    const int red = int((value >> 16) & 0xFF);
    const int green = int((value >> 8) & 0xFF);
    const int blue = int(value & 0xFF);
    // Alpha is clamped because fromRgbF returns an invalid colour when it lies outside 0 to 1.
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0),
                            float(qBound<qreal>(0, alpha, 1)));
}
