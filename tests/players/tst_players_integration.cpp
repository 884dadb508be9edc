// The Players screens against the demo backend over real HTTP: a search finds
// PlayerOne, its profile loads, and the three segments fill; the fixed case
// accounts come through with their odd data.
#include "PlayerSearchScreen.h"
#include "PlayerTanks.h"
#include "PlayerProfileScreen.h"
#include "PlayersScreens.h"

#include "DemoServer.h"
#include "TestServices.h"
#include "json/Json.h"
#include "services/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// TestServices with two parts replaced: a real HTTP client and a navigator of its own. Screens
// must be made with live.services and looked up in live.navigator, not in ts. Members are built in
// the order declared, so ts and manager have to come before http, which uses both.
struct LiveServices
{
    TestServices ts;
    QNetworkAccessManager manager;
    QtHttpClient http{manager, ts.config.secrets()};
    Services services{ts.config, ts.localizer, http, ts.defaults, ts.cache, ts.overlay, ts.alerts,
                      navigator, ts.menus, ts.device, ts.system, ts.factory, ts.store};
    Navigator navigator;
};

} // namespace

class TstPlayersIntegration : public QObject
{
    Q_OBJECT

private slots:
    void searchOpenAndWalkTheSegments()
    {
        DemoServer demo;
        QVERIFY(demo.start());
        LiveServices live;
        live.ts.config.pointAt(demo.baseUrl());
        registerPlayersScreens(live.ts.factory);
        auto *search = static_cast<PlayerSearchScreen *>(live.ts.factory.create(u"PlayerSearchScreen"_s, live.services));
        live.navigator.setRoot(3, search);
        live.navigator.setCurrentTab(3);
        search->setUpOnce();
        QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);

        search->searchEdited(u"playerone"_s);
        QTRY_VERIFY_WITH_TIMEOUT(search->rowCount() >= 2, 10000);
        QCOMPARE(search->cellAt(0).textBig1.text, u"PlayerOne"_s);
        QVERIFY(search->cellAt(0).textBig1.shimmer);
        search->tapRow(0);
        auto *profile = qobject_cast<PlayerProfileScreen *>(live.navigator.top(3));
        QVERIFY(profile);
        QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);
        QCOMPARE(live.ts.alerts.history().size(), 0);
        QVERIFY(profile->list()->numberOfRows(0) > 10);

        profile->segmentValueChange(PlayerProfileScreen::Tanks);
        QTRY_VERIFY_WITH_TIMEOUT(profile->list()->numberOfRows(0) > 0, 10000);
        QVERIFY(profile->list()->cellAt(0, 0).textBigRight.text.startsWith(u"Win: "_s));
        QVERIFY(profile->list()->cellAt(0, 0).icon1.url.scheme().startsWith(u"http"_s));
        profile->segmentValueChange(PlayerProfileScreen::Medals);
        QVERIFY(profile->list()->numberOfSections() > 0);
        QVERIFY(!live.ts.overlay.isVisible());
    }

    void caseAccounts()
    {
        DemoServer demo;
        QVERIFY(demo.start());
        LiveServices live;
        live.ts.config.pointAt(demo.baseUrl());
        registerPlayersScreens(live.ts.factory);
        auto *search = static_cast<PlayerSearchScreen *>(live.ts.factory.create(u"PlayerSearchScreen"_s, live.services));
        live.navigator.setRoot(3, search);
        live.navigator.setCurrentTab(3);
        search->setUpOnce();
        search->searchEdited(u"case"_s);
        QTRY_VERIFY_WITH_TIMEOUT(search->rowCount() == 4, 10000);
        QMap<QString, int> rows;
        for (int i = 0; i < 4; ++i)
            rows.insert(search->cellAt(i).textBig1.text, i);
        QVERIFY(rows.contains(QString())); // the null nickname

        auto open = [&](const QString &name) {
            live.navigator.popToRoot(3);
            search->tapRow(rows.value(name));
            auto *p = qobject_cast<PlayerProfileScreen *>(live.navigator.top(3));
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000); }();
            return p;
        };
        PlayerProfileScreen *equal = open(u"CaseEqualRatios"_s);
        QVERIFY(equal);
        equal->segmentValueChange(PlayerProfileScreen::Tanks);
        QTRY_VERIFY_WITH_TIMEOUT(equal->tanksDataSaved().size() == 5, 10000);
        const int best = PlayerTanks::mostEfficient(equal->tanksDataSaved());
        QCOMPARE(Json::integer(Json::at(equal->tanksDataSaved().at(best), u"body"_s, u"statistics"_s, u"battles"_s)), 20);

        PlayerProfileScreen *nullStats = open(u"CaseNullStats"_s);
        QVERIFY(nullStats);
        QCOMPARE(live.ts.alerts.history().size(), 0);
        nullStats->segmentValueChange(PlayerProfileScreen::Stats);
        QVERIFY(nullStats->list()->numberOfSections() <= 1);

        PlayerProfileScreen *unnamed = open(QString());
        QVERIFY(unnamed);
        QCOMPARE(unnamed->title(), QString());
        unnamed->segmentValueChange(PlayerProfileScreen::Tanks);
        QTRY_VERIFY_WITH_TIMEOUT(unnamed->list()->numberOfRows(0) == 3, 10000);
        QCOMPARE(unnamed->list()->cellAt(0, 2).textBigRight.text, u"Win: 0.00%"_s);
    }
};

QTEST_MAIN(TstPlayersIntegration)
#include "tst_players_integration.moc"
