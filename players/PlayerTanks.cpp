/*
 * Computes win ratios for vehicle records, attaches names and pictures to them, and ranks them.
 * vehicleRecords() writes each ratio as text into its record, and byEfficiency() later reads that
 * text back, so both work with the same two decimals. joinNames() wraps each record as `body`, the
 * shape the ranking functions expect; they do not take bare records.
 */
#include "PlayerTanks.h"

#include "json/Json.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PlayerTanks {

QString ratioText(const QJsonValue &statistics)
{
    const qint64 battles = Json::integer(Json::at(statistics, u"battles"_s));
    const qint64 wins = Json::integer(Json::at(statistics, u"wins"_s));
    if (battles <= 0)
        return u"0.00"_s;
    // For 2 wins in 3 battles this gives 66.67. The cast comes before the division because
    // integers would give 0.
    const float ratio = float(wins) / float(battles) * 100.0f;
    return QString::asprintf("%.02f", double(ratio));
}

QJsonArray vehicleRecords(const QJsonValue &vehicleAnswer)
{
    QList<std::pair<double, QJsonObject>> records;
    for (const QJsonValue &e : vehicleAnswer.toArray()) {
        const QJsonObject element = e.toObject();
        const QString ratio = ratioText(element.value(u"statistics"_s));
        // The sort key is the rounded text, not the exact quotient: 1 win in 3 and 3333 in 10000
        // both read 33.33 and count as equal.
        records.append({ratio.toDouble(),
                        QJsonObject{{u"statistics"_s, element.value(u"statistics"_s)},
                                    {u"mark_of_mastery"_s, element.value(u"mark_of_mastery"_s)},
                                    {u"tank_id"_s, element.value(u"tank_id"_s)},
                                    {u"ratio"_s, ratio}}});
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QJsonArray sorted;
    for (const auto &r : records)
        sorted.append(r.second);
    return sorted;
}

QStringList tankIds(const QJsonArray &records)
{
    QStringList ids;
    for (const QJsonValue &r : records)
        ids.append(QString::number(Json::integer(r.toObject().value(u"tank_id"_s))));
    return ids;
}

QJsonArray joinNames(const QJsonArray &records, const QJsonValue &namesData)
{
    const QJsonArray names = namesData.toArray();
    QJsonArray entries;
    for (const QJsonValue &r : records) {
        const QJsonValue tankId = r.toObject().value(u"tank_id"_s);
        // Skipped before conversion, so a record without an id cannot match a name through a
        // converted number.
        if (!Json::isPresent(tankId))
            continue;
        const qint64 id = Json::integer(tankId);
        // The scan goes on after a match, so two names with the same id give two entries for one
        // record.
        for (const QJsonValue &d : names) {
            const QJsonValue nameId = d.toObject().value(u"id"_s);
            if (!Json::isPresent(nameId) || Json::integer(nameId) != id)
                continue;
            entries.append(QJsonObject{{u"body"_s, r},
                                       {u"name"_s, d.toObject().value(u"name"_s)},
                                       {u"icon"_s, d.toObject().value(u"icon"_s)}});
        }
    }
    return entries;
}

int mostEfficient(const QJsonArray &entries)
{
    // An empty ranking has no element 0, and value() then returns the -1.
    return byEfficiency(entries, 1).value(0, -1);
}

QList<int> byEfficiency(const QJsonArray &entries, int count)
{
    struct Candidate { int index; double ratio; qint64 battles; };
    QList<Candidate> candidates;
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonValue body = entries.at(i).toObject().value(u"body"_s);
        const qint64 battles = Json::integer(Json::at(body, u"statistics"_s, u"battles"_s));
        // Five battles are too few and six are enough, so 5 wins in 5 battles cannot lead the
        // ranking. The index stored is the position in `entries`, which the sort would otherwise
        // lose.
        if (battles > 5)
            candidates.append({i, Json::text(Json::at(body, u"ratio"_s)).toDouble(), battles});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.ratio != b.ratio)
            return a.ratio > b.ratio;
        return a.battles > b.battles;
    });
    QList<int> indexes;
    for (const Candidate &c : candidates) {
        // Checked before appending, so a count of zero or less gives an empty list.
        if (indexes.size() >= count)
            break;
        indexes.append(c.index);
    }
    return indexes;
}

QColor colorForRow(double ratio)
{
    // A ratio of 150 is treated as 100 and gives hue 0.5; 50 gives 0.25.
    const float clamped = std::clamp(float(ratio), 0.0f, 100.0f);
    return QColor::fromHsvF(clamped / 100.0f * 0.5f, 1.0f, 1.0f, 1.0f);
}

} // namespace PlayerTanks
