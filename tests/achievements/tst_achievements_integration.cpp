// The achievement catalogue against the demo backend over real HTTP: it
// opens and stores its list, searches, and opens an achievement with options
// (whose first option misses one nation picture) and one without.
#include "AchievementDetailScreen.h"
#include "AchievementsScreens.h"
#include "AchievementListScreen.h"

#include "DemoServer.h"
#include "TestServices.h"
#include "services/QtHttpClient.h"

#include <QJsonArray>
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

int rowOf(const AchievementListScreen &c, const std::function<bool(const QJsonObject &)> &wanted)
{
    for (int i = 0; i < c.rowCount(); ++i) {
        if (wanted(c.model().row(i).record))
            return i;
    }
    return -1;
}
} // namespace

class TstAchievementsIntegration : public QObject
{
    Q_OBJECT
private slots:
    void catalogueSearchAndBothDetails()
    {
        DemoServer demo;
        QVERIFY(demo.start());
        LiveServices live;
        live.ts.config.pointAt(demo.baseUrl());
        registerAchievementsScreens(live.factory);

        auto *c = qobject_cast<AchievementListScreen *>(live.factory.create(u"AchievementListScreen"_s, live.services));
        QVERIFY(c);
        live.navigator.setRoot(0, c);
        QTRY_VERIFY_WITH_TIMEOUT(c->rowCount() > 100, 10000);
        QVERIFY(!live.ts.overlay.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(live.ts.cache.exists(DataCache::Achievements), 5000);
        QVERIFY(c->sectionCount() >= 4);

        // The bundled picture needs no download.
        c->updateSearchResultsForSearchController(u"MASTERY"_s);
        const int mastery = rowOf(*c, [](const QJsonObject &r) { return r.value(u"name"_s) == u"markOfMastery"_s; });
        QVERIFY(mastery >= 0);
        QCOMPARE(c->model().row(mastery).cell.icon1.name, u"markOfMastery4.png"_s);

        c->tapRow(mastery);
        auto *options = qobject_cast<AchievementDetailScreen *>(live.navigator.top(0));
        QVERIFY(options && !options->showsRecord());
        QCOMPARE(options->rowCount(), 4);
        options->tapRow(0);
        auto *fields = qobject_cast<AchievementDetailScreen *>(live.navigator.top(0));
        QVERIFY(fields && fields->showsRecord());
        int nationRows = 0;
        for (int i = 0; i < fields->rowCount(); ++i)
            nationRows += fields->countChars(i) == 240.0 && i > 1;
        QCOMPARE(nationRows, 3); // four nations, one without a picture

        live.navigator.popToRoot(0);
        c->searchCancelled();
        const int plain = rowOf(*c, [](const QJsonObject &r) { return r.value(u"options"_s).isNull(); });
        QVERIFY(plain >= 0);
        c->tapRow(plain);
        auto *single = qobject_cast<AchievementDetailScreen *>(live.navigator.top(0));
        QVERIFY(single && single->showsRecord());
        QVERIFY(single->rowCount() > 0);
    }
};

QTEST_MAIN(TstAchievementsIntegration)
#include "tst_achievements_integration.moc"
