#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QString>

class Localizer;

// The account's statistics and medals as the list shows them: sections of
// key/value rows.
namespace PlayerStats {

struct Row
{
    QString key;   // the member's key as the API gives it ("created_at", "warrior")
    QString label; // customString(key): what the row shows
    QJsonValue value;
};

struct Section
{
    QString key; // the member's key; its title is customString(key)
    QList<Row> rows;
};

using SectionMap = QList<Section>;

// statsData of an account information record: its `statistics` without `all`,
// plus `main` = `all` with created_at, logout_at, trees_cut, global_rating and
// clan_id added. A record that is not an object, or has no statistics, gives
// {"main": {…}} with whatever of those members it has.
QJsonObject reshape(const QJsonValue &account);

// One section per member of `source` whose value is an object with a counter
// that is not null, "main" first, the others in key order; one row per non-null
// counter with a non-empty label (a later counter with the same label replaces
// the earlier one), battles and wins first, the others in key order.
SectionMap prepareDataSourceForDisplay(const QJsonObject &source, const Localizer &localizer);

// The medals: one section per member of the achievement record whose value is
// an object, one row per counter.
SectionMap medals(const QJsonValue &achievements, const Localizer &localizer);

// The same sections, each keeping the rows whose label (byLabel) or key,
// upper-cased, contains `text` upper-cased. Sections may end up empty.
SectionMap filter(const SectionMap &map, const QString &text, bool byLabel);

// A counter in `locale`: integers as they are, also beyond 64 bits (JSON
// integers that decoded as doubles), other numbers cut to their integer part.
QString counterText(const QJsonValue &value, const QLocale &locale = QLocale());

} // namespace PlayerStats
