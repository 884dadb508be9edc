// The player search against faked answers: the request and its region, the
// latest answer winning, Cancel, the region menu, the highlight, the tap.
#include "PlayerSearchScreen.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "TestServices.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a successful answer with one record for each row, in the given order. The nickname is a
// QJsonValue and not a string so that a test can pass JSON null.
QJsonObject accounts(std::initializer_list<std::pair<QJsonValue, qint64>> rows)
{
    QJsonArray data;
    for (const auto &[nickname, id] : rows)
        data.append(QJsonObject{{u"nickname"_s, nickname}, {u"account_id"_s, id}});
    return {{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

struct Fixture
{
    TestServices ts;
    PlayerSearchScreen *page = nullptr;

    Fixture()
    {
        registerPlayersScreens(ts.factory);
        page = static_cast<PlayerSearchScreen *>(ts.factory.create(u"PlayerSearchScreen"_s, ts.services));
        ts.navigator.setRoot(3, page);
        ts.navigator.setCurrentTab(3);
        page->setUpOnce();
    }
};

} // namespace

class TstPlayerSearch : public QObject
{
    Q_OBJECT

private slots:
    void setUpSearchesOnTheStoredRegion_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("keyRegion");
        QTest::newRow("none") << QString() << u"NA"_s << u"NA"_s << u"NA"_s;
        QTest::newRow("EU") << u"EU"_s << u"EU"_s << u"EU"_s << u"EU"_s;
        QTest::newRow("ASIA sends the NA key") << u"ASIA"_s << u"ASIA"_s << u"ASIA"_s << u"NA"_s;
        QTest::newRow("unknown") << u"XX"_s << u"NA"_s << u"NA"_s << u"NA"_s;
    }
    void setUpSearchesOnTheStoredRegion()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(QString, host);
        QFETCH(QString, keyRegion);
        TestServices ts;
        if (!stored.isEmpty())
            ts.defaults.setObject(u"regionServer"_s, stored);
        registerPlayersScreens(ts.factory);
        auto *page = ts.factory.create(u"PlayerSearchScreen"_s, ts.services);
        ts.navigator.setRoot(3, page);
        page->setUpOnce();
        QCOMPARE(page->title(), u"Players"_s);
        QCOMPARE(page->rightBarButton().title, code);
        QCOMPARE(ts.http.count(), 1);
        const auto &request = ts.http.at(0);
        QCOMPARE(request.url.toString(), ts.config.apiHost(host) + u"/ivl/account/list/"_s);
        QCOMPARE(request.pairs, (QList<std::pair<QString, QString>>{
                                    {u"application_id"_s, ts.config.apiKey(keyRegion)}, {u"search"_s, u""_s}}));
        QVERIFY(ts.overlay.isVisible());
    }

    void typingSearchesEveryChangeAndTheLatestAnswerWins()
    {
        Fixture f;
        f.ts.http.respondLast(QJsonObject{{u"status"_s, u"error"_s}}); // the empty first search
        f.page->searchEdited(u"a"_s);
        f.page->searchEdited(u"ab"_s);
        QCOMPARE(f.ts.http.count(), 3);
        QCOMPARE(f.ts.http.at(1).param(u"search"_s), u"a"_s);
        QCOMPARE(f.ts.http.at(2).param(u"search"_s), u"ab"_s);
        QVERIFY(f.page->showsCancelButton());

        f.ts.http.respond(2, accounts({{u"abby"_s, 2}}));
        QVERIFY(!f.ts.overlay.isVisible());
        f.ts.http.respond(1, accounts({{u"alan"_s, 1}, {u"ann"_s, 3}}));   // older: ignored
        QCOMPARE(f.page->rowCount(), 1);
        QCOMPARE(f.page->cellAt(0).textBig1.text, u"abby"_s);
        f.page->searchEdited(u"abc"_s);
        f.page->searchEdited(u"abcd"_s);
        f.ts.http.fail(3); // superseded failure: no alert
        QCOMPARE(f.ts.alerts.history().size(), 0);
        QVERIFY(f.ts.overlay.isVisible()); // abcd is still out

        // Clearing the text sends nothing and keeps the rows.
        f.ts.http.respond(4, accounts({{u"abcd"_s, 9}}));
        f.page->searchEdited(QString());
        QCOMPARE(f.ts.http.count(), 5);
        QVERIFY(!f.page->showsCancelButton());
        QCOMPARE(f.page->rowCount(), 1);
    }

    void failureAlertsAndKeepsTheRows()
    {
        Fixture f;
        f.ts.http.respondLast(accounts({{u"one"_s, 1}}));
        f.page->searchEdited(u"x"_s);
        f.ts.http.failLast();
        QVERIFY(!f.ts.overlay.isVisible());
        QCOMPARE(f.ts.alerts.history().size(), 1);
        QCOMPARE(f.ts.alerts.title(), u"Error"_s);
        QCOMPARE(f.ts.alerts.message(), u"Can not load data"_s);
        QCOMPARE(f.ts.alerts.buttonTitles(), QStringList{u"Dismiss"_s});
        QCOMPARE(f.page->rowCount(), 1);
        // An API error (no `data`) empties the list without a message.
        f.page->searchEdited(u"xy"_s);
        f.ts.http.respondApiError(f.ts.http.count() - 1);
        QCOMPARE(f.page->rowCount(), 0);
        QCOMPARE(f.ts.alerts.history().size(), 1);
    }

    void cancelWithARequestInFlight()
    {
        Fixture f;
        f.ts.http.respondLast(accounts({{u"one"_s, 1}}));
        f.page->pullToRefresh();
        QVERIFY(f.page->isRefreshing());
        f.page->searchEdited(u"on"_s);
        f.page->searchCancelled();
        QCOMPARE(f.page->searchText(), QString());
        QCOMPARE(f.page->rowCount(), 0);
        QVERIFY(!f.ts.overlay.isVisible());
        QVERIFY(!f.page->isRefreshing());
        const int sent = f.ts.http.count();
        f.ts.http.fail(sent - 1);
        f.ts.http.respond(sent - 2, accounts({{u"late"_s, 5}}));
        QCOMPARE(f.page->rowCount(), 0);
        QCOMPARE(f.ts.alerts.history().size(), 0);
        QCOMPARE(f.ts.http.count(), sent);
    }

    void regionMenuRepointsAndRepeatsTheSearch()
    {
        Fixture f;
        f.ts.http.respondLast(accounts({{u"na player"_s, 11}}));
        f.page->searchEdited(u"pl"_s);
        f.ts.http.respondLast(accounts({{u"na player"_s, 11}}));
        f.page->triggerBarButton(1);
        QVERIFY(f.ts.menus.isOpen());
        const auto &items = f.ts.menus.request().items;
        QStringList texts;
        for (const MenuItem &item : items) {
            texts.append(item.text);
            QCOMPARE(item.image, u"Menu_icon_locations.png"_s);
        }
        QCOMPARE(texts, (QStringList{u"  North American Server"_s, u"  European Server"_s,
                                     u"  Russian Server"_s, u"  Asian Server"_s}));
        QCOMPARE(f.ts.menus.request().alignment, MenuPresenter::Right);

        f.ts.menus.choose(2); // RU; its search fails
        QCOMPARE(f.ts.defaults.stringForKey(u"regionServer"_s), u"RU"_s);
        QCOMPARE(f.page->rightBarButton().title, u"RU"_s);
        QCOMPARE(f.page->client(), f.ts.config.apiHost(u"RU"_s));
        QCOMPARE(f.ts.http.last().url.host(), QUrl(f.ts.config.apiHost(u"RU"_s)).host());
        QCOMPARE(f.ts.http.last().param(u"search"_s), u"pl"_s);
        f.ts.http.failLast();

        // The row found on NA still opens on NA.
        f.ts.alerts.press(0);
        f.page->tapRow(0);
        auto *profile = qobject_cast<PlayerProfileScreen *>(f.ts.navigator.top(3));
        QVERIFY(profile);
        QCOMPARE(profile->client(), f.ts.config.apiHost(u"NA"_s));
        QCOMPARE(profile->AppID(), f.ts.config.apiKey(u"NA"_s));
        QCOMPARE(profile->accountID(), 11);
        QCOMPARE(profile->title(), u"na player"_s);
        QCOMPARE(f.ts.http.last().path(), u"/ivl/account/info/"_s);
        QCOMPARE(f.ts.http.last().param(u"account_id"_s), u"11"_s);
    }

    void highlight_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QJsonValue>("nickname");
        QTest::addColumn<bool>("shimmers");
        QTest::newRow("exact, other case") << u"playerone"_s << QJsonValue(u"PlayerOne"_s) << true;
        QTest::newRow("longer name") << u"playerone"_s << QJsonValue(u"PlayerOne2"_s) << false;
        QTest::newRow("null nickname") << u"playerone"_s << QJsonValue(QJsonValue::Null) << false;
    }
    void highlight()
    {
        QFETCH(QString, search);
        QFETCH(QJsonValue, nickname);
        QFETCH(bool, shimmers);
        Fixture f;
        f.page->searchEdited(search);
        f.ts.http.respondLast(accounts({{u"first"_s, 1}, {nickname, 2}}));
        const ShowCell cell = f.page->cellAt(1);
        QCOMPARE(cell.textBig1.shimmer, shimmers);
        QCOMPARE(cell.textBig1.fontSize, shimmers ? 40.0 : 30.0);
        QCOMPARE(cell.textBig1.text, nickname.toString());
        QCOMPARE(f.page->shimmerTextSearch(), shimmers ? search.toUpper() : QString());
        QVERIFY(cell.disclosure);
        // Odd rows tinted, even rows clear.
        QCOMPARE(cell.backgroundColor.alpha(), 26);
        QCOMPARE(f.page->cellAt(0).backgroundColor.alpha(), 0);
        // A null nickname still opens the profile, without a title.
        f.page->tapRow(1);
        auto *profile = qobject_cast<PlayerProfileScreen *>(f.ts.navigator.top(3));
        QVERIFY(profile);
        QCOMPARE(profile->title(), nickname.toString());
    }
    // An older search answer that comes after a row opened a profile leaves
    // the overlay of the profile's loading up.
    void aSupersededAnswerLeavesTheProfilesOverlay_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answer") << false;
        QTest::newRow("failure") << true;
    }
    void aSupersededAnswerLeavesTheProfilesOverlay()
    {
        QFETCH(bool, fails);
        Fixture f;
        f.ts.http.respondLast(accounts({}));
        f.page->searchEdited(u"a"_s);
        f.page->searchEdited(u"ab"_s);
        f.ts.http.respondLast(accounts({{u"abby"_s, 2}}));
        f.page->tapRow(0);
        auto *profile = qobject_cast<PlayerProfileScreen *>(f.ts.navigator.top(3));
        QVERIFY(profile);
        QVERIFY(f.ts.overlay.isVisible());
        const int info = f.ts.http.count() - 1;
        QVERIFY(f.ts.http.at(info).url.path().endsWith(u"/account/info/"_s));
        if (fails)
            f.ts.http.fail(1);
        else
            f.ts.http.respond(1, accounts({{u"alan"_s, 1}}));
        QVERIFY(f.ts.overlay.isVisible());
        QCOMPARE(f.ts.alerts.history().size(), 0);
        QCOMPARE(f.page->rowCount(), 1);
    }
};

// No window is drawn here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstPlayerSearch)
#include "tst_playersearch.moc"
