#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace demo {

class CommunityWorld;
class VehicleWorld;

// Fixed accounts for the cases a player profile must cope with, found by a
// search beginning with "case" (any case):
//   CaseEqualRatios   vehicles at one ratio with 10, 20 and 15 battles, one with 0
//   CaseFewBattles    no vehicle above 5 battles
//   CaseNullStats     `statistics` is JSON null
//   (null nickname)   a record whose nickname is JSON null, vehicles with 0 battles
// Their identifiers lie below the generated accounts' (400000001 and up).
namespace playercases {

// The list records matching `search` (empty unless it begins with "case").
QJsonArray search(const QString &search);
// True for a case account's identifier.
bool owns(qint64 accountId);
// The information of a generated account, whose `statistics` → `all` counts
// the battles and wins of the case's vehicles.
QJsonObject info(qint64 accountId, const CommunityWorld &community, const VehicleWorld &vehicles);
QJsonArray tanks(qint64 accountId, const VehicleWorld &vehicles);
QJsonObject achievements(qint64 accountId, const CommunityWorld &community);

} // namespace playercases
} // namespace demo
