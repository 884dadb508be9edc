// A player's history and breakdowns: the counters of an answer, the "since
// last time" arithmetic, the chart's dates, the groups by nation, class and
// tier, and the profile's snapshots and offline opening against faked answers.
#include "PlayerBreakdown.h"
#include "PlayerBreakdownScreen.h"
#include "PlayerHistory.h"
#include "PlayerHistoryScreen.h"
#include "PlayerTanks.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "StoreWait.h"
#include "TestServices.h"
#include "cache/DataCache.h"
#include "services/Localizer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;
using Counters = LocalStore::Counters;

namespace {

// The same account id in two shapes: a number for the screen's accountID property and the store,
// and text for the key under "data" in an answer and for a favourite's key. Change both together.
constexpr qint64 Account = 500000001;
const QString Key = u"500000001"_s;

// Wraps a record as the account endpoints answer: status "ok", and "data" as an object keyed by
// the account id, not a list. The info, tanks and achievements answers of Profile all go through
// it.
QJsonObject envelope(const QJsonValue &record)
{
    return {{u"status"_s, u"ok"_s}, {u"data"_s, QJsonObject{{Key, record}}}};
}

// Builds an account record from four counters and derives the other two by integer division, so 10
// battles give 5 frags and 3 survived battles. The clan is null, as for a player without one.
QJsonObject info(qint64 battles, qint64 wins, qint64 damage, qint64 xp)
{
    return QJsonObject{
        {u"created_at"_s, 1422748800},
        {u"clan_id"_s, QJsonValue::Null},
        {u"statistics"_s,
         QJsonObject{{u"all"_s, QJsonObject{{u"battles"_s, battles}, {u"wins"_s, wins},
                                             {u"damage_dealt"_s, damage}, {u"xp"_s, xp},
                                             {u"frags"_s, battles / 2},
                                             {u"survived_battles"_s, battles / 3}}}}},
    };
}

QJsonObject vehicle(qint64 id, int battles, int wins)
{
    return {{u"tank_id"_s, id}, {u"mark_of_mastery"_s, 0},
            {u"statistics"_s, QJsonObject{{u"battles"_s, battles}, {u"wins"_s, wins}}}};
}

// Four vehicles: two Soviet heavies of tier 8 and 10, a German medium of
// tier 8, and one the catalogue does not know.
QJsonArray tanks()
{
    // Win rates are 60, 40, 90 and 100 %. The sums expected by the breakdown tests come from these
    // numbers, so changing one battle count or win count moves several expected rows.
    return {vehicle(1, 100, 60), vehicle(2, 50, 20), vehicle(3, 10, 9), vehicle(99, 4, 4)};
}

// Catalogue keyed by the id as text, with each entry repeating the id as a number. Vehicle 99 is
// absent, and the "Unknown" group, missingIds and the breakdown screen's single request all rest
// on that gap.
QJsonObject catalogue()
{
    auto entry = [](qint64 id, const QString &nation, const QString &type, int tier) {
        return QJsonObject{{u"tank_id"_s, id}, {u"nation"_s, nation}, {u"type"_s, type},
                           {u"tier"_s, tier}, {u"name"_s, u"V%1"_s.arg(id)}};
    };
    return {{u"1"_s, entry(1, u"ussr"_s, u"heavyTank"_s, 8)},
            {u"2"_s, entry(2, u"ussr"_s, u"heavyTank"_s, 10)},
            {u"3"_s, entry(3, u"germany"_s, u"mediumTank"_s, 8)}};
}

// Names for all four vehicles, 99 included, so a join drops none of them. The ids are text here
// while the vehicle records carry numbers, and "data" is a list rather than an object keyed by id.
QJsonObject names()
{
    QJsonArray data;
    for (int id : {1, 2, 3, 99})
        data.append(QJsonObject{{u"id"_s, QString::number(id)}, {u"name"_s, u"Tank %1"_s.arg(id)}});
    return {{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

struct Profile
{
    TestServices &ts;
    PlayerProfileScreen *page = nullptr;

    explicit Profile(TestServices &services) : ts(services)
    {
        Screen *screen = ts.factory.create(u"PlayerProfileScreen"_s, ts.services);
        screen->setProperty("client", ts.config.value(Config::apiHostKey(u"EU"_s)));
        screen->setProperty("AppID", ts.config.apiKey(u"EU"_s));
        screen->setProperty("accountID", Account);
        screen->setProperty("shownName", u"Ace"_s);
        page = qobject_cast<PlayerProfileScreen *>(screen);
        ts.navigator.setRoot(3, screen);
        ts.navigator.setCurrentTab(3);
        page->setUpOnce();
    }
    void answer(const QJsonObject &account)
    {
        QVERIFY(ts.http.respondTo(u"/account/info/"_s, envelope(account)));
        QVERIFY(ts.http.respondTo(u"/account/tanks/"_s, envelope(tanks())));
        QVERIFY(ts.http.respondTo(u"/account/achievements/"_s,
                                  envelope(QJsonObject{{u"achievements"_s, QJsonObject{{u"warrior"_s, 2}}}})));
    }
};

} // namespace

class TstPlayerHistory : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Expected texts such as "1,250 damage" and "75.00 %" need
    // English separators, whatever the machine's own locale is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void countersOfAnAnswer()
    {
        // The order inside Counters is battles, wins, damage, frags, experience, survived. It
        // differs from the arguments of info(), where experience comes fourth: here 4000 is fifth,
        // after the derived 5 frags.
        QCOMPARE(PlayerHistory::counters(info(10, 6, 9000, 4000)),
                 (Counters{10, 6, 9000, 5, 4000, 3}));
        // No statistics, a null one, or no battle count: nothing to store.
        QVERIFY(!PlayerHistory::counters(QJsonObject{{u"statistics"_s, QJsonValue::Null}}));
        // The whole record may be null too, not just its statistics. The result is then empty
        // rather than a set of zeros, which would look like a real account with no battles.
        QVERIFY(!PlayerHistory::counters(QJsonValue::Null));
        QVERIFY(!PlayerHistory::counters(QJsonObject{
            {u"statistics"_s, QJsonObject{{u"all"_s, QJsonObject{{u"battles"_s, QJsonValue::Null}}}}}}));
    }

    // Each row gives two sets of counters and what since() makes of the step between them. The
    // figures are averages over the new battles only, not over the whole account.
    void sinceLastTime_data()
    {
        QTest::addColumn<Counters>("before");
        QTest::addColumn<Counters>("now");
        QTest::addColumn<qint64>("battles");
        QTest::addColumn<double>("winRate");   // -1: not shown
        QTest::addColumn<double>("damage");    // -1: not shown
        QTest::addColumn<double>("xp");        // -1: not shown
        QTest::addColumn<bool>("reset");
        // The earlier counters shared by most rows. Each row changes a few of them, so the
        // difference can be read off directly.
        const Counters base{1000, 500, 1000000, 700, 600000, 300};
        // 12 new battles with 9 wins give 75 %, 18,000 damage gives 1500 a battle, and 9,000
        // experience gives 750.
        QTest::newRow("12 battles") << base << Counters{1012, 509, 1018000, 710, 609000, 305}
                                    << qint64(12) << 75.0 << 1500.0 << 750.0 << false;
        // Without new battles there is nothing to divide by, so the three averages are absent
        // instead of zero.
        QTest::newRow("0 new battles") << base << base << qint64(0) << -1.0 << -1.0 << -1.0 << false;
        // A counter can move while the battles stand still. That is neither a new battle nor a
        // reset.
        QTest::newRow("only frags changed") << base << Counters{1000, 500, 1000000, 701, 600000, 300}
                                            << qint64(0) << -1.0 << -1.0 << -1.0 << false;
        // A real zero must stay apart from "not shown": one lost battle without damage gives 0.0
        // for both figures, and only the experience, 100 over 1 battle, is above zero.
        QTest::newRow("1 battle lost, no damage") << base << Counters{1001, 500, 1000000, 700, 600100, 300}
                                                  << qint64(1) << 0.0 << 0.0 << 100.0 << false;
        // Default Counters count as all zeros, so the whole of the later counters is new: 2 wins
        // in 3 battles is 66.67 %, with 1000 damage and 300 experience each.
        QTest::newRow("first battles of a new account") << Counters{} << Counters{3, 2, 3000, 1, 900, 1}
                                                        << qint64(3) << 200.0 / 3 << 1000.0 << 300.0 << false;
        // Battles fall from 1000 to 10. This is reported as a reset with 0 battles and no
        // averages, never as -990 battles.
        QTest::newRow("counters went down") << base << Counters{10, 5, 10000, 7, 6000, 3}
                                            << qint64(0) << -1.0 << -1.0 << -1.0 << true;
        // 5 new wins in 2 battles would be 250 %, so the win rate alone is withheld. Damage, 3000
        // over 2, and experience, 1000 over 2, still give 1500 and 500.
        QTest::newRow("more new wins than battles") << base << Counters{1002, 505, 1003000, 701, 601000, 301}
                                                    << qint64(2) << -1.0 << 1500.0 << 500.0 << false;
        // Damage falls by 1000 while the battles rise by 2. Only the damage average goes missing,
        // and reset stays false, since the battles did not go down.
        QTest::newRow("damage went down") << base << Counters{1002, 501, 999000, 701, 601000, 301}
                                          << qint64(2) << 50.0 << -1.0 << 500.0 << false;
    }
    void sinceLastTime()
    {
        QFETCH(Counters, before);
        QFETCH(Counters, now);
        QFETCH(qint64, battles);
        QFETCH(double, winRate);
        QFETCH(double, damage);
        QFETCH(double, xp);
        QFETCH(bool, reset);
        const PlayerHistory::Since s = PlayerHistory::since(before, now);
        QCOMPARE(s.battles, battles);
        QCOMPARE(s.reset, reset);
        // A negative expectation means the optional must be empty. Otherwise 1 is added to both
        // sides, because qFuzzyCompare is of no use when one value is zero, and two rows expect
        // exactly 0.0.
        const auto check = [](const std::optional<double> &got, double want) {
            if (want < 0)
                return !got.has_value();
            return got.has_value() && qFuzzyCompare(1.0 + *got, 1.0 + want);
        };
        // The message tells which of the three figures failed. QVERIFY2 alone would show just the
        // call to check().
        QVERIFY2(check(s.winRate, winRate), "win rate");
        QVERIFY2(check(s.averageDamage, damage), "average damage");
        QVERIFY2(check(s.averageXp, xp), "average experience");
    }

    void summaryTexts()
    {
        const QDateTime when(QDate::currentDate(), QTime(9, 5));
        const Localizer english;
        const QString day = QLocale(QLocale::English).toString(when.date(), u"d MMM"_s);
        QCOMPARE(PlayerHistory::summary({when.toUTC(), PlayerHistory::since({10, 5, 100, 0, 50, 0},
                                                                           {14, 8, 5100, 0, 2450, 0})}, english),
                 u"Since %1 09:05: 4 battles, 75.00 % wins, 1,250 damage, 600 XP"_s.arg(day));
        QCOMPARE(PlayerHistory::summary({when.toUTC(), PlayerHistory::since({10, 5, 100, 0, 50, 0},
                                                                           {10, 5, 100, 0, 50, 0})}, english),
                 u"No battles since %1 09:05"_s.arg(day));
        // One battle is one, in English and in Russian; Russian month names.
        QVERIFY(PlayerHistory::summary({when.toUTC(), PlayerHistory::since({10, 5, 100, 0, 50, 0},
                                                                          {11, 6, 1100, 0, 550, 0})}, english)
                    .contains(u": 1 battle, 100.00 % wins"_s));
        Localizer russian;
        QVERIFY(russian.loadLanguage(u"ru"_s));
        const QString ru = PlayerHistory::summary(
            {when.toUTC(), PlayerHistory::since({10, 5, 100, 0, 50, 0}, {11, 6, 1100, 0, 550, 0})}, russian);
        QVERIFY2(ru.contains(u"1 бой,"_s), qPrintable(ru));
        QVERIFY2(ru.contains(QLocale(u"ru"_s).toString(when.date(), u"d MMM"_s)), qPrintable(ru));
        QVERIFY(russian.untranslated().isEmpty());
    }

    void valueAxis_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("minStep");
        QTest::addColumn<double>("ceiling"); // 0: none
        QTest::addColumn<QList<double>>("ticks");
        QTest::addColumn<int>("decimals");

        // A change of a hundredth of a point: whole hundredths, with room around it.
        QTest::newRow("win rate by 0.01") << 62.55 << 62.56 << 0.01 << 100.0
                                          << QList<double>{62.54, 62.55, 62.56, 62.57} << 2;
        QTest::newRow("flat win rate") << 62.56 << 62.56 << 0.01 << 100.0
                                       << QList<double>{61.5, 62.0, 62.5, 63.0, 63.5} << 1;
        QTest::newRow("battles") << 100.0 << 150.0 << 1.0 << 0.0
                                 << QList<double>{80.0, 100.0, 120.0, 140.0, 160.0} << 0;
        QTest::newRow("flat battles") << 1200.0 << 1200.0 << 1.0 << 0.0
                                      << QList<double>{1180.0, 1190.0, 1200.0, 1210.0, 1220.0} << 0;
        QTest::newRow("never below 0") << 2.0 << 40.0 << 1.0 << 0.0
                                       << QList<double>{0.0, 20.0, 40.0, 60.0} << 0;
        QTest::newRow("never above 100 %") << 90.0 << 100.0 << 0.01 << 100.0
                                           << QList<double>{85.0, 90.0, 95.0, 100.0} << 0;
        QTest::newRow("small counts keep whole steps") << 3.0 << 4.0 << 1.0 << 0.0
                                                       << QList<double>{2.0, 3.0, 4.0, 5.0} << 0;
        QTest::newRow("one battle") << 1.0 << 1.0 << 1.0 << 0.0 << QList<double>{0.0, 1.0, 2.0} << 0;
        QTest::newRow("nothing yet") << 0.0 << 0.0 << 1.0 << 0.0 << QList<double>{0.0, 1.0} << 0;
        QTest::newRow("damage") << 1234.0 << 1876.0 << 1.0 << 0.0
                                << QList<double>{1000.0, 1250.0, 1500.0, 1750.0, 2000.0} << 0;
    }

    void valueAxis()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(double, minStep);
        QFETCH(double, ceiling);
        QFETCH(QList<double>, ticks);
        QFETCH(int, decimals);
        const PlayerHistory::Axis a =
            PlayerHistory::axis(lowest, highest, minStep, ceiling > 0 ? std::optional(ceiling) : std::nullopt);
        QCOMPARE(a.ticks.size(), ticks.size());
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QVERIFY2(qFuzzyCompare(1 + a.ticks.at(i), 1 + ticks.at(i)),
                     qPrintable(u"tick %1: %2"_s.arg(i).arg(a.ticks.at(i))));
        QCOMPARE(a.decimals, decimals);
        QCOMPARE(a.low, a.ticks.first());
        QCOMPARE(a.high, a.ticks.last());
        // The data lie inside, off the ends unless an end is a bound.
        QVERIFY(a.low <= lowest && a.high >= highest);
        QVERIFY(a.low < lowest || lowest == 0);
        QVERIFY(a.high > highest || highest == ceiling);
        // Round steps: the labels never repeat.
        QStringList labels;
        for (double t : a.ticks)
            labels.append(QString::number(t, 'f', a.decimals));
        QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size());
    }

    void chartPutsTheDatesOnTheAxis()
    {
        const QDateTime t0(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
        QList<LocalStore::Snapshot> snapshots;
        for (int i = 0; i < 6; ++i)
            snapshots.append({t0.addDays(i * 3), Counters{100 + i * 10, 50 + i * 6, 0, 0, 0, 0}});
        const PlayerHistory::Chart battles = PlayerHistory::chart(snapshots, PlayerHistory::Measure::Battles, 4);
        QCOMPARE(battles.points.size(), 6);
        QCOMPARE(battles.points.first().x, 0.0);
        QCOMPARE(battles.points.last().x, 1.0);
        QCOMPARE(battles.points.at(2).x, 0.4);
        // The values sit on the round axis 80 … 160, off its ends.
        QCOMPARE(battles.points.first().y, 0.25);
        QCOMPARE(battles.points.last().y, 0.875);
        QCOMPARE(battles.values.first().text, u"80"_s);
        QCOMPARE(battles.values.first().at, 0.0);
        QCOMPARE(battles.values.last().text, u"160"_s);
        QCOMPARE(battles.values.last().at, 1.0);
        // One date to a slot of a third: 0, 0.4, 0.8 are too near for 4 labels.
        QCOMPARE(battles.dates.size(), 3);
        QCOMPARE(battles.dates.first().at, 0.0);
        QCOMPARE(battles.dates.last().at, 1.0);
        for (qsizetype i = 1; i < battles.dates.size(); ++i)
            QVERIFY(battles.dates.at(i).at - battles.dates.at(i - 1).at >= 1.0 / 3);
        QCOMPARE(battles.dates.first().text, PlayerHistory::dateText(t0, false));
        QVERIFY(battles.dates.first().text.contains(u"May"_s));

        // One snapshot: a point in the middle, its date once; a measure that
        // needs battles skips snapshots without any.
        const PlayerHistory::Chart one = PlayerHistory::chart(
            {{t0, Counters{0, 0, 0, 0, 0, 0}}, {t0.addSecs(3600), Counters{4, 3, 0, 0, 0, 0}}},
            PlayerHistory::Measure::WinRate);
        QCOMPARE(one.points.size(), 1);
        QCOMPARE(one.points.first().x, 0.5);
        QCOMPARE(one.points.first().y, 0.5);
        QCOMPARE(one.dates.size(), 1);
        QVERIFY(one.dates.first().text.contains(u':')); // within two days: with the hour
        QCOMPARE(one.points.first().label, u"75.00 %"_s);
        QVERIFY(PlayerHistory::chart({}, PlayerHistory::Measure::Battles).points.isEmpty());
    }

    void chartDatesNeverRepeatNorCrowd()
    {
        // Three snapshots on one day and one a week later: the day's label once.
        const QDateTime t0(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
        QList<LocalStore::Snapshot> snapshots;
        for (int h = 0; h < 3; ++h)
            snapshots.append({t0.addSecs(h * 3600), Counters{100 + h, 50, 0, 0, 0, 0}});
        snapshots.append({t0.addDays(7), Counters{120, 60, 0, 0, 0, 0}});
        const PlayerHistory::Chart c = PlayerHistory::chart(snapshots, PlayerHistory::Measure::Battles, 6);
        QStringList texts;
        for (const auto &d : c.dates)
            texts.append(d.text);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), texts.size());
        QCOMPARE(c.dates.last().at, 1.0);
        // Month names in the table's language.
        QCOMPARE(PlayerHistory::dateText(t0, false, PlayerHistory::dateLocale(u"ru"_s)),
                 QLocale(u"ru"_s).toString(t0.toLocalTime().date(), u"d MMM yyyy"_s));
        QVERIFY(!PlayerHistory::dateText(t0, false, PlayerHistory::dateLocale(u"ru"_s)).contains(u"May"_s));
    }

    // Rows expect battles and win rate per group, matched to the titles by position. The grouping
    // travels as an int and is cast back to By in the test.
    void breakdownTables_data()
    {
        QTest::addColumn<int>("by");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint64>>("battles");
        QTest::addColumn<QStringList>("winRates");
        // The Soviet vehicles add up to 80 wins in 150 battles, 53.33 %. The counters are summed
        // before dividing; the mean of 60 and 40 % would give 50.
        QTest::newRow("nation") << int(PlayerBreakdown::By::Nation)
                                << QStringList{u"Germany"_s, u"U.S.S.R."_s, u"Unknown"_s}
                                << QList<qint64>{10, 150, 4} << QStringList{u"90.00"_s, u"53.33"_s, u"100.00"_s};
        // Both heavy tanks are Soviet and the medium is German, so the numbers equal those of the
        // nation row and only the titles differ.
        QTest::newRow("class") << int(PlayerBreakdown::By::Class)
                               << QStringList{u"Medium Tank"_s, u"Heavy Tank"_s, u"Unknown"_s}
                               << QList<qint64>{10, 150, 4} << QStringList{u"90.00"_s, u"53.33"_s, u"100.00"_s};
        // Here the groups cut across nations: tier VIII joins vehicles 1 and 3, with 69 wins in
        // 110 battles, 62.73 %.
        QTest::newRow("tier") << int(PlayerBreakdown::By::Tier)
                              << QStringList{u"VIII"_s, u"X"_s, u"Unknown"_s}
                              << QList<qint64>{110, 50, 4} << QStringList{u"62.73"_s, u"40.00"_s, u"100.00"_s};
    }
    void breakdownTables()
    {
        QFETCH(int, by);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, battles);
        QFETCH(QStringList, winRates);
        const auto index = PlayerBreakdown::catalogueIndex(catalogue());
        const QList<PlayerBreakdown::Group> groups =
            PlayerBreakdown::groups(tanks(), index, PlayerBreakdown::By(by));
        QStringList gotTitles, gotRates;
        QList<qint64> gotBattles;
        for (const auto &g : groups) {
            gotTitles.append(g.title);
            gotBattles.append(g.battles);
            gotRates.append(QString::number(g.winRate(), 'f', 2));
        }
        // The vocabulary's order (whatever it is), the unknown vehicle last.
        QCOMPARE(QSet<QString>(gotTitles.begin(), gotTitles.end()),
                 QSet<QString>(titles.begin(), titles.end()));
        QCOMPARE(gotTitles.last(), u"Unknown"_s);
        // Looks each group up by its title, so the row's order does not matter. The comparison of
        // the two sets must stay ahead of this loop: it guarantees that indexOf finds every title
        // and that at() never gets -1.
        for (int i = 0; i < titles.size(); ++i) {
            const int at = int(gotTitles.indexOf(titles.at(i)));
            QCOMPARE(gotBattles.at(at), battles.at(i));
            QCOMPARE(gotRates.at(at), winRates.at(i));
        }
        // The ids are returned as text, the form in which the screen puts them into its request.
        QCOMPARE(PlayerBreakdown::missingIds(tanks(), index), QStringList{u"99"_s});
    }

    void bestVehiclesFollowTheMostEfficientRule()
    {
        // Entries as the profile joins them: ratios 60, 40, 90 (10 battles), 100 (4 battles).
        const QJsonArray entries = PlayerTanks::joinNames(PlayerTanks::vehicleRecords(tanks()),
                                                          names().value(u"data"_s));
        // The result holds indexes into entries, not entries. The 10 is an upper limit on how
        // many, not a number of battles: 3 come back because the fourth vehicle does not qualify.
        const QList<int> best = PlayerTanks::byEfficiency(entries, 10);
        QStringList order;
        for (int i : best)
            order.append(entries.at(i).toObject().value(u"name"_s).toString());
        // Not the 4-battle vehicle; the first is the most efficient one.
        QCOMPARE(order, (QStringList{u"Tank 3"_s, u"Tank 1"_s, u"Tank 2"_s}));
        // Both functions must agree on the best vehicle, or the profile and the breakdown could
        // name different ones.
        QCOMPARE(best.first(), PlayerTanks::mostEfficient(entries));
        QCOMPARE(PlayerTanks::byEfficiency(entries, 2).size(), 2);
    }

    void bestVehiclesWithoutTheVehicleList_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("catalogue stored") << true;
        QTest::newRow("no catalogue") << false;
    }
    // The breakdown opened before TANKS ever was: its best vehicles still
    // show, named from the catalogue or from the vehicles it asks for.
    void bestVehiclesWithoutTheVehicleList()
    {
        QFETCH(bool, stored);
        TestServices ts;
        registerPlayersScreens(ts.factory);
        if (stored) {
            ts.cache.save(DataCache::Hullbook, catalogue());
            ts.cache.waitForWrites();
        }
        Profile p(ts);
        p.answer(info(1000, 500, 1000000, 600000));
        p.page->openBreakdown();
        auto *breakdown = qobject_cast<PlayerBreakdownScreen *>(ts.navigator.top(3));
        QVERIFY(breakdown);
        breakdown->setUpOnce();
        QJsonObject answer = catalogue();
        answer.insert(u"99"_s, QJsonObject{{u"tank_id"_s, 99}, {u"nation"_s, u"ussr"_s}, {u"type"_s, u"SPG"_s},
                                          {u"tier"_s, 2}, {u"name"_s, u"V99"_s}});
        QVERIFY(ts.http.respondTo(u"/encyclopedia/vehicles/"_s,
                                  QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, answer}}));
        QStringList best;
        for (const BestVehicleList::Line &line : breakdown->bestRows()->lines())
            best.append(line.name);
        QCOMPARE(best, (QStringList{u"V3"_s, u"V1"_s, u"V2"_s}));
    }

    void breakdownScreenAsksOnlyForVehiclesTheCatalogueLacks()
    {
        TestServices ts;
        ts.cache.save(DataCache::Hullbook, catalogue());
        ts.cache.waitForWrites();
        PlayerBreakdownScreen page(ts.services);
        // Both lists stay sound models through the regrouping below.
        QAbstractItemModelTester groupsTester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester bestTester(page.bestRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QJsonArray records = PlayerTanks::vehicleRecords(tanks());
        page.setVehicles(u"Ace"_s, records, PlayerTanks::joinNames(records, names().value(u"data"_s)));
        page.setUpOnce();
        QCOMPARE(ts.http.count(), 1);
        QVERIFY(ts.http.last().url.path().endsWith(u"/encyclopedia/vehicles/"_s));
        QVERIFY(ts.http.last().pairs.contains(std::pair{u"tank_id"_s, u"99"_s}));
        QCOMPARE(page.groups().last().title, u"Unknown"_s);
        ts.http.respondLast(QJsonObject{{u"status"_s, u"ok"_s},
                                        {u"data"_s, QJsonObject{{u"99"_s, QJsonObject{
                                            {u"tank_id"_s, 99}, {u"nation"_s, u"ussr"_s},
                                            {u"type"_s, u"SPG"_s}, {u"tier"_s, 2}}}}}});
        QCOMPARE(page.groups().size(), 2); // the unknown one joined the Soviet vehicles
        page.selectBy(2);
        QCOMPARE(page.groups().first().title, u"II"_s);
        QCOMPARE(page.rows()->rowCount(), 3);
        QCOMPARE(page.bestRows()->rowCount(), 3);
        QCOMPARE(page.bestRows()->lines().first().ratio, u"90.00 %"_s);
        QCOMPARE(page.bestRows()->data(page.bestRows()->index(0), BestVehicleList::RatioRole).toString(),
                 u"90.00 %"_s);
        QCOMPARE(page.rows()->data(page.rows()->index(0), BreakdownGroupList::TitleRole).toString(), u"II"_s);
    }

    // Two openings with battles between them, then one without: a snapshot
    // each time something changed, and what changed on the profile.
    void openingsStoreSnapshotsAndShowWhatChanged()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        {
            Profile first(ts);
            first.answer(info(1000, 500, 1000000, 600000));
            QTRY_COMPARE(first.page->record()->sinceText(), u"First visit: the history starts now"_s);
            QVERIFY(!first.page->record()->hasHistory());
        }
        {
            Profile second(ts);
            second.answer(info(1012, 509, 1018000, 609000));
            QTRY_VERIFY(second.page->record()->hasHistory());
            QCOMPARE(second.page->record()->comparison()->figures.battles, 12);
            QVERIFY(second.page->record()->sinceText().contains(u"12 battles, 75.00 % wins, 1,500 damage, 750 XP"_s));
        }
        Profile third(ts);
        third.answer(info(1012, 509, 1018000, 609000));
        QTRY_VERIFY(third.page->record()->sinceText().startsWith(u"No battles since"_s));
        const QList<LocalStore::Snapshot> history = StoreWait::snapshots(ts.store, u"EU"_s, Account);
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.last().counters.battles, 1012);

        // The history screen: the same figures, and a chart of both snapshots.
        third.page->openHistory();
        auto *screen = qobject_cast<PlayerHistoryScreen *>(ts.navigator.top(3));
        QVERIFY(screen);
        // The figures and both axes stay sound models while the chart is drawn again.
        QAbstractItemModelTester sinceTester(screen->sinceRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester datesTester(screen->dateTicks(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester valuesTester(screen->valueTicks(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(screen->snapshotCount(), 2);
        QCOMPARE(screen->points().size(), 2);
        QCOMPARE(screen->sinceRows()->lines().first().value, u"0"_s);
        QCOMPARE(screen->sinceRows()->data(screen->sinceRows()->index(0), HistoryFigureList::ValueRole).toString(),
                 u"0"_s);
        screen->selectMeasure(1);
        // Round win-rate ticks around both values, each label once.
        QStringList ticks;
        for (const ChartTickList::Line &t : screen->valueTicks()->lines())
            ticks.append(t.text);
        QVERIFY2(ticks.size() >= 2 && ticks.size() <= 5, qPrintable(ticks.join(u'|')));
        QCOMPARE(QSet<QString>(ticks.cbegin(), ticks.cend()).size(), ticks.size());
    }

    // Another program holds the database locked: the profile says the history
    // is unavailable (not a first visit) and the window goes on; once the lock
    // is gone the comparison comes, and the history screen likewise.
    void aLockedStoreSaysSoAndCatchesUp()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        ts.store.setRetryInterval(20);
        {
            Profile first(ts);
            first.answer(info(1000, 500, 1000000, 600000));
            QTRY_VERIFY(!first.page->record()->sinceText().isEmpty());
        }
        ts.store.waitForWrites();
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
        other.setDatabaseName(ts.dir.filePath(u"ironvale.sqlite"_s));
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(u"BEGIN EXCLUSIVE"_s));

        Profile second(ts);
        second.answer(info(1012, 509, 1018000, 609000));
        QTRY_COMPARE(second.page->record()->sinceText(), u"History is unavailable right now"_s);
        QVERIFY(!second.page->record()->hasHistory());
        second.page->openHistory();
        auto *screen = qobject_cast<PlayerHistoryScreen *>(ts.navigator.top(3));
        QVERIFY(screen);
        QTRY_COMPARE(screen->caption(), u"History is unavailable right now"_s);

        QVERIFY(QSqlQuery(other).exec(u"COMMIT"_s));
        QTRY_VERIFY(second.page->record()->hasHistory());
        QCOMPARE(second.page->record()->comparison()->figures.battles, 12);
        QTRY_COMPARE(screen->snapshotCount(), 2);
        QVERIFY(!screen->isUnavailable());
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"other"_s);
    }

    // Without a network, a player opened before comes from the database,
    // marked with the time of its data and without the failure alert; the
    // next answer replaces it.
    void offlineOpeningFromTheDatabase()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        {
            Profile online(ts);
            online.answer(info(1000, 500, 1000000, 600000));
            ts.http.respondTo(u"getHullbook.php"_s, names()); // no-op unless TANKS is shown
        }
        const QString key = ts.config.apiKey(u"EU"_s);
        ts.store.waitForWrites();
        // Nothing in the database holds the application key.
        QFile file(ts.dir.filePath(u"ironvale.sqlite"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(key.toUtf8()));

        Profile offline(ts);
        QTRY_VERIFY(offline.page->record()->showsStoredData());
        QCOMPARE(offline.page->record()->offlineText(), QString()); // not known to be offline yet
        QVERIFY(offline.page->list()->numberOfSections() > 0); // the stored statistics
        QVERIFY(ts.http.failTo(u"/account/info/"_s));
        QVERIFY(offline.page->record()->offlineText().startsWith(u"Offline: data of "_s));
        QVERIFY(!ts.alerts.isShowing());
        QVERIFY(!ts.overlay.isVisible());
        QVERIFY(offline.page->record()->offlineText().startsWith(u"Offline"_s));
        offline.page->segmentValueChange(PlayerProfileScreen::Tanks);
        QCOMPARE(offline.page->list()->numberOfRows(0), 0); // names were never stored in this run
        offline.page->segmentValueChange(PlayerProfileScreen::Stats);

        offline.page->retry();
        offline.answer(info(1003, 502, 1004500, 602000));
        QVERIFY(!offline.page->record()->showsStoredData());
        QCOMPARE(offline.page->record()->offlineText(), QString());
        QTRY_VERIFY(offline.page->record()->hasHistory());
        QCOMPARE(offline.page->record()->comparison()->figures.battles, 3);
    }

    // A player opened before, on TANKS: the names of the stored vehicles come
    // while the profile still loads; the overlay stays until the profile has
    // loaded, and no offline mark shows while the network answers.
    void storedPlayerKeepsTheOverlayUntilItsLastRequest()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        {
            Profile online(ts);
            online.answer(info(1000, 500, 1000000, 600000));
        }
        ts.defaults.setObject(u"playerSegmentIndex"_s, u"1"_s);
        Profile again(ts);
        QTRY_VERIFY(again.page->record()->showsStoredData()); // once the store answers
        QVERIFY(ts.overlay.isVisible());
        QCOMPARE(again.page->record()->offlineText(), QString());
        QVERIFY(ts.http.respondTo(u"getHullbook.php"_s, names()));
        QVERIFY(ts.overlay.isVisible());
        QCOMPARE(again.page->record()->offlineText(), QString());
        QVERIFY(ts.http.respondTo(u"/account/info/"_s, envelope(info(1001, 501, 1001000, 600500))));
        QVERIFY(ts.overlay.isVisible());
        QVERIFY(ts.http.respondTo(u"/account/tanks/"_s, envelope(tanks())));
        QVERIFY(ts.http.respondTo(u"/account/achievements/"_s, envelope(QJsonObject())));
        // The fresh vehicles ask for their names again: the overlay waits for them.
        QVERIFY(ts.overlay.isVisible());
        QVERIFY(ts.http.respondTo(u"getHullbook.php"_s, names()));
        QVERIFY(!ts.overlay.isVisible());
        QVERIFY(!again.page->record()->showsStoredData());
        QCOMPARE(again.page->record()->offlineText(), QString());
        QCOMPARE(again.page->list()->numberOfRows(0), 4);
    }

    // A refresh that fails half-way over a stored copy applies nothing: the
    // stored statistics and vehicles stay, marked, with a quiet note, no alert.
    void aRefreshFailingHalfWayKeepsTheStoredCopy_data()
    {
        QTest::addColumn<int>("answered"); // requests of the chain answered before the failure
        QTest::newRow("info fails") << 0;
        QTest::newRow("tanks fail") << 1;
        QTest::newRow("achievements fail") << 2;
    }
    void aRefreshFailingHalfWayKeepsTheStoredCopy()
    {
        QFETCH(int, answered);
        TestServices ts;
        registerPlayersScreens(ts.factory);
        {
            Profile online(ts);
            online.answer(info(1000, 500, 1000000, 600000));
        }
        Profile again(ts);
        QTRY_VERIFY(again.page->record()->showsStoredData()); // once the store answers
        const QJsonObject stats = again.page->statsData();
        const QJsonArray vehicles = again.page->tanksData();
        const QStringList paths{u"/account/info/"_s, u"/account/tanks/"_s, u"/account/achievements/"_s};
        if (answered > 0)
            QVERIFY(ts.http.respondTo(paths.at(0), envelope(info(2000, 1500, 3000000, 900000))));
        if (answered > 1)
            QVERIFY(ts.http.respondTo(paths.at(1), envelope(QJsonArray{vehicle(7, 1000, 1000)})));
        QVERIFY(ts.http.failTo(paths.at(answered)));
        QVERIFY(!ts.alerts.isShowing());
        QCOMPARE(ts.alerts.history().size(), 0);
        QVERIFY(!ts.overlay.isVisible());
        QVERIFY(again.page->record()->showsStoredData());
        QVERIFY(again.page->record()->offlineText().startsWith(u"Offline: data of "_s));
        QCOMPARE(again.page->record()->refreshNote(), u"The refresh failed"_s);
        QCOMPARE(again.page->statsData(), stats);
        QCOMPARE(again.page->tanksData(), vehicles);
        QVERIFY(!again.page->record()->hasHistory());
        QCOMPARE(StoreWait::snapshots(ts.store, u"EU"_s, Account).size(), 1);
    }

    void anAccountNeverOpenedStillAlertsOffline()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        Profile p(ts);
        QVERIFY(!p.page->record()->showsStoredData());
        QVERIFY(ts.http.failTo(u"/account/info/"_s));
        QTRY_VERIFY(ts.alerts.isShowing());
    }

    void starringRoundTrip()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        Profile p(ts);
        QSignalSpy spy(p.page->record(), &PlayerRecord::favouriteChanged);
        QVERIFY(!p.page->record()->isFavourite());
        p.page->record()->toggleFavourite();
        QVERIFY(p.page->record()->isFavourite());
        const QList<LocalStore::Favourite> list = ts.store.favourites();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().kind, LocalStore::Player);
        QCOMPARE(list.first().region, u"EU"_s);
        QCOMPARE(list.first().key, Key);
        QCOMPARE(list.first().title, u"Ace"_s);
        p.page->record()->toggleFavourite();
        QVERIFY(!p.page->record()->isFavourite());
        QVERIFY(ts.store.favourites().isEmpty());
        QCOMPARE(spy.size(), 2);
    }
    void starringWithoutANickname_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("title");
        QTest::newRow("nickname of the answer") << true << u"Ace_of_EU"_s;
        QTest::newRow("nothing but the account") << false << Key;
    }

    // A row without a nickname opened the profile: the star stores the best
    // title there is instead of an empty one.
    void starringWithoutANickname()
    {
        QFETCH(bool, answered);
        QFETCH(QString, title);
        TestServices ts;
        registerPlayersScreens(ts.factory);
        Profile p(ts);
        p.page->setShownName(QString());
        if (answered) {
            QJsonObject account = info(10, 5, 1000, 500);
            account.insert(u"nickname"_s, u"Ace_of_EU"_s);
            p.answer(account);
        }
        p.page->record()->toggleFavourite();
        const QList<LocalStore::Favourite> list = ts.store.favourites();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().title, title);
    }
};

// Defines main with an application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstPlayerHistory)
#include "tst_playerhistory.moc"
