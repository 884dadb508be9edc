// The Clans tab against the demo backend over real HTTP: a search by tag,
// the clan's details with its members by rank, the member filter, and a
// member's profile opened from there.
#include "ClanSections.h"
#include "ClanSearchScreen.h"
#include "ClanScreen.h"
#include "ClansFixtures.h"

#include "DemoServer.h"
#include "TestServices.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/ProgressOverlay.h"
#include "services/QtHttpClient.h"

#if defined(IRONVALE_TEST_WITH_PLAYERS)
#include "PlayersScreens.h"
#endif

#include <QNetworkAccessManager>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The real state services of TestServices, with the real HTTP client.
struct LiveServices
{
    TestServices ts;
    QNetworkAccessManager manager;
    QtHttpClient http{manager, ts.config.secrets()};
    ScreenFactory factory;
    Services services{ts.config, ts.localizer, http, ts.defaults, ts.cache, ts.overlay, ts.alerts,
                      navigator, ts.menus, ts.device, ts.system, factory, ts.store};
    Navigator navigator; // last: the screens go first
};

} // namespace

class TstClansIntegration : public QObject
{
    Q_OBJECT
private slots:
    void searchOpenFilterAndOpenAMember();
};

void TstClansIntegration::searchOpenFilterAndOpenAMember()
{
    DemoServer demo;
    QVERIFY(demo.start());
    LiveServices live;
    live.ts.config.pointAt(demo.baseUrl());
    registerClansScreens(live.factory);
#if defined(IRONVALE_TEST_WITH_PLAYERS)
    registerPlayersScreens(live.factory);
#else
    registerPlayerStandIn(live.factory);
#endif
    auto *clans = qobject_cast<ClanSearchScreen *>(live.factory.create(u"ClanSearchScreen"_s, live.services));
    live.navigator.setRoot(4, clans);
    live.navigator.setCurrentTab(4);
    QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);
    QCOMPARE(clans->rowCount(), 0); // the empty search finds nothing

    // A tag in lower case finds the clan, named as it is.
    clans->searchEdited(u"ironl"_s);
    QTRY_VERIFY_WITH_TIMEOUT(clans->rowCount() > 0 && !live.ts.overlay.isVisible(), 10000);
    QCOMPARE(clans->cellAt(0).text1.text, u"Iron Legion"_s);
    QCOMPARE(clans->cellAt(0).text3.text, u"IRONL"_s);
    QCOMPARE(clans->cellAt(0).text2.text, u"40 members"_s);
    QVERIFY(!clans->cellAt(0).text1.shimmer);

    clans->tapRow(0);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ClanScreen *>(live.navigator.top(4)), 10000);
    auto *details = qobject_cast<ClanScreen *>(live.navigator.top(4));
    QCOMPARE(details->title(), u"Iron Legion"_s);
    QVERIFY(!live.ts.overlay.isVisible());
    QVERIFY(!live.ts.alerts.isShowing());
    const int members = details->numberOfSections() - 1;
    QCOMPARE(details->sectionKey(members), u"members"_s);
    // Every member is listed, those of other roles after the eleven.
    QCOMPARE(details->rowCountIn(members), 40);
    const QJsonArray ranked = details->dataSource().value(u"members"_s).toArray();
    QCOMPARE(ranked.first().toObject().value(u"role"_s).toString(), u"commander"_s);
    int lastKnown = -1, firstOther = int(ranked.size());
    for (int i = 0; i < ranked.size(); ++i) {
        const bool known = ClanSections::rankOrder().contains(ranked.at(i).toObject().value(u"role"_s).toString());
        if (known)
            lastKnown = i;
        else
            firstOther = qMin(firstOther, i);
    }
    QVERIFY(firstOther < int(ranked.size()));
    QVERIFY(lastKnown < firstOther);
    QCOMPARE(details->cellAt(0, 0).icon2.url.host(), demo.baseUrl().host());

    // "officer" keeps the members whose role name says officer.
    details->searchEdited(u"officer"_s);
    QCOMPARE(details->numberOfSections(), 1);
    const int officers = details->rowCountIn(0);
    QVERIFY(officers >= 6);
    for (int row = 0; row < officers; ++row)
        QVERIFY(details->cellAt(0, row).text2.text.contains(u"Officer"_s));

    const QJsonObject member = details->dataSource().value(u"members"_s).toArray().at(1).toObject();
    details->tapRowAt(0, 1);
    Screen *player = live.navigator.top(4);
    QVERIFY(player && player->className() == u"PlayerProfileScreen"_s);
    QCOMPARE(player->property("accountID").toLongLong(), member.value(u"account_id"_s).toInteger());
    QCOMPARE(player->property("shownName").toString(), member.value(u"account_name"_s).toString());
    QCOMPARE(player->property("client").toString(), details->client());
    QTRY_VERIFY_WITH_TIMEOUT(!live.ts.overlay.isVisible(), 10000);
    QVERIFY(!live.ts.alerts.isShowing());
}

QTEST_MAIN(TstClansIntegration)
#include "tst_clans_integration.moc"
