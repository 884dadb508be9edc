#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A vehicle's record as the catalogue hands it to the profile screen and as
// the per-vehicle cache file keeps it: the decoded JSON object
//   { "Core": <catalogue entry>, "VehicleProfile": <profile object>, "Wiki": [<note items>] }
// ("Wiki" only once a notes load found notes). An empty object stands for "no
// record" (the second column of a single-vehicle profile).
using UnitRecord = QJsonObject;

// One entry of a vehicle's module tree (`Core` → `modules_tree`): module_id,
// name, type, is_default, next_modules, price_xp, price_credit.
using ModuleEntry = QJsonObject;

namespace Unit {

inline const QString Core = QStringLiteral("Core");
inline const QString VehicleProfile = QStringLiteral("VehicleProfile");
inline const QString Wiki = QStringLiteral("Wiki");

// A record from the vehicle's catalogue entry and its profile object.
UnitRecord make(const QJsonObject &core, const QJsonValue &profile);

// The profile object of a profile answer without modules (the catalogue's first
// load): the value of the first member of the document's `data`. Undefined when
// `data` is missing, not an object or empty; Null when that member is null.
QJsonValue firstProfileOfAnswer(const QJsonValue &document);
// The profile of one vehicle in an answer: `data` → <tank id text>. Undefined when
// missing; Null when null.
QJsonValue profileOfAnswer(const QJsonValue &document, const QString &tankId);

// True for a record that holds a `Core` object.
bool isPresent(const UnitRecord &record);
QJsonObject core(const UnitRecord &record);
QJsonValue profile(const UnitRecord &record);
QJsonArray wiki(const UnitRecord &record);
// Decimal text of `Core` → `tank_id` ("" without one).
QString tankId(const UnitRecord &record);
// `Core` → `short_name` as text ("" when missing or null).
QString shortName(const UnitRecord &record);
// `Core` → `modules_tree` (empty without one).
QJsonObject modulesTree(const UnitRecord &record);

} // namespace Unit
