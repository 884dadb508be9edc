#include "VehicleTable.h"

#include "json/Json.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace VehicleTable {

QString sectionName(Section section)
{
    // Indexed by the enum's value, so the names must stand in the order of Section: Suspensions is
    // 4 and gives "SUSPENSIONS_View".
    static const QString names[SectionCount] = {u"MAIN_View"_s,    u"GUNS_View"_s,
                                                u"TURRETS_View"_s, u"ENGINES_View"_s,
                                                u"SUSPENSIONS_View"_s, u"RADIOS_View"_s};
    return names[int(section)];
}

// The list is built on first use and never changed afterwards, which is why row() and rowsOf() can
// return pointers into it that stay valid.
const QList<Row> &rows()
{
    using S = Section;
    // Several titles contain U+0441, a Cyrillic letter that looks like a Latin c. The title is the
    // literal that gets translated, so retyping it in Latin makes a different string to look up.
    static const QList<Row> table{
        {u"Speed"_s, u"Top speed/reverse (km/h)"_s, S::Main},
        {u"HitPoints"_s, u"Hit points"_s, S::Main, true},
        {u"HullHitPoints"_s, u"Hull hit points"_s, S::Main, true},
        {u"HullWeight"_s, u"Hull weight (kg)"_s, S::Main, true},
        {u"MaxAmmo"_s, u"Ammunition"_s, S::Main},
        {u"MaxWeight"_s, u"Maximum weight (kg)"_s, S::Main, true},
        {u"Weight"_s, u"Load limit (kg)"_s, S::Main, true},
        {u"HullArmor"_s, u"Hull armor front/sides/rear (mm)"_s, S::Main},
        {u"Price"_s, u"Cost"_s, S::Main, true},
        {u"XP"_s, u"Cost of research in XP"_s, S::Main, true},

        {u"gunXP"_s, u"Gun cost of research in XP"_s, S::Guns},
        {u"gunPrice"_s, u"Gun \u0441ost in credits"_s, S::Guns, true},
        {u"gunRateOfFire"_s, u"Rate of fire (rounds/min)"_s, S::Guns},
        {u"gunAimTime"_s, u"Aiming time (s)"_s, S::Guns, true},
        {u"gunCaliber"_s, u"Caliber (mm)"_s, S::Guns},
        {u"gunDispersion"_s, u"Dispersion at 100 m (m)"_s, S::Guns},
        {u"gunReloadTime"_s, u"Reload time (s)"_s, S::Guns, true},
        {u"gunTraverseSpeed"_s, u"Traverse gun speed (deg/s)"_s, S::Guns},
        {u"gunDownUpArc"_s, u"Elevation/depression angle (deg)"_s, S::Guns},
        {u"gunWeight"_s, u"Gun weight (kg)"_s, S::Guns, true},
        {u"gunTier"_s, u"Gun tier"_s, S::Guns},
        {u"gunDamage"_s, u"Damage (hp)"_s, S::Guns},
        {u"gunPenetration"_s, u"Penetration"_s, S::Guns},

        {u"TurretArmor"_s, u"Turret armor front/sides/rear (mm)"_s, S::Turrets},
        {u"turretHP"_s, u"Turret hit points"_s, S::Turrets, true},
        {u"turretTraverse"_s, u"Traverse angle, left/right (deg)"_s, S::Turrets},
        {u"turretViewRange"_s, u"Turret view range (m)"_s, S::Turrets},
        {u"turretWeight"_s, u"Turret weight (kg)"_s, S::Turrets, true},
        {u"turretTier"_s, u"Turret tier"_s, S::Turrets},
        {u"turretXP"_s, u"Turret cost of research in XP"_s, S::Turrets},
        {u"turretPrice"_s, u"Turret \u0441ost in credits"_s, S::Turrets, true},

        {u"enginePower"_s, u"Engine power (hp)"_s, S::Engines, true},
        {u"engineFireChance"_s, u"Chance of engine fire"_s, S::Engines},
        {u"engineWeight"_s, u"Engine weight (kg)"_s, S::Engines, true},
        {u"engineTier"_s, u"Engine tier"_s, S::Engines},
        {u"engineXP"_s, u"Engine cost of research in XP"_s, S::Engines},
        {u"enginePrice"_s, u"Engine \u0441ost in credits"_s, S::Engines, true},

        {u"suspLoad"_s, u"Chassis load limit"_s, S::Suspensions, true},
        {u"suspSpeed"_s, u"Traverse speed (deg/s)"_s, S::Suspensions},
        {u"suspWeight"_s, u"Chassis weight (kg)"_s, S::Suspensions, true},
        {u"suspTier"_s, u"Chassis tier"_s, S::Suspensions},
        {u"suspXP"_s, u"Chassis cost of research in XP"_s, S::Suspensions},
        {u"suspPrice"_s, u"Chassis \u0441ost in credits"_s, S::Suspensions, true},

        {u"radioSignal"_s, u"Radio signal range"_s, S::Radios},
        {u"radioWeight"_s, u"Radio weight (kg)"_s, S::Radios, true},
        {u"radioTier"_s, u"Radio tier"_s, S::Radios},
        {u"radioXP"_s, u"Radio cost of research in XP"_s, S::Radios},
        {u"radioPrice"_s, u"Radio \u0441ost in credits"_s, S::Radios, true},
    };
    return table;
}

// A linear search for the exact name, case included: "turretHP" is found, "TurretHP" gives null.
// Callers must be ready for null.
const Row *row(const QString &name)
{
    for (const Row &r : rows()) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

// Keeps the table's order, so moving a line in rows() moves the row within its section.
QList<const Row *> rowsOf(Section section)
{
    QList<const Row *> result;
    for (const Row &r : rows()) {
        if (r.section == section)
            result.append(&r);
    }
    return result;
}

QString plain(const QJsonValue &v)
{
    return Json::text(v);
}

// Fractions are cut, not rounded: 1234.9 becomes 1234 and, in an English locale, "1,234". Going
// through an integer also turns -0.7 into "0" rather than "-0".
QString grouped(const QJsonValue &v, const QLocale &locale)
{
    if (!Json::isPresent(v))
        return {};
    const double whole = std::trunc(Json::number(v));
    // Beyond the 64-bit range the integer conversion would wrap: such a value
    // is written whole from the floating-point number, grouped all the same.
    constexpr double Limit = 9223372036854775808.0; // 2^63
    // The upper bound is excluded because 2^63 itself does not fit a signed 64-bit integer, while
    // -2^63 does. NaN fails both comparisons and takes the floating-point way too.
    if (whole >= -Limit && whole < Limit)
        return locale.toString(qlonglong(whole));
    // The 'f' format with no decimals keeps huge numbers out of exponent notation.
    return locale.toString(whole, 'f', 0);
}

// Rounds to two decimals first and then trims: 2.9 is written "2.90" and cut to "2.9"; 3 is
// written "3.00", cut to "3." and then to "3".
QString decimals2(const QJsonValue &v, const QLocale &locale)
{
    if (!Json::isPresent(v))
        return {};
    QString text = locale.toString(Json::number(v), 'f', 2);
    const QString point = locale.decimalPoint();
    // Trailing zeros in the locale's own digits (٠ in Arabic, ۰ in Persian).
    const QString zero = locale.zeroDigit();
    // Zeros are trimmed only behind a decimal point. The point also stops the loop, so "100.00"
    // ends as "100" and keeps the zeros of its whole part.
    if (text.contains(point)) {
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

QString joinedParts(const QJsonValue &array)
{
    QStringList parts;
    const QJsonArray values = array.toArray();
    for (const QJsonValue v : values)
        parts.append(plain(v));
    return parts.join(u'/');
}

// The type must match exactly. An empty result is the signal by which fill() recognises a type it
// has to report.
QString shellImage(const QString &type)
{
    if (type == u"ARMOR_PIERCING"_s)
        return u"Shells_AP.png"_s;
    if (type == u"ARMOR_PIERCING_CR"_s)
        return u"Shells_APCR.png"_s;
    if (type == u"HIGH_EXPLOSIVE"_s)
        return u"Shells_HE.png"_s;
    if (type == u"HOLLOW_CHARGE"_s)
        return u"Shells_HEAT.png"_s;
    return {};
}

namespace {

// "<number><unit>" with the unit localized; nothing when the value is missing.
QString withUnit(const QString &number, const QString &unit, const Translate &tr)
{
    // The unit literals begin with their own space, which is part of the string handed to tr; no
    // space is added here.
    return number.isEmpty() ? QString() : number + tr(unit);
}

// "a/b<unit>" of two values; nothing when both are missing.
QString pair(const QJsonValue &a, const QJsonValue &b, const QString &unit, const Translate &tr)
{
    // With just one value present the slash stays, so 50 and a missing second value with " km/h"
    // give "50/ km/h" before translation.
    if (!Json::isPresent(a) && !Json::isPresent(b))
        return {};
    return plain(a) + u"/"_s + plain(b) + tr(unit);
}

// Front, sides and rear in that order, without a unit. Anything but an object, such as a missing
// turret, gives an empty text; a single missing face leaves its place empty, as in "100/80/".
QString triple(const QJsonValue &armor)
{
    if (!armor.isObject())
        return {};
    return plain(armor[u"front"_s]) + u"/"_s + plain(armor[u"sides"_s]) + u"/"_s
        + plain(armor[u"rear"_s]);
}

} // namespace

// Apart from the module cost rows, each row gets a text on every call, even an empty one, so
// filling a column with a sparse record also clears what the previous vehicle left there.
ColumnFill fill(const UnitRecord &record, const std::array<QList<ModuleEntry>, ModuleKindCount> &modules,
                int shellIndex, const Translate &tr, const QLocale &locale)
{
    ColumnFill out;
    QHash<QString, QString> &t = out.texts;
    // Prices and the premium flag come from the core object; the characteristics come from the
    // profile.
    const QJsonObject core = Unit::core(record);
    const QJsonValue p = Unit::profile(record);
    const auto g = [&](const QJsonValue &v) { return grouped(v, locale); };
    // With one name it reads a member of the profile itself, as for hp; with two it goes one level
    // deeper, as for gun and then tier.
    const auto at = [&](const QString &a, const QString &b = {}) {
        return b.isEmpty() ? Json::at(p, a) : Json::at(p, a, b);
    };

    // Vehicle.
    t[u"Speed"_s] = pair(at(u"speed_forward"_s), at(u"speed_backward"_s), u" km/h"_s, tr);
    t[u"HitPoints"_s] = withUnit(g(at(u"hp"_s)), u" HP"_s, tr);
    t[u"HullHitPoints"_s] = withUnit(g(at(u"hull_hp"_s)), u" HP"_s, tr);
    t[u"HullWeight"_s] = withUnit(g(at(u"hull_weight"_s)), u" kg"_s, tr);
    t[u"MaxAmmo"_s] = plain(at(u"max_ammo"_s));
    t[u"MaxWeight"_s] = withUnit(g(at(u"max_weight"_s)), u" kg"_s, tr);
    t[u"Weight"_s] = withUnit(g(at(u"weight"_s)), u" kg"_s, tr);
    t[u"HullArmor"_s] = triple(Json::at(p, u"armor"_s, u"hull"_s));

    // Cost: credits for an ordinary vehicle, gold (in the gold colour) for a premium one.
    const QString premium = Json::text(core.value(u"is_premium"_s));
    // This default stays when no price fits the premium flag, for example for a premium vehicle
    // without a gold price. The flag is compared as text and cannot be "0" and "1" at once, so at
    // most one branch below replaces it.
    t[u"Price"_s] = u"0"_s;
    if (Json::isPresent(core.value(u"price_credit"_s)) && premium == u"0"_s)
        t[u"Price"_s] = g(core.value(u"price_credit"_s)) + tr(u" Silver"_s);
    if (Json::isPresent(core.value(u"price_gold"_s)) && premium == u"1"_s) {
        t[u"Price"_s] = g(core.value(u"price_gold"_s)) + tr(u" Gold"_s);
        out.goldPrice = true;
    }

    // Research cost: the first value of `prices_xp`.
    t[u"XP"_s] = u"0"_s + tr(u" XP"_s);
    // QJsonObject keeps its keys sorted as strings, so the first value belongs to the lowest key
    // and not to the one written first in the source: "100" comes before "99".
    const QJsonObject pricesXp = core.value(u"prices_xp"_s).toObject();
    if (!pricesXp.isEmpty())
        t[u"XP"_s] = g(*pricesXp.constBegin()) + tr(u" XP"_s);

    // Gun.
    t[u"gunRateOfFire"_s] = withUnit(plain(at(u"gun"_s, u"fire_rate"_s)), u" r/m"_s, tr);
    // Aiming and reload times go through decimals2, while caliber and dispersion keep the digits
    // of the JSON value.
    t[u"gunAimTime"_s] = withUnit(decimals2(at(u"gun"_s, u"aim_time"_s), locale), u" sec"_s, tr);
    t[u"gunCaliber"_s] = withUnit(plain(at(u"gun"_s, u"caliber"_s)), u" mm"_s, tr);
    t[u"gunDispersion"_s] = withUnit(plain(at(u"gun"_s, u"dispersion"_s)), u" m/100m"_s, tr);
    t[u"gunReloadTime"_s] = withUnit(decimals2(at(u"gun"_s, u"reload_time"_s), locale), u" sec"_s, tr);
    t[u"gunTraverseSpeed"_s] = withUnit(plain(at(u"gun"_s, u"traverse_speed"_s)), u" \u00b0/sec"_s, tr);
    t[u"gunDownUpArc"_s] =
        pair(at(u"gun"_s, u"move_up_arc"_s), at(u"gun"_s, u"move_down_arc"_s), u" \u00b0"_s, tr);
    t[u"gunWeight"_s] = withUnit(g(at(u"gun"_s, u"weight"_s)), u" kg"_s, tr);
    t[u"gunTier"_s] = withUnit(plain(at(u"gun"_s, u"tier"_s)), u" tier"_s, tr);

    // Shells: the chosen one in the damage and penetration rows (the first when
    // the index is past the last), and one button image per shell.
    const QJsonArray ammo = at(u"ammo"_s).toArray();
    // Emptied first, so that a record without shells does not leave damage and penetration out of
    // the result.
    t[u"gunDamage"_s] = QString();
    t[u"gunPenetration"_s] = QString();
    if (!ammo.isEmpty()) {
        // The index may come from a vehicle with more shells: index 2 on a vehicle with two shells
        // falls back to 0, as does a negative index.
        const int shown = (shellIndex >= 0 && shellIndex < ammo.size()) ? shellIndex : 0;
        // Reports the index really used, which can differ from the one passed in; without shells
        // it stays -1.
        out.shownShell = shown;
        t[u"gunDamage"_s] = joinedParts(ammo[shown][u"damage"_s]);
        t[u"gunPenetration"_s] = joinedParts(ammo[shown][u"penetration"_s]);
    }
    // Declared outside the loop on purpose: a shell of unknown type repeats the image before it.
    // AP, unknown, HE gives the AP, AP and HE images; an unknown first shell gives an empty one.
    QString image;
    // Runs over all shells although just three get an image, so an unknown type in fourth place is
    // still reported, as position 4.
    for (int i = 0; i < ammo.size(); ++i) {
        const QString type = Json::text(ammo[i][u"type"_s]);
        const QString known = shellImage(type);
        if (known.isEmpty())
            out.unknownShells.append({i + 1, type});
        else
            image = known;
        if (i < 3)
            out.shellImages.append(image);
    }

    // Turret.
    const QJsonValue turretArmor = Json::at(p, u"armor"_s, u"turret"_s);
    // Taken from the armor object alone; the other turret rows are filled from their own values
    // whatever this flag says.
    out.hasTurret = turretArmor.isObject();
    t[u"TurretArmor"_s] = triple(turretArmor);
    t[u"turretHP"_s] = withUnit(g(at(u"turret"_s, u"hp"_s)), u" HP"_s, tr);
    t[u"turretTraverse"_s] = pair(at(u"turret"_s, u"traverse_left_arc"_s),
                                  at(u"turret"_s, u"traverse_right_arc"_s), u" \u00b0s"_s, tr);
    t[u"turretViewRange"_s] = withUnit(plain(at(u"turret"_s, u"view_range"_s)), u" m"_s, tr);
    t[u"turretWeight"_s] = withUnit(g(at(u"turret"_s, u"weight"_s)), u" kg"_s, tr);
    t[u"turretTier"_s] = withUnit(plain(at(u"turret"_s, u"tier"_s)), u" tier"_s, tr);

    // Engine.
    t[u"enginePower"_s] = withUnit(g(at(u"engine"_s, u"power"_s)), u" h. p."_s, tr);
    t[u"engineFireChance"_s] = withUnit(plain(at(u"engine"_s, u"fire_chance"_s)), u" %"_s, tr);
    t[u"engineWeight"_s] = withUnit(g(at(u"engine"_s, u"weight"_s)), u" kg"_s, tr);
    t[u"engineTier"_s] = withUnit(plain(at(u"engine"_s, u"tier"_s)), u" tier"_s, tr);

    // Chassis.
    t[u"suspLoad"_s] = withUnit(g(at(u"suspension"_s, u"load_limit"_s)), u" kg"_s, tr);
    t[u"suspSpeed"_s] = withUnit(plain(at(u"suspension"_s, u"traverse_speed"_s)), u" d/s"_s, tr);
    t[u"suspWeight"_s] = withUnit(g(at(u"suspension"_s, u"weight"_s)), u" kg"_s, tr);
    t[u"suspTier"_s] = withUnit(plain(at(u"suspension"_s, u"tier"_s)), u" tier"_s, tr);

    // Radio.
    t[u"radioSignal"_s] = withUnit(plain(at(u"radio"_s, u"signal_range"_s)), u" m"_s, tr);
    t[u"radioWeight"_s] = withUnit(g(at(u"radio"_s, u"weight"_s)), u" kg"_s, tr);
    t[u"radioTier"_s] = withUnit(plain(at(u"radio"_s, u"tier"_s)), u" tier"_s, tr);

    // Module research and purchase costs: the list entry named like the mounted
    // module (the last such entry wins).
    static const QString prefixes[ModuleKindCount] = {u"gun"_s, u"turret"_s, u"engine"_s, u"susp"_s,
                                                      u"radio"_s};
    // The kind's value indexes both the prefixes and the module lists, so both arrays must follow
    // the order of ModuleKind.
    for (const ModuleKindInfo &k : ModuleTree::kinds()) {
        // The list entry is found by the mounted module's name. Without a name there is nothing to
        // match, and the kind's two rows stay out of the result.
        const QJsonValue mounted = at(k.profileMember, u"name"_s);
        if (!Json::isPresent(mounted))
            continue;
        const QString prefix = prefixes[int(k.kind)];
        for (const ModuleEntry &entry : modules[size_t(k.kind)]) {
            if (Json::text(entry.value(u"name"_s)) != Json::text(mounted))
                continue;
            // The key is put together from the prefix: "susp" and "XP" make "suspXP", which must
            // be a name in rows(). Research cost is written plain, the price grouped and with its
            // unit.
            t[prefix + u"XP"_s] = plain(entry.value(u"price_xp"_s));
            t[prefix + u"Price"_s] = withUnit(g(entry.value(u"price_credit"_s)), u" Silver"_s, tr);
        }
    }
    return out;
}

} // namespace VehicleTable
