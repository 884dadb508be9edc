/*
 * Module kinds are described by one fixed table, and a vehicle's module tree is searched with the
 * type texts it holds. Picking a module runs from finding the entries of a kind, through listing
 * the predecessors not yet chosen, to wording a warning for one of them. The functions keep no
 * state beyond the constant table; chosen ids and translations come in through callbacks.
 */
#include "ModuleTree.h"

#include "json/Json.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace ModuleTree {

const std::array<ModuleKindInfo, ModuleKindCount> &kinds()
{
    // The row order must follow the ModuleKind values, because info() uses the enum value as the
    // index: Chassis is 3, so it has to be the fourth row. The static is built on the first call,
    // and references to it stay valid afterwards.
    static const std::array<ModuleKindInfo, ModuleKindCount> table{{
        {ModuleKind::Gun, u"vehicleGun"_s, u"gun_id"_s, u"gun"_s, u"Gun1Img.png"_s, u"gun"_s},
        {ModuleKind::Turret, u"vehicleTurret"_s, u"turret_id"_s, u"turret"_s, u"Turret1Img.png"_s,
         u"turret"_s},
        {ModuleKind::Engine, u"vehicleEngine"_s, u"engine_id"_s, u"engine"_s, u"Engine1Img.png"_s,
         u"engine"_s},
        // The chassis list uses the engine's image.
        {ModuleKind::Chassis, u"vehicleChassis"_s, u"suspension_id"_s, u"suspension"_s,
         u"Engine1Img.png"_s, u"suspens"_s},
        {ModuleKind::Radio, u"vehicleRadio"_s, u"radio_id"_s, u"radio"_s, u"RadioImg.png"_s, u"radio"_s},
    }};
    return table;
}

const ModuleKindInfo &info(ModuleKind kind)
{
    return kinds()[size_t(kind)];
}

// The output pointer may be null when just the yes or no matters. Without a match, *kind is left
// as it was.
bool kindOfType(const QString &treeType, ModuleKind *kind)
{
    for (const ModuleKindInfo &k : kinds()) {
        if (k.treeType == treeType) {
            if (kind)
                *kind = k.kind;
            return true;
        }
    }
    return false;
}

QList<ModuleEntry> findModules(const QJsonObject &tree, const QString &treeType)
{
    QList<ModuleEntry> result;
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        if (Json::text(entry.value(u"type"_s)) == treeType)
            result.append(entry);
    }
    return result;
}

QList<ModuleEntry> unmetPrerequisites(const QJsonObject &tree, const QString &pickedId,
                                      const std::function<QString(const QString &)> &chosenIdOfType)
{
    QList<ModuleEntry> result;
    // Ids are compared as integers, so a picked text can match an id the tree stores as a number.
    const qint64 picked = Json::integer(QJsonValue(pickedId));
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QJsonValue next = entry.value(u"next_modules"_s);
        // An entry without a next_modules array leads nowhere and cannot be a prerequisite.
        if (!next.isArray())
            continue;
        const QJsonArray nextModules = next.toArray();
        for (const QJsonValue &id : nextModules) {
            if (Json::integer(id) != picked)
                continue;
            // An absent or non-numeric chosen id counts as 0.
            const QString current = chosenIdOfType(Json::text(entry.value(u"type"_s)));
            // Say module 30 is picked and gun 20 lists 30 in next_modules. With gun 10 chosen, 20
            // differs from 10 and entry 20 is reported; with gun 20 chosen, nothing is added.
            if (Json::integer(entry.value(u"module_id"_s)) != Json::integer(QJsonValue(current)))
                result.append(entry);
        }
    }
    return result;
}

QString pleaseSelectFirst(const ModuleEntry &prerequisite,
                          const std::function<QString(const QString &)> &tr)
{
    QString kindWord = Json::text(prerequisite.value(u"type"_s));
    kindWord.remove(u"vehicle"_s);
    // The four-argument arg() replaces its markers in one pass, so a percent sign with a digit in
    // a module name is not taken for a marker.
    return u"%1 %2 %3 %4"_s.arg(tr(u"Please select"_s), tr(kindWord),
                                Json::text(prerequisite.value(u"name"_s)), tr(u"first."_s));
}

ModuleEntry defaultEntry(const QList<ModuleEntry> &list)
{
    ModuleEntry chosen;
    // The loop runs to the end on purpose of the rule that a later marked entry replaces an
    // earlier one.
    for (const ModuleEntry &entry : list) {
        if (Json::text(entry.value(u"is_default"_s)) == u"1"_s)
            chosen = entry;
    }
    return chosen;
}

} // namespace ModuleTree
