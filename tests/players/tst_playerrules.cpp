// The rules behind the profile's lists: win ratios, their order, the most
// efficient vehicle, the join with the content server's names, and the
// reshaping and filtering of statistics into sections.
#include "PlayerStats.h"
#include "PlayerTanks.h"

#include "TestServices.h"
#include "json/Json.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Battles and wins are JSON values rather than ints, so that a test can also pass null in their
// place.
QJsonObject vehicle(qint64 id, const QJsonValue &battles, const QJsonValue &wins, int mastery = 0)
{
    return {{u"tank_id"_s, id},
            {u"mark_of_mastery"_s, mastery},
            {u"statistics"_s, QJsonObject{{u"battles"_s, battles}, {u"wins"_s, wins}}}};
}

// Gives every record a name, "T-" and its id, so the join drops none and keeps their order. For
// tests that need joined entries but do not care about the names.
QJsonArray entriesOf(const QJsonArray &records)
{
    QJsonArray names;
    for (const QJsonValue &r : records)
        names.append(QJsonObject{{u"id"_s, Json::text(r[u"tank_id"_s])},
                                 {u"name"_s, QString(u"T-"_s + Json::text(r[u"tank_id"_s]))}});
    return PlayerTanks::joinNames(records, names);
}

// The labels in the order of the rows, so that comparing the lists checks both content and order.
QStringList labels(const PlayerStats::Section &section)
{
    QStringList out;
    for (const PlayerStats::Row &row : section.rows)
        out.append(row.label);
    return out;
}

} // namespace

class TstPlayerRules : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data()
    {
        QTest::addColumn<QJsonValue>("battles");
        QTest::addColumn<QJsonValue>("wins");
        QTest::addColumn<QString>("text");
        // 3 / 7 is 42.857 %, rounded to two decimals.
        QTest::newRow("3 of 7") << QJsonValue(7) << QJsonValue(3) << u"42.86"_s;
        QTest::newRow("all won") << QJsonValue(4) << QJsonValue(4) << u"100.00"_s;
        // Zero battles must not reach the division. The text is a plain 0.00, and negative battles
        // are treated in the same way.
        QTest::newRow("0 battles") << QJsonValue(0) << QJsonValue(0) << u"0.00"_s;
        QTest::newRow("negative battles") << QJsonValue(-3) << QJsonValue(1) << u"0.00"_s;
        QTest::newRow("missing counters") << QJsonValue() << QJsonValue() << u"0.00"_s;
        // Counters that contradict each other are not capped: 3 wins in 2 battles read 150.00.
        QTest::newRow("wins above battles") << QJsonValue(2) << QJsonValue(3) << u"150.00"_s;
    }
    void ratio()
    {
        QFETCH(QJsonValue, battles);
        QFETCH(QJsonValue, wins);
        QFETCH(QString, text);
        QJsonObject statistics;
        if (!battles.isUndefined())
            statistics = {{u"battles"_s, battles}, {u"wins"_s, wins}};
        QCOMPARE(PlayerTanks::ratioText(statistics), text);
    }

    void recordsSortedByRatioKeepingTies()
    {
        // The ratios are 9.5, 55, 100, 55 and 0. Vehicles 2 and 4 tie at 55 with different battle
        // counts and must keep the order of the answer, so the sort has to be stable and must not
        // look at the battles.
        const QJsonArray answer{vehicle(1, 200, 19), vehicle(2, 20, 11), vehicle(3, 10, 10),
                                vehicle(4, 40, 22), vehicle(5, 0, 0)};
        const QJsonArray records = PlayerTanks::vehicleRecords(answer);
        QStringList order, ratios;
        for (const QJsonValue &r : records) {
            order.append(Json::text(r[u"tank_id"_s]));
            ratios.append(r[u"ratio"_s].toString());
        }
        QCOMPARE(order, (QStringList{u"3"_s, u"2"_s, u"4"_s, u"1"_s, u"5"_s}));
        // The ratio is stored as text but ordered as a number. Sorted as text, "9.50" would come
        // before "55.00" and "100.00" would drop towards the end.
        QCOMPARE(ratios, (QStringList{u"100.00"_s, u"55.00"_s, u"55.00"_s, u"9.50"_s, u"0.00"_s}));
        QCOMPARE(records.at(0)[u"mark_of_mastery"_s].toInt(), 0);
        // A null answer gives an empty list, so callers need no check of their own.
        QVERIFY(PlayerTanks::vehicleRecords(QJsonValue::Null).isEmpty());
    }

    void mostEfficient_data()
    {
        QTest::addColumn<QJsonArray>("answer");
        QTest::addColumn<int>("best"); // tank_id, 0 for none
        // All three stand at 60 %, so the number of battles decides and vehicle 2 wins with 20.
        QTest::newRow("equal ratios 10, 20, 15 battles")
            << QJsonArray{vehicle(1, 10, 6), vehicle(2, 20, 12), vehicle(3, 15, 9)} << 2;
        // When the battles are equal as well, the first entry stays: a later one must be strictly
        // better to replace it.
        QTest::newRow("equal ratio and battles: the earlier")
            << QJsonArray{vehicle(1, 20, 12), vehicle(2, 20, 12)} << 1;
        // The limit is more than 5 battles. A vehicle with 5 wins in 5 is passed over for one with
        // 15 in 30.
        QTest::newRow("the best ratio with 5 battles never counts")
            << QJsonArray{vehicle(1, 5, 5), vehicle(2, 30, 15)} << 2;
        // Battle counts of 5, 1 and 0 all miss the limit, so there is no best vehicle at all.
        QTest::newRow("none above 5 battles")
            << QJsonArray{vehicle(1, 5, 5), vehicle(2, 1, 0), vehicle(3, 0, 0)} << 0;
        QTest::newRow("empty") << QJsonArray{} << 0;
    }
    void mostEfficient()
    {
        QFETCH(QJsonArray, answer);
        QFETCH(int, best);
        // vehicleRecords sorts before the join, so the index found below counts in the sorted
        // entries and not in the answer. The check therefore reads the tank_id from the entry's
        // body.
        const QJsonArray entries = entriesOf(PlayerTanks::vehicleRecords(answer));
        const int index = PlayerTanks::mostEfficient(entries);
        // The table writes 0 for no vehicle, while mostEfficient returns -1. Callers have to test
        // for that before they use the index.
        if (best == 0) {
            QCOMPARE(index, -1);
            return;
        }
        QVERIFY(index >= 0);
        QCOMPARE(Json::integer(entries.at(index)[u"body"_s][u"tank_id"_s]), best);
    }

    void joinMatchesIdsByIntegerValue()
    {
        const QJsonArray records{vehicle(59393, 10, 5), vehicle(7, 10, 4), vehicle(8, 10, 3)};
        // The ids come as text, as an integer, as a floating-point number and as null. The first
        // three match by their integer value; the null one must not match anything.
        const QJsonArray names{
            QJsonObject{{u"id"_s, u"59393"_s}, {u"name"_s, u"Alpha"_s}, {u"icon"_s, u"http://x/a.png"_s}},
            QJsonObject{{u"id"_s, 8}, {u"name"_s, u"Eight"_s}},
            QJsonObject{{u"id"_s, 8.0}, {u"name"_s, u"Eight again"_s}},
            QJsonObject{{u"id"_s, QJsonValue::Null}, {u"name"_s, u"Nobody"_s}},
        };
        const QJsonArray entries = PlayerTanks::joinNames(records, names);
        QStringList joined;
        for (const QJsonValue &e : entries)
            joined.append(e[u"name"_s].toString());
        // 7 has no name and is left out; 8 matches twice.
        QCOMPARE(joined, (QStringList{u"Alpha"_s, u"Eight"_s, u"Eight again"_s}));
        // An entry keeps the whole record unchanged under "body", and the name and icon sit beside
        // it.
        QCOMPARE(entries.at(0)[u"body"_s].toObject(), records.at(0).toObject());
        QCOMPARE(entries.at(0)[u"icon"_s].toString(), u"http://x/a.png"_s);
        // Without a list of names nothing can be joined, so the result is empty instead of a list
        // of unnamed vehicles.
        QVERIFY(PlayerTanks::joinNames(records, QJsonValue()).isEmpty());
    }

    // The hue grows evenly from 0 to 0.5 as the ratio goes from 0 to 100, so 50 gives 0.25. Beyond
    // either end it stops; without the clamp, 150 would run on to 0.75.
    void ratioColour_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("hue");
        QTest::newRow("0 % red") << 0.0 << 0.0;
        QTest::newRow("50 % yellow-green") << 50.0 << 0.25;
        QTest::newRow("100 % cyan") << 100.0 << 0.5;
        QTest::newRow("above 100 clamped") << 150.0 << 0.5;
        QTest::newRow("below 0 clamped") << -20.0 << 0.0;
    }
    void ratioColour()
    {
        QFETCH(double, ratio);
        QFETCH(double, hue);
        const QColor c = PlayerTanks::colorForRow(ratio);
        // QColor reports a hue of -1 for a colour without one, which qMax turns into 0. The
        // tolerance is there because QColor stores its components as rounded integers.
        QVERIFY(qAbs(qMax(0.0, c.hsvHueF()) - hue) < 0.01);
        QCOMPARE(c.hsvSaturationF(), 1.0f);
        QCOMPARE(c.valueF(), 1.0f);
    }

    void reshapeBuildsMainFromAllAndTheExtras()
    {
        const QJsonObject account{
            {u"created_at"_s, 1422748800},
            {u"logout_at"_s, 0},
            {u"global_rating"_s, 5000},
            {u"clan_id"_s, QJsonValue::Null},
            {u"statistics"_s,
             QJsonObject{{u"all"_s, QJsonObject{{u"battles"_s, 10}, {u"wins"_s, 6}}},
                         {u"trees_cut"_s, 42},
                         {u"company"_s, QJsonObject{{u"battles"_s, QJsonValue::Null}, {u"wins"_s, 1}}},
                         {u"team"_s, QJsonObject{{u"avg_xp"_s, 3}, {u"battles"_s, 2}, {u"wins"_s, QJsonValue::Null}}}}},
        };
        const QJsonObject stats = PlayerStats::reshape(account);
        QVERIFY(!stats.contains(u"all"_s));
        const QJsonObject main = stats[u"main"_s].toObject();
        QCOMPARE(main[u"battles"_s].toInt(), 10);
        QCOMPARE(main[u"trees_cut"_s].toInt(), 42);
        QCOMPARE(main[u"created_at"_s].toInt(), 1422748800);
        QVERIFY(main[u"clan_id"_s].isNull());
        QVERIFY(main.contains(u"global_rating"_s));

        TestServices ts;
        const PlayerStats::SectionMap sections =
            PlayerStats::prepareDataSourceForDisplay(stats, ts.localizer);
        QStringList keys;
        for (const PlayerStats::Section &s : sections)
            keys.append(s.key);
        // company has a counter: kept, though its first one is null; trees_cut is no section.
        QCOMPARE(keys, (QStringList{u"main"_s, u"company"_s, u"team"_s}));
        QVERIFY(labels(sections.at(0)).contains(u"Trees Cut"_s));
        QVERIFY(!labels(sections.at(0)).contains(u"Clan Id"_s)); // null counter dropped
        QCOMPARE(labels(sections.at(1)), QStringList{u"Wins"_s});
        QCOMPARE(labels(sections.at(2)), (QStringList{u"Battles"_s, u"Avg Xp"_s}));
    }

    void sectionsAndRowsInShowingOrder_data()
    {
        QTest::addColumn<QJsonObject>("source");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("firstLabels");
        const QJsonObject company{{u"avg_damage_assisted"_s, QJsonValue::Null}, {u"battles"_s, 1863},
                                  {u"damage_dealt"_s, 900000}, {u"wins"_s, 1000}};
        const QJsonObject main{{u"avg_xp"_s, 500}, {u"battles"_s, 3000}, {u"frags"_s, 2000}, {u"wins"_s, 1600}};
        const QJsonObject nothing{{u"avg_xp"_s, QJsonValue::Null}, {u"battles"_s, QJsonValue::Null}};
        QTest::newRow("first counter null") << QJsonObject{{u"company"_s, company}} << QStringList{u"company"_s}
                                            << QStringList{u"Battles"_s, u"Wins"_s, u"Damage Dealt"_s};
        QTest::newRow("every counter null") << QJsonObject{{u"company"_s, nothing}, {u"main"_s, main}}
                                            << QStringList{u"main"_s}
                                            << QStringList{u"Battles"_s, u"Wins"_s, u"Avg Xp"_s, u"Frags"_s};
        QTest::newRow("main first under all")
            << QJsonObject{{u"clan"_s, company}, {u"company"_s, company}, {u"main"_s, main}}
            << QStringList{u"main"_s, u"clan"_s, u"company"_s}
            << QStringList{u"Battles"_s, u"Wins"_s, u"Avg Xp"_s, u"Frags"_s};
        QTest::newRow("no counters") << QJsonObject{{u"team"_s, QJsonObject()}} << QStringList() << QStringList();
    }

    // A section with any counter shows; its battles and wins lead its rows.
    void sectionsAndRowsInShowingOrder()
    {
        QFETCH(QJsonObject, source);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, firstLabels);
        TestServices ts;
        const auto sections = PlayerStats::prepareDataSourceForDisplay(source, ts.localizer);
        QStringList shown;
        for (const PlayerStats::Section &s : sections)
            shown.append(s.key);
        QCOMPARE(shown, keys);
        if (!sections.isEmpty())
            QCOMPARE(labels(sections.first()), firstLabels);
    }

    void oddAccountsGiveEmptyStatistics_data()
    {
        QTest::addColumn<QJsonValue>("account");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("missing") << QJsonValue();
        QTest::newRow("text") << QJsonValue(u"oops"_s);
        QTest::newRow("null statistics") << QJsonValue(QJsonObject{{u"statistics"_s, QJsonValue::Null}});
    }
    void oddAccountsGiveEmptyStatistics()
    {
        QFETCH(QJsonValue, account);
        TestServices ts;
        // Passes each odd account through both steps, as reshape's result feeds the second one.
        // Neither may fail on it, and an account without usable statistics ends with no sections
        // at all.
        const PlayerStats::SectionMap sections =
            PlayerStats::prepareDataSourceForDisplay(PlayerStats::reshape(account), ts.localizer);
        QVERIFY(sections.isEmpty());
    }

    void filterKeepsSectionsAndMatchesUpperCase()
    {
        TestServices ts;
        const QJsonObject source{
            {u"main"_s, QJsonObject{{u"battles"_s, 1}, {u"wins"_s, 2}, {u"max_wins"_s, 3}}},
            {u"team"_s, QJsonObject{{u"battles"_s, 1}}}};
        const auto map = PlayerStats::prepareDataSourceForDisplay(source, ts.localizer);
        const auto filtered = PlayerStats::filter(map, u"win"_s, true);
        QCOMPARE(filtered.size(), 2);
        QCOMPARE(labels(filtered.at(0)), (QStringList{u"Wins"_s, u"Max Wins"_s}));
        QVERIFY(filtered.at(1).rows.isEmpty());
        // By key: the medals' API keys, not the shown labels.
        const auto medals = PlayerStats::medals(
            QJsonObject{{u"achievements"_s, QJsonObject{{u"mainGun"_s, 3}, {u"warrior"_s, 1}}},
                        {u"odd"_s, 5}},
            ts.localizer);
        QCOMPARE(medals.size(), 1);
        QCOMPARE(PlayerStats::filter(medals, u"maing"_s, false).at(0).rows.size(), 1);
        QCOMPARE(PlayerStats::filter(medals, u"main g"_s, false).at(0).rows.size(), 0);
    }
};

// Runs with a QCoreApplication only, so no display is needed. A test that needs a GUI application
// would have to switch to QTEST_MAIN.
QTEST_GUILESS_MAIN(TstPlayerRules)
#include "tst_playerrules.moc"
