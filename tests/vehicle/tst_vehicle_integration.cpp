// Two vehicles of the demo backend over real HTTP: both columns fill, a gun
// pick changes the table, and each vehicle's record is written to its file.
#include "VehicleProfileScreen.h"
#include "VehicleScreens.h"

#include "DemoServer.h"
#include "TestServices.h"
#include "api/GameApi.h"
#include "json/Json.h"
#include "services/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The test's services: the real state ones of TestServices, with the real HTTP client.
struct LiveServices
{
    // Members are built from the top down and destroyed from the bottom up, so ts comes first: the
    // HTTP client and services below take their arguments from it.
    TestServices ts;
    QNetworkAccessManager manager;
    QtHttpClient http{manager, ts.config.secrets()};
    ScreenFactory factory;
    // navigator is passed here before its own constructor has run, so building Services may bind
    // to it but must not call it.
    Services services{ts.config, ts.localizer, http, ts.defaults, ts.cache, ts.overlay, ts.alerts,
                      navigator, ts.menus, ts.device, ts.system, factory, ts.store};
    Navigator navigator; // last: the screens go first
};

// A record as the catalogue builds it: the list entry and the profile without modules.
UnitRecord fetchRecord(Services &s, const QString &id)
{
    // Both requests are sent before the wait starts, so their answers may arrive in either order.
    const GameApi api = s.gameApi();
    QJsonObject core;
    QJsonValue profile;
    bool listDone = false, profileDone = false;
    // The callbacks write to the locals above by reference. This object is declared after them, so
    // it is destroyed before them on every return, the timeout included.
    QObject context;
    s.http.send(api.request(api.encyclopediaHost(), api.encyclopediaKey(), GameApi::VehiclesPath,
                            {{u"language"_s, api.language()}, {u"tank_id"_s, id}}),
                &context,
                [&](const QJsonValue &doc) {
                    core = Json::at(doc, u"data"_s, id).toObject();
                    // A flag says that a request has ended, not that it succeeded. The error
                    // callbacks set it too, so a failure ends the wait at once instead of using up
                    // the ten seconds.
                    listDone = true;
                },
                [&](const HttpError &) { listDone = true; });
    s.http.send(api.vehicleProfile(id), &context,
                [&](const QJsonValue &doc) {
                    profile = Unit::firstProfileOfAnswer(doc);
                    profileDone = true;
                },
                [&](const HttpError &) { profileDone = true; });
    if (!QTest::qWaitFor([&] { return listDone && profileDone; }, 10000))
        return {};
    // After a failed request core is still empty or profile is still null, and either one gives an
    // empty record. A half-filled record is never returned.
    return core.isEmpty() || !profile.isObject() ? UnitRecord{} : Unit::make(core, profile);
}

} // namespace

class TstVehicleIntegration : public QObject
{
    Q_OBJECT
private slots:
    void twoVehiclesAndAGunPick();
};

void TstVehicleIntegration::twoVehiclesAndAGunPick()
{
    DemoServer demo;
    QVERIFY(demo.start());
    LiveServices live;
    live.ts.config.pointAt(demo.baseUrl());
    registerVehicleScreens(live.factory);

    const UnitRecord first = fetchRecord(live.services, u"59393"_s);
    const UnitRecord second = fetchRecord(live.services, u"273"_s);
    QVERIFY2(Unit::isPresent(first) && Unit::isPresent(second), "the demo world lacks vehicles 59393 and 273");

    auto *screen = qobject_cast<VehicleProfileScreen *>(live.factory.create(u"VehicleProfileScreen"_s, live.services));
    QVERIFY(screen);
    screen->setUnits(2, first, second);
    live.navigator.setRoot(0, screen);
    QTRY_VERIFY_WITH_TIMEOUT(!screen->sections()->value(1, u"HitPoints"_s).text.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!screen->sections()->value(2, u"HitPoints"_s).text.isEmpty(), 10000);
    QVERIFY(!screen->modules()->runDefaultModule(1));

    // Each vehicle's record goes to its own file after its notes load.
    QTRY_VERIFY_WITH_TIMEOUT(live.ts.cache.exists(u"59393top.dat"_s), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(live.ts.cache.exists(u"273top.dat"_s), 10000);
    live.ts.cache.waitForWrites();
    const auto stored = live.ts.cache.load(u"273top.dat"_s);
    QVERIFY(stored.ok());
    QCOMPARE(Unit::tankId(stored.document.toObject()), u"273"_s);

    // Pick another gun for column 1: the table shows it.
    const QList<ModuleEntry> guns = screen->modules()->moduleList(1, ModuleKind::Gun);
    int row = -1;
    for (int i = 0; i < guns.size(); ++i) {
        if (Json::text(guns.at(i).value(u"module_id"_s)) != screen->modules()->chosenId(1, ModuleKind::Gun))
            row = i;
    }
    if (row < 0)
        QSKIP("vehicle 59393 has one gun in this world");
    const QString picked = Json::text(guns.at(row).value(u"name"_s));
    QStringList before;
    for (const QString &name : {u"gunRateOfFire"_s, u"gunCaliber"_s, u"gunDamage"_s, u"gunPenetration"_s,
                                u"gunReloadTime"_s, u"gunAimTime"_s, u"gunDispersion"_s, u"gunXP"_s, u"gunPrice"_s})
        before << screen->sections()->value(1, name).text;
    screen->modules()->tapModuleButton(1, int(ModuleKind::Gun));
    QVERIFY(live.ts.menus.isOpen());
    live.ts.menus.choose(row);
    QTRY_COMPARE_WITH_TIMEOUT(
        Json::text(Json::at(Unit::profile(screen->unit(1)), u"gun"_s, u"name"_s)), picked, 10000);
    QStringList after;
    for (const QString &name : {u"gunRateOfFire"_s, u"gunCaliber"_s, u"gunDamage"_s, u"gunPenetration"_s,
                                u"gunReloadTime"_s, u"gunAimTime"_s, u"gunDispersion"_s, u"gunXP"_s, u"gunPrice"_s})
        after << screen->sections()->value(1, name).text;
    QVERIFY2(before != after, qPrintable(before.join(u" | "_s)));
    QCOMPARE(screen->modules()->moduleButton(1, ModuleKind::Gun).title, picked);

    // The request carried the picked gun and the other chosen modules.
    bool sent = false;
    for (const LoggedRequest &r : demo.requestLog()) {
        if (!r.path.endsWith(u"/vehicleprofile//"_s))
            continue;
        for (const auto &[name, value] : r.query) {
            if (name == u"gun_id"_s && value == Json::text(guns.at(row).value(u"module_id"_s)))
                sent = true;
        }
    }
    QVERIFY(sent);
}

QTEST_MAIN(TstVehicleIntegration)
#include "tst_vehicle_integration.moc"
