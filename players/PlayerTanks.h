#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class Localizer;

// The player's vehicles: records with win ratios, the join with the content
// server's names and pictures, and the most efficient vehicle.
namespace PlayerTanks {

// wins ÷ battles × 100 in single precision, "%.02f"; 0 battles (or fewer)
// read "0.00", never NaN or infinity.
QString ratioText(const QJsonValue &statistics);

// Vehicle records {statistics, mark_of_mastery, tank_id, ratio} of the vehicle
// answer (an array; anything else gives none), best ratio first; equal ratios
// keep the answer's order.
QJsonArray vehicleRecords(const QJsonValue &vehicleAnswer);

// The tank_id of every record, in decimal, in order.
QStringList tankIds(const QJsonArray &records);

// Vehicle entries {body, name, icon}: for every record, in order, one entry per
// element of `namesData` whose id has the record's tank_id as integer value
// ("59393" matches 59393). Records without a name are left out.
QJsonArray joinNames(const QJsonArray &records, const QJsonValue &namesData);

// The index of the most efficient entry: among entries with more than 5
// battles, the highest ratio; on a tie, more battles; still tied, the earlier
// one. -1 when no entry has more than 5 battles.
int mostEfficient(const QJsonArray &entries);
// The entries in that order: the indexes of those with more than 5 battles,
// most efficient first, at most `count`.
QList<int> byEfficiency(const QJsonArray &entries, int count);

// Win ratio colour: hue ratio ÷ 100 × 0.5 (0 % red, 50 % yellow-green, 100 %
// cyan), the ratio clamped to 0…100.
QColor colorForRow(double ratio);

// What tapping a vehicle entry says: the title sums the entry up ("This tank
// <name> Win: <ratio> %   Battles: <n>"), the message names the most
// efficient of `entries`, says the entry is it, or that there is none.
struct Verdict
{
    QString title;
    QString message;
};
Verdict verdict(const QJsonObject &entry, const QJsonArray &entries, const Localizer &localizer);

} // namespace PlayerTanks
