#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// A player's vehicles grouped by nation, class or tier (looked up in the
// catalogue), and the best vehicles by win rate.
namespace PlayerBreakdown {

enum class By { Nation, Class, Tier };

struct Group
{
    QString key;   // nation code, class type or tier number; empty: not in the catalogue
    QString title; // the literal for localizedText ("U.S.S.R.", "Heavy Tank", "VIII")
    qint64 vehicles = 0;
    qint64 battles = 0;
    qint64 wins = 0;
    // wins ÷ battles × 100; 0 without battles.
    double winRate() const { return battles > 0 ? double(wins) / double(battles) * 100.0 : 0.0; }
};

// Catalogue entries by tank id (decimal text) from a document whose members
// are vehicle records (the stored catalogue, or a vehicle-list answer's `data`).
QHash<QString, QJsonObject> catalogueIndex(const QJsonValue &vehicles);

// The ids of `records` (vehicle records of the account, with `tank_id` and
// `statistics`) missing from the catalogue.
QStringList missingIds(const QJsonArray &records, const QHash<QString, QJsonObject> &catalogue);

// One group per value found, in the vocabulary's order (nations as the filter
// lists them, classes light to artillery, tiers from I up); vehicles missing
// from the catalogue or with an unknown value go last, in one group with an
// empty key. Groups without vehicles are left out.
QList<Group> groups(const QJsonArray &records, const QHash<QString, QJsonObject> &catalogue, By by);

// "I" … "X"; other numbers as digits.
QString tierTitle(int tier);

} // namespace PlayerBreakdown
