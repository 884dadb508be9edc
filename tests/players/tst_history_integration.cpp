// Two openings of a player against the demo backend, with battles played in
// between (the demo's play control): two snapshots, and the profile and the
// history screen show what those battles gave; the stored copy opens the
// player again once the backend is gone.
#include "PlayerHistoryScreen.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "DemoServer.h"
#include "StoreWait.h"
#include "TestServices.h"
#include "services/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Puts the real HTTP client and the player screens on top of the rig's store, configuration and
// alerts. The test starts a demo server, points the configuration at it, and lets openProfile
// build a player screen as the root of tab 3; it then compares what the store holds with what the
// screen reports. LiveServices passes its own navigator to the services, so screens are looked up
// in live.navigator, not in the rig. The configuration must point at the server before a host is
// read from it.
struct LiveServices
{
    TestServices ts;
    QNetworkAccessManager manager;
    QtHttpClient http{manager, ts.config.secrets()};
    Services services{ts.config, ts.localizer, http, ts.defaults, ts.cache, ts.overlay, ts.alerts,
                      navigator, ts.menus, ts.device, ts.system, ts.factory, ts.store};
    // Declared last, so it is destroyed first, while the services and the HTTP client that its
    // screens were created with still exist.
    Navigator navigator;
};

PlayerProfileScreen *openProfile(LiveServices &live, qint64 accountId)
{
    Screen *screen = live.ts.factory.create(u"PlayerProfileScreen"_s, live.services);
    screen->setProperty("client", live.ts.config.value(Config::apiHostKey(u"EU"_s)));
    screen->setProperty("AppID", live.ts.config.apiKey(u"EU"_s));
    screen->setProperty("accountID", accountId);
    screen->setProperty("shownName", u"PlayerOne"_s);
    live.navigator.setRoot(3, screen);
    live.navigator.setCurrentTab(3);
    screen->setUpOnce();
    return qobject_cast<PlayerProfileScreen *>(screen);
}

} // namespace

class TstHistoryIntegration : public QObject
{
    Q_OBJECT

private slots:
    void twoSnapshotsWithBattlesBetween()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto demo = std::make_unique<DemoServer>();
        QVERIFY(demo->start());
        LiveServices live;
        live.ts.config.pointAt(demo->baseUrl());
        registerPlayersScreens(live.ts.factory);

        // The account of PlayerOne, as the search finds it.
        const QString host = live.ts.config.value(Config::apiHostKey(u"EU"_s));
        QJsonValue found;
        live.http.send(live.services.gameApi().accountList(host, live.ts.config.apiKey(u"EU"_s), u"PlayerOne"_s),
                       nullptr, [&found](const QJsonValue &d) { found = d; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(found.isObject(), 10000);
        const qint64 account = qint64(found[u"data"_s][0][u"account_id"_s].toDouble());
        QVERIFY(account > 0);

        PlayerProfileScreen *first = openProfile(live, account);
        QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);
        QCOMPARE(live.ts.alerts.history().size(), 0);
        QVERIFY(!first->record()->hasHistory());
        QCOMPARE(StoreWait::snapshots(live.ts.store, u"EU"_s, account).size(), 1);

        demo->playBattles(account, 20);
        PlayerProfileScreen *second = openProfile(live, account);
        QTRY_VERIFY_WITH_TIMEOUT(second->record()->hasHistory(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);
        const QList<LocalStore::Snapshot> history = StoreWait::snapshots(live.ts.store, u"EU"_s, account);
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(1).counters.battles - history.at(0).counters.battles, 20);
        const PlayerHistory::Since &since = second->record()->comparison()->figures;
        QCOMPARE(since.battles, 20);
        QCOMPARE(*since.winRate, 55.0);        // the demo wins 11 of every 20
        QCOMPARE(*since.averageDamage, 1500.0);
        QCOMPARE(*since.averageXp, 700.0);
        QVERIFY(second->record()->sinceText().contains(u"20 battles, 55.00 % wins, 1,500 damage, 700 XP"_s));

        second->openHistory();
        auto *chart = qobject_cast<PlayerHistoryScreen *>(live.navigator.top(3));
        QVERIFY(chart);
        QTRY_COMPARE(chart->points().size(), 2);
        QVERIFY(!chart->dateTicks()->lines().isEmpty());

        // The backend is gone: the player opens from the database.
        demo.reset();
        PlayerProfileScreen *offline = openProfile(live, account);
        QTRY_VERIFY(offline->record()->showsStoredData());
        QVERIFY(offline->list()->numberOfSections() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);
        QCOMPARE(live.ts.alerts.history().size(), 0);
        QVERIFY(offline->record()->offlineText().startsWith(u"Offline: data of "_s));
    }
};

QTEST_MAIN(TstHistoryIntegration)
#include "tst_history_integration.moc"
