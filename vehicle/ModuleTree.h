#pragma once

#include "UnitRecord.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

// The five module kinds of a vehicle and what belongs to each.
enum class ModuleKind { Gun = 0, Turret = 1, Engine = 2, Chassis = 3, Radio = 4 };
inline constexpr int ModuleKindCount = 5;

struct ModuleKindInfo
{
    ModuleKind kind;
    QString treeType;      // `type` in the module tree: "vehicleGun", ...
    QString requestParam;  // "gun_id", ...
    QString profileMember; // `gun`, `turret`, `engine`, `suspension`, `radio`
    QString itemImage;     // image of every item of the kind's drop-down list
    QString buttonName;    // "gun" → gun1_btnSender / gun2_btnSender
};

namespace ModuleTree {

const std::array<ModuleKindInfo, ModuleKindCount> &kinds();
const ModuleKindInfo &info(ModuleKind kind);
// The kind of a tree `type` text; false for any other text.
bool kindOfType(const QString &treeType, ModuleKind *kind);

// findModules: the tree's entries of one kind, in tree order (the order the
// decoded object enumerates its values).
QList<ModuleEntry> findModules(const QJsonObject &tree, const QString &treeType);

// The entries that lead to `pickedId` (their `next_modules` hold it) but are not
// the chosen module of their kind; `chosenIdOfType` gives a column's chosen id of
// a tree type ("" or a null text when none). Tree order.
QList<ModuleEntry> unmetPrerequisites(const QJsonObject &tree, const QString &pickedId,
                                      const std::function<QString(const QString &)> &chosenIdOfType);

// The warning for an unmet prerequisite: "Please select", the entry's kind word
// (its `type` without "vehicle": Gun, Turret, ...), its name and "first.", each
// fixed word through `tr`, joined by single blanks.
QString pleaseSelectFirst(const ModuleEntry &prerequisite,
                          const std::function<QString(const QString &)> &tr);

// The default entry of a list: the last one whose `is_default` text is "1".
// Empty when none is marked.
ModuleEntry defaultEntry(const QList<ModuleEntry> &list);

} // namespace ModuleTree
