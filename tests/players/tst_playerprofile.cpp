// The player profile against faked answers: the three-request chain and its
// failures, the statistics rows and their formats, the segments, the section
// menu, the vehicle names, the filter and the screens the rows open.
#include "PlayerTanks.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "TestServices.h"
#include "json/Json.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Account = 500000001;
const QString Key = u"500000001"_s;

QJsonObject envelope(const QJsonValue &record)
{
    return {{u"status"_s, u"ok"_s}, {u"data"_s, QJsonObject{{Key, record}}}};
}

QJsonObject info(const QJsonValue &clanId = 77, qint64 created = 1422748800)
{
    return QJsonObject{
        {u"created_at"_s, created},
        {u"logout_at"_s, 0},
        {u"global_rating"_s, 1234567.8},
        {u"clan_id"_s, clanId},
        {u"statistics"_s,
         QJsonObject{{u"all"_s, QJsonObject{{u"battles"_s, 5000}, {u"wins"_s, 2600}}},
                     {u"trees_cut"_s, 9},
                     {u"frags"_s, QJsonObject{{u"123"_s, 4}}},
                     {u"team"_s, QJsonObject{{u"battles"_s, 20}, {u"wins"_s, 11}}}}},
    };
}

QJsonArray tanks()
{
    auto t = [](qint64 id, int battles, int wins, int mastery) {
        return QJsonObject{{u"tank_id"_s, id}, {u"mark_of_mastery"_s, mastery},
                           {u"statistics"_s, QJsonObject{{u"battles"_s, battles}, {u"wins"_s, wins}}}};
    };
    return {t(1, 10, 6, 3), t(2, 20, 12, 0), t(3, 4, 4, 1), t(4, 100, 20, 2)};
}

QJsonObject names()
{
    QJsonArray data;
    const QStringList list{u"T-34"_s, u"Tiger"_s, u"Škoda T 25"_s, u"Maus"_s};
    for (int i = 0; i < list.size(); ++i)
        data.append(QJsonObject{{u"id"_s, QString::number(i + 1)}, {u"name"_s, list.at(i)},
                                {u"icon"_s, i == 3 ? u"file:///etc/passwd"_s : u"http://pics/"_s + QString::number(i) + u".png"_s}});
    return {{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

QJsonObject medals()
{
    return QJsonObject{{u"achievements"_s, QJsonObject{{u"warrior"_s, 3}, {u"mainGun"_s, 1}}},
                       {u"max_series"_s, QJsonObject{{u"sniper"_s, 2}}}};
}

struct Fixture
{
    TestServices ts;
    PlayerProfileScreen *page = nullptr;

    explicit Fixture(bool load = true)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        registerPlayersScreens(ts.factory);
        if (load)
            open();
    }
    void open()
    {
        Screen *screen = ts.factory.create(u"PlayerProfileScreen"_s, ts.services);
        // As another area hands the inputs over.
        screen->setProperty("client", u"https://eu.example"_s);
        screen->setProperty("AppID", u"feedface"_s);
        screen->setProperty("accountID", Account);
        screen->setProperty("shownName", u"<b>Ace</b>"_s);
        page = qobject_cast<PlayerProfileScreen *>(screen);
        ts.navigator.setRoot(3, screen);
        ts.navigator.setCurrentTab(3);
        page->setUpOnce();
    }
    void answerChain(const QJsonValue &account = info())
    {
        ts.http.respondTo(u"/account/info/"_s, envelope(account));
        ts.http.respondTo(u"/account/tanks/"_s, envelope(tanks()));
        ts.http.respondTo(u"/account/achievements/"_s, envelope(medals()));
    }
    // label → right text of the shown section `section`
    QMap<QString, QString> values(int section = 0) const
    {
        QMap<QString, QString> out;
        for (int r = 0; r < page->list()->numberOfRows(section); ++r) {
            const ShowCell c = page->list()->cellAt(section, r);
            out.insert(c.textBig1.text, c.textBig2.text);
        }
        return out;
    }
};

} // namespace

class TstPlayerProfile : public QObject
{
    Q_OBJECT

private slots:
    void chainSendsThreeRequestsInOrder()
    {
        Fixture f;
        QCOMPARE(f.page->title(), u"<b>Ace</b>"_s);
        QVERIFY(f.ts.overlay.isVisible());
        const QStringList paths{u"/ivl/account/info/"_s, u"/ivl/account/tanks/"_s,
                                u"/ivl/account/achievements/"_s};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.ts.http.count(), i + 1); // one at a time
            const auto &r = f.ts.http.at(i);
            QCOMPARE(r.url.toString(), u"https://eu.example"_s + paths.at(i));
            QCOMPARE(r.pairs, (QList<std::pair<QString, QString>>{{u"account_id"_s, Key},
                                                                  {u"application_id"_s, u"feedface"_s}}));
            f.ts.http.respond(i, envelope(i == 0 ? QJsonValue(info()) : i == 1 ? QJsonValue(tanks()) : QJsonValue(medals())));
        }
        QVERIFY(!f.ts.overlay.isVisible());
        QCOMPARE(f.page->selectedSegmentIndex(), 0);
        QCOMPARE(f.page->rightBarButton().title, u"Main"_s);
        QCOMPARE(f.page->list()->numberOfSections(), 1);
        QCOMPARE(f.page->list()->titleForHeader(0), u"Main"_s);
    }

    void aFailureAtEachStepStopsTheChain_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("info") << 0;
        QTest::newRow("tanks") << 1;
        QTest::newRow("achievements") << 2;
    }
    void aFailureAtEachStepStopsTheChain()
    {
        QFETCH(int, step);
        Fixture f;
        for (int i = 0; i < step; ++i)
            f.ts.http.respond(i, envelope(i == 0 ? QJsonValue(info()) : QJsonValue(tanks())));
        f.ts.http.fail(step);
        QCOMPARE(f.ts.http.count(), step + 1);
        // The alert waits for the store's answer: no stored copy to show instead.
        QTRY_VERIFY(!f.ts.overlay.isVisible());
        QCOMPARE(f.ts.alerts.history().size(), 1);
        QCOMPARE(f.ts.alerts.message(), u"Can not load data"_s);
        QCOMPARE(f.page->list()->numberOfSections(), 0);
    }

    void unknownAccountShowsEmptyStatistics_data()
    {
        QTest::addColumn<QJsonValue>("answer");
        QTest::newRow("null member") << QJsonValue(envelope(QJsonValue::Null));
        QTest::newRow("API error") << QJsonValue(QJsonObject{{u"status"_s, u"error"_s}});
        QTest::newRow("null statistics") << QJsonValue(envelope(QJsonObject{{u"statistics"_s, QJsonValue::Null}}));
    }
    void unknownAccountShowsEmptyStatistics()
    {
        QFETCH(QJsonValue, answer);
        Fixture f;
        f.ts.http.respondTo(u"/account/info/"_s, answer);
        f.ts.http.respondTo(u"/account/tanks/"_s, answer);
        f.ts.http.respondTo(u"/account/achievements/"_s, answer);
        QVERIFY(!f.ts.overlay.isVisible());
        QCOMPARE(f.ts.alerts.history().size(), 0);
        QCOMPARE(f.page->list()->numberOfSections(), 0);
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        QCOMPARE(f.page->list()->numberOfRows(0), 0);
        f.page->segmentValueChange(PlayerProfileScreen::Medals);
        QCOMPARE(f.page->list()->numberOfSections(), 0);
    }

    void valueFormats()
    {
        Fixture f;
        f.answerChain();
        const QMap<QString, QString> v = f.values();
        QCOMPARE(v.value(u"Battles"_s), u"5,000"_s);
        QCOMPARE(v.value(u"Global Rating"_s), u"1,234,567"_s); // fraction cut off
        QCOMPARE(v.value(u"Created At"_s), QDateTime::fromSecsSinceEpoch(1422748800).toString(u"dd.MM.yyyy"_s));
        QCOMPARE(v.value(u"Logout At"_s), u"0"_s); // 0 is no date
        QCOMPARE(v.value(u"Trees Cut"_s), u"9"_s);
        QCOMPARE(v.value(u"Clan"_s), u"Clan"_s);
        // ClanScreen is not registered: the clan row is not tappable.
        int clanRow = -1;
        for (int r = 0; r < f.page->list()->numberOfRows(0); ++r)
            if (f.page->list()->cellAt(0, r).textBig1.text == u"Clan")
                clanRow = r;
        QVERIFY(clanRow >= 0);
        QVERIFY(!f.page->list()->isRowSelectable(0, clanRow));
        QVERIFY(!f.page->list()->cellAt(0, clanRow).disclosure);
    }

    // Counters as a server writes them beyond 64 bits show as the numbers they are.
    void countersBeyond64Bits()
    {
        Fixture f;
        const QByteArray account = R"({"created_at": 1422748800, "statistics": {"all": {
            "battles": 18446744073709551616, "wins": 36893488147419103232,
            "damage_dealt": -18446744073709551616, "xp": 4611686018427387904}}})";
        f.answerChain(QJsonDocument::fromJson(account).object());
        const QMap<QString, QString> v = f.values();
        QCOMPARE(v.value(u"Battles"_s), u"18,446,744,073,709,551,616"_s);
        QCOMPARE(v.value(u"Wins"_s), u"36,893,488,147,419,103,232"_s);
        QCOMPARE(v.value(u"Damage Dealt"_s), u"-18,446,744,073,709,551,616"_s);
        QCOMPARE(v.value(u"Xp"_s), u"4,611,686,018,427,387,904"_s);
    }

    void clanRowByKeyAndClanDetailsHandOver_data()
    {
        QTest::addColumn<QJsonValue>("clanId");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("clan") << QJsonValue(77) << true;
        QTest::newRow("0: label only") << QJsonValue(0) << false;
    }
    void clanRowByKeyAndClanDetailsHandOver()
    {
        QFETCH(QJsonValue, clanId);
        QFETCH(bool, selectable);
        Fixture f(false);
        // Russian labels: the clan row is still found by its key.
        QVERIFY(f.ts.setTranslations({{u"Clan"_s, u"Клан"_s}, {u"clan_id"_s, u"ид клана"_s}}));
        QObject *opened = nullptr;
        f.ts.factory.registerScreen(u"ClanScreen"_s, [&opened](Services &s) -> Screen * {
            auto *screen = new Screen(s, u"ClanScreen"_s, u"Ironvale/Clans"_s);
            screen->setProperty("client", QString());
            opened = screen;
            return screen;
        });
        f.open();
        f.answerChain(info(clanId));
        int row = -1;
        for (int r = 0; r < f.page->list()->numberOfRows(0); ++r)
            if (f.page->list()->cellAt(0, r).textBig1.text == u"Клан")
                row = r;
        QVERIFY(row >= 0);
        QCOMPARE(f.page->list()->isRowSelectable(0, row), selectable);
        QCOMPARE(f.page->list()->cellAt(0, row).disclosure, selectable);
        QCOMPARE(f.page->list()->cellAt(0, row).textBig2.text, selectable ? u"Клан"_s : QString());
        f.page->tapRow(0, row);
        if (!selectable) {
            QVERIFY(!opened);
            return;
        }
        QVERIFY(opened);
        QCOMPARE(opened->property("client").toString(), u"https://eu.example"_s);
        QCOMPARE(opened->property("AppID").toString(), u"feedface"_s);
        QCOMPARE(opened->property("clanID").toLongLong(), 77);
        delete opened;
    }

    void storedChoicesAndTheirFallbacks_data()
    {
        QTest::addColumn<QVariant>("segment");
        QTest::addColumn<QVariant>("stats");
        QTest::addColumn<int>("shownSegment");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("button");
        QTest::newRow("first profile") << QVariant() << QVariant() << 0 << QStringList{u"main"_s} << u"Main"_s;
        // "all" shows every object member, frags too (only the menu leaves it out).
        QTest::newRow("all") << QVariant(u"0"_s) << QVariant(u"all"_s) << 0
                             << QStringList{u"main"_s, u"frags"_s, u"team"_s} << u"All"_s;
        QTest::newRow("team") << QVariant(u"0"_s) << QVariant(u"team"_s) << 0 << QStringList{u"team"_s} << u"Team"_s;
        QTest::newRow("unknown section") << QVariant(u"0"_s) << QVariant(u"nope"_s) << 0
                                         << QStringList{u"main"_s} << u"Main"_s;
        QTest::newRow("segment out of range") << QVariant(u"7"_s) << QVariant() << 0
                                              << QStringList{u"main"_s} << u"Main"_s;
        QTest::newRow("segment not a number") << QVariant(u"x"_s) << QVariant() << 0
                                              << QStringList{u"main"_s} << u"Main"_s;
        QTest::newRow("medals") << QVariant(u"2"_s) << QVariant() << 2
                                << QStringList{u"achievements"_s, u"max_series"_s} << QString();
    }
    void storedChoicesAndTheirFallbacks()
    {
        QFETCH(QVariant, segment);
        QFETCH(QVariant, stats);
        QFETCH(int, shownSegment);
        QFETCH(QStringList, sections);
        QFETCH(QString, button);
        Fixture f(false);
        if (segment.isValid())
            f.ts.defaults.setObject(u"playerSegmentIndex"_s, segment);
        if (stats.isValid())
            f.ts.defaults.setObject(u"playerStats"_s, stats);
        f.open();
        f.answerChain();
        QCOMPARE(f.page->selectedSegmentIndex(), shownSegment);
        QStringList shown;
        for (const auto &s : f.page->list()->sections())
            shown.append(s.key);
        QCOMPARE(shown, sections);
        QCOMPARE(f.page->rightBarButton().title, button);
        QCOMPARE(f.page->hasRightBarButton(), !button.isEmpty());
        if (stats.isValid()) // the stored choice is kept
            QCOMPARE(f.ts.defaults.stringForKey(u"playerStats"_s), stats.toString());
    }

    void sectionMenuStoresTheChoice()
    {
        Fixture f;
        f.answerChain();
        f.page->triggerBarButton(1);
        QVERIFY(f.ts.menus.isOpen());
        QStringList texts;
        for (const MenuItem &item : f.ts.menus.request().items) {
            texts.append(item.text);
            QCOMPARE(item.image, u"power.png"_s);
        }
        QCOMPARE(texts, (QStringList{u"All"_s, u"Main"_s, u"Team"_s})); // no frags, trees_cut
        f.ts.menus.choose(0);
        QCOMPARE(f.ts.defaults.stringForKey(u"playerStats"_s), u"all"_s);
        QCOMPARE(f.page->list()->numberOfSections(), 3);
        QCOMPARE(f.page->rightBarButton().title, u"All"_s);
        // trees_cut only inside main
        for (const auto &section : f.page->list()->sections()) {
            bool trees = false;
            for (const auto &row : section.rows)
                trees |= row.key == u"trees_cut";
            QCOMPARE(trees, section.key == u"main");
        }
    }

    void statsFilterMatchesLabels()
    {
        Fixture f;
        f.ts.defaults.setObject(u"playerStats"_s, u"all"_s);
        f.answerChain();
        f.page->searchEdited(u"win"_s);
        QCOMPARE(f.page->list()->numberOfSections(), 3); // main, frags, team
        QCOMPARE(f.page->list()->numberOfRows(1), 0);      // a section without a match stays, empty
        for (int s : {0, 2}) {
            QCOMPARE(f.page->list()->numberOfRows(s), 1);
            QCOMPARE(f.page->list()->cellAt(s, 0).textBig1.text, u"Wins"_s);
        }
        f.page->searchCancelled();
        QCOMPARE(f.page->list()->numberOfRows(1), f.page->statsDataSaved().at(1).rows.size());
    }

    void tanksSegment()
    {
        Fixture f;
        f.answerChain();
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        QCOMPARE(f.ts.defaults.stringForKey(u"playerSegmentIndex"_s), u"1"_s);
        QVERIFY(!f.page->hasRightBarButton());
        QVERIFY(f.ts.overlay.isVisible());
        QCOMPARE(f.page->list()->numberOfRows(0), 0); // before the names: no statistics rows
        const auto &r = f.ts.http.last();
        QCOMPARE(r.method, u"POST"_s);
        QVERIFY(r.url.toString().endsWith(u"getHullbook.php"_s));
        // Best ratio first: 3 (100 %), 1 and 2 (60 %, answer order), 4 (20 %).
        QCOMPARE(r.params(u"id[]"_s), (QStringList{u"3"_s, u"1"_s, u"2"_s, u"4"_s}));
        QCOMPARE(r.param(u"localization"_s), u"en"_s);
        f.ts.http.respondLast(names());
        QVERIFY(!f.ts.overlay.isVisible());
        QCOMPARE(f.page->list()->numberOfRows(0), 4);

        const ShowCell first = f.page->list()->cellAt(0, 0);
        QCOMPARE(first.textHalfUp.text, u"Škoda T 25"_s);
        QCOMPARE(first.textBigRight.text, u"Win: 100.00%"_s);
        QCOMPARE(first.textBigRight.color, PlayerTanks::colorForRow(100));
        QCOMPARE(first.textHalfDown.text, u"Battles: 4"_s);
        QCOMPARE(first.icon2.name, u"markOfMastery4.png"_s);
        QCOMPARE(first.text3.text, u"1"_s);
        QCOMPARE(first.icon1.url, QUrl(u"http://pics/2.png"_s));
        const ShowCell second = f.page->list()->cellAt(0, 2); // Tiger, mastery 0
        QVERIFY(second.icon2.isEmpty());
        QVERIFY(second.text3.text.isEmpty());
        const ShowCell last = f.page->list()->cellAt(0, 3); // file: address
        QVERIFY(last.icon1.url.isEmpty());
        QCOMPARE(last.icon1.name, u"placeholder.png"_s);

        // T-3 and then T: every name with a T (ignoring case and accents).
        f.page->searchEdited(u"T-3"_s);
        QCOMPARE(f.page->list()->numberOfRows(0), 1);
        f.page->searchEdited(u"t"_s);
        QCOMPARE(f.page->list()->numberOfRows(0), 3);
        f.page->searchEdited(u"skoda"_s);
        QCOMPARE(f.page->list()->numberOfRows(0), 1);
    }

    // The view reads the list through its roles: a title line over each
    // section's entries, every line with its section's title, the model kept
    // sound while the segments, the names and the filter change it.
    void listLinesThroughRoles()
    {
        Fixture f;
        PlayerProfileList *list = f.page->list();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QHash<int, QByteArray> roles = list->roleNames();
        auto at = [list](int line, int role) { return list->data(list->index(line), role); };
        f.answerChain();
        QCOMPARE(list->rowCount(), 1 + list->numberOfRows(0));
        QVERIFY(at(0, PlayerProfileList::HeaderRole).toBool());
        QVERIFY(!at(1, PlayerProfileList::HeaderRole).toBool());
        QCOMPARE(at(1, PlayerProfileList::SectionRole).toString(), u"Main"_s);
        QCOMPARE(at(1, PlayerProfileList::RowRole).toInt(), 0);
        QCOMPARE(at(1, PlayerProfileList::CellRole).value<ShowCell>().textBig1.text,
                 list->cellAt(0, 0).textBig1.text);
        QCOMPARE(roles.value(PlayerProfileList::SectionRole), QByteArray("section"));

        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        f.ts.http.respondLast(names());
        QCOMPARE(list->rowCount(), 5);
        QCOMPARE(list->rowHeight(), 88.0);
        QCOMPARE(at(4, PlayerProfileList::SectionRole).toString(), list->titleForHeader(0));
        QVERIFY(at(4, PlayerProfileList::SelectableRole).toBool());
        f.page->searchEdited(u"T-3"_s);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(at(1, PlayerProfileList::CellRole).value<ShowCell>().textHalfUp.text, u"T-34"_s);
        list->tap(0); // a title line opens nothing
        QVERIFY(!f.ts.alerts.isShowing());
        list->tap(1);
        QVERIFY(f.ts.alerts.isShowing());
        QVERIFY(f.ts.alerts.title().contains(u"T-34"_s));
        f.page->segmentValueChange(PlayerProfileScreen::Medals);
        QCOMPARE(list->rowHeight(), 44.0);
        QVERIFY(list->rowCount() > 0);
    }

    void vehicleAlert_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString best = u"Most efficient tank Tiger Win: 60.00 %   Battles: 20"_s;
        QTest::newRow("the best") << 2 << u"This tank Tiger Win: 60.00 %   Battles: 20"_s << u"BEST IN SLOT:"_s;
        QTest::newRow("tie with fewer battles") << 1 << u"This tank T-34 Win: 60.00 %   Battles: 10"_s << best;
        QTest::newRow("5 battles never counts") << 0 << u"This tank Škoda T 25 Win: 100.00 %   Battles: 4"_s << best;
    }
    void vehicleAlert()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, message);
        Fixture f;
        f.answerChain();
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        f.ts.http.respondLast(names());
        f.page->tapRow(0, row);
        QCOMPARE(f.ts.alerts.title(), title);
        QCOMPARE(f.ts.alerts.message(), message);
        QCOMPARE(f.ts.alerts.buttonTitles(), QStringList{u"Dismiss"_s});
    }

    void noVehicleAboveFiveBattles()
    {
        Fixture f;
        f.ts.http.respondTo(u"/account/info/"_s, envelope(info()));
        f.ts.http.respondTo(u"/account/tanks/"_s, envelope(QJsonArray{QJsonObject{
            {u"tank_id"_s, 1}, {u"statistics"_s, QJsonObject{{u"battles"_s, 5}, {u"wins"_s, 5}}}}}));
        f.ts.http.respondTo(u"/account/achievements/"_s, envelope(medals()));
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        f.ts.http.respondLast(names());
        f.page->tapRow(0, 0);
        QVERIFY(f.ts.alerts.message().contains(u"no most efficient tank"_s));
    }

    void namesOnAnotherSegmentAndTheLatestNames()
    {
        Fixture f;
        f.answerChain();
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        const int older = f.ts.http.count() - 1;
        f.page->segmentValueChange(PlayerProfileScreen::Medals);
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        f.page->segmentValueChange(PlayerProfileScreen::Stats);
        f.ts.http.respond(older, names()); // superseded
        QVERIFY(f.page->tanksDataSaved().isEmpty());
        f.ts.http.respondLast(names());   // on STATS: stored only
        QCOMPARE(f.page->tanksDataSaved().size(), 4);
        QCOMPARE(f.page->list()->sections().at(0).key, u"main"_s);
        QVERIFY(!f.ts.overlay.isVisible());
        // Back on TANKS the saved entries show at once.
        f.page->segmentValueChange(PlayerProfileScreen::Tanks);
        QCOMPARE(f.page->list()->numberOfRows(0), 4);
        f.ts.http.failLast();
        QCOMPARE(f.ts.alerts.history().size(), 0);
        QVERIFY(!f.ts.overlay.isVisible());
        QCOMPARE(f.page->list()->numberOfRows(0), 4);
    }

    void medalRowsOpenTheAchievementCatalogue()
    {
        Fixture f(false);
        f.ts.defaults.setObject(u"playerSegmentIndex"_s, u"2"_s);
        f.open();
        f.answerChain();
        QVERIFY(!f.page->list()->isRowSelectable(0, 0)); // not registered yet
        f.ts.factory.registerScreen(u"AchievementListScreen"_s, [](Services &s) -> Screen * {
            auto *screen = new Screen(s, u"AchievementListScreen"_s, u"Ironvale/Achievements"_s);
            screen->setProperty("medalKey", QString());
            return screen;
        });
        f.page->searchEdited(u"warr"_s);
        QCOMPARE(f.page->list()->numberOfRows(0), 1);
        QCOMPARE(f.page->list()->numberOfRows(1), 0);
        QVERIFY(f.page->list()->isRowSelectable(0, 0));
        f.page->tapRow(0, 0);
        Screen *top = f.ts.navigator.top(3);
        QCOMPARE(top->className(), u"AchievementListScreen"_s);
        QCOMPARE(top->property("medalKey").toString(), u"warrior"_s);
    }

    void closingTheProfileTakesTheOverlayDown()
    {
        TestServices ts;
        registerPlayersScreens(ts.factory);
        ts.navigator.setRoot(3, new Screen(ts.services, u"Root"_s, u"Ironvale/Players"_s));
        ts.navigator.setCurrentTab(3);
        Screen *profile = ts.factory.create(u"PlayerProfileScreen"_s, ts.services);
        ts.navigator.pushOnTab(3, profile, false);
        QVERIFY(ts.overlay.isVisible());
        QPointer<Screen> watch(profile);
        ts.navigator.pop(3);
        QTRY_VERIFY(!watch);
        QVERIFY(!ts.overlay.isVisible());
        QCOMPARE(ts.http.respondLast(envelope(info())), true);
        QCOMPARE(ts.http.count(), 1);
    }
};

QTEST_MAIN(TstPlayerProfile)
#include "tst_playerprofile.moc"
