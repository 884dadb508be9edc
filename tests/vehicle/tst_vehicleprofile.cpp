// The profile screen against faked network answers: loading, defaults, picks,
// shells, comparison, notes and the cache write, layout and navigation.
#include "VehicleProfileScreen.h"
#include "VehicleFixtures.h"
#include "VehiclePicker.h"
#include "VehicleScreens.h"

#include "TestServices.h"
#include "json/Json.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the catalogue container: records what the profile handed over.
class FakePicker : public Screen, public VehiclePicker
{
public:
    explicit FakePicker(Services &s) : Screen(s, u"CataloguePicker"_s, u"Ironvale/Test"_s) {}
    void setPickContext(int number, const UnitRecord &u1, const UnitRecord &u2) override
    {
        unitNumber = number;
        unit1 = u1;
        unit2 = u2;
    }
    int unitNumber = -1;
    UnitRecord unit1, unit2;
};

struct Fixture
{
    TestServices ts;
    VehicleProfileScreen *screen = nullptr;

    Fixture()
    {
        ts.navigator.setCurrentTab(2);
        ts.navigator.setRoot(2, new Screen(ts.services, u"CatalogueScreen"_s, u"Ironvale/Test"_s));
        registerVehicleScreens(ts.factory);
        ts.factory.registerScreen(u"CataloguePicker"_s, [](Services &s) { return new FakePicker(s); });
    }
    // Opens the profile as the catalogue does: create, hand over, push.
    VehicleProfileScreen *open(const UnitRecord &unit1, const UnitRecord &unit2 = {}, int unitNumber = 0)
    {
        screen = static_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
        screen->setUnits(unitNumber, unit1, unit2);
        ts.navigator.push(screen);
        return screen;
    }
    int profileRequest(int vehicle) const
    {
        for (int i : ts.http.pending()) {
            if (ts.http.at(i).path().endsWith(u"/vehicleprofile//"_s)
                && ts.http.at(i).param(u"tank_id"_s) == QString::number(vehicle))
                return i;
        }
        return -1;
    }
    int notesRequest() const { return ts.http.pendingIndex(u"getWiki.php"_s); }
    QString text(int column, const QString &row) const { return screen->sections()->value(column, row).text; }
    QColor color(int column, const QString &row) const { return screen->sections()->value(column, row).color; }
};

UnitRecord alpha() { return vehicleFixture(u"alpha_record.json"_s); }
UnitRecord bravo() { return vehicleFixture(u"bravo_record.json"_s); }
QJsonObject alphaAnswer() { return vehicleFixture(u"alpha_profile.json"_s); }
QJsonObject bravoAnswer() { return vehicleFixture(u"bravo_profile.json"_s); }

// The alpha answer with another gun mounted.
QJsonObject alphaAnswerWithGun(const QString &gun, double fireRate)
{
    QJsonObject doc = alphaAnswer();
    QJsonObject data = doc[u"data"_s].toObject();
    QJsonObject profile = data[u"1001"_s].toObject();
    QJsonObject g = profile[u"gun"_s].toObject();
    g[u"name"_s] = gun;
    g[u"fire_rate"_s] = fireRate;
    profile[u"gun"_s] = g;
    data[u"1001"_s] = profile;
    doc[u"data"_s] = data;
    return doc;
}

const QColor White(Qt::white), Green(Qt::green), Yellow(Qt::yellow);

} // namespace

class TstVehicleProfile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void oneVehicleSendsOneRequestWithEmptyModules();
    void answerFillsTheColumnWithDefaults();
    void singleVehicleFadesTheSecondHeader();
    void apiErrorLeavesTheTableWithoutAlert();
    void transportFailureAlerts();
    void closingMidRequestDismissesTheOverlay();
    void answerWithoutProfileLeavesColumn();
    void laterDefaultWins();
    void pickBeforeTheFirstAnswerOnlyRetitles();
    void picks_data();
    void picks();
    void onlyTheLatestAnswerIsShown();
    void listOutlivingTheScreen();
    void shellButtons();
    void disabledTurretButtonOpensNothing();
    void comparison();
    void notesAndCache_data();
    void notesAndCache();
    void notesOfTheAliasedVehicle();
    void infoView();
    void layoutFollowsTheDevice();
    void stackTrimming();
    void handOver_data();
    void handOver();
    void galleryWithoutPictures();
    void galleryOfBundledPictures_data();
    void galleryOfBundledPictures();
};

void TstVehicleProfile::oneVehicleSendsOneRequestWithEmptyModules()
{
    Fixture f;
    f.open(alpha());
    QCOMPARE(f.ts.http.count(), 1);
    const auto &request = f.ts.http.at(0);
    QCOMPARE(request.method, u"GET"_s);
    QVERIFY(request.path().endsWith(u"/ivl/encyclopedia/vehicleprofile//"_s));
    QCOMPARE(request.param(u"tank_id"_s), u"1001"_s);
    for (const QString &name : {u"radio_id"_s, u"engine_id"_s, u"gun_id"_s, u"turret_id"_s, u"suspension_id"_s}) {
        QVERIFY2(request.hasParam(name), qPrintable(name));
        QCOMPARE(request.param(name), u""_s);
    }
    QVERIFY(request.hasParam(u"application_id"_s));
    QVERIFY(request.hasParam(u"language"_s));
    QVERIFY(!f.screen->workingCopy(2));
    QVERIFY(f.screen->tankId(2).isEmpty());
    QVERIFY(f.screen->workingCopy(1));
    QCOMPARE(f.screen->title(), u"Alpha"_s);
}

void TstVehicleProfile::answerFillsTheColumnWithDefaults()
{
    Fixture f;
    f.open(alpha());
    QVERIFY(f.screen->modules()->runDefaultModule(1));
    QVERIFY(f.ts.http.respond(f.profileRequest(1001), alphaAnswer()));

    // Default modules chosen, flag cleared.
    QCOMPARE(f.screen->modules()->chosenId(1, ModuleKind::Gun), u"11"_s);
    QCOMPARE(f.screen->modules()->chosenId(1, ModuleKind::Turret), u"21"_s);
    QCOMPARE(f.screen->modules()->chosenId(1, ModuleKind::Engine), u"31"_s);
    QCOMPARE(f.screen->modules()->chosenId(1, ModuleKind::Chassis), u"41"_s);
    QCOMPARE(f.screen->modules()->chosenId(1, ModuleKind::Radio), u"51"_s);
    QCOMPARE(f.screen->modules()->moduleButton(1, ModuleKind::Gun).title, u"G1"_s);
    QVERIFY(!f.screen->modules()->runDefaultModule(1));
    QCOMPARE(f.screen->modules()->listItems(1, ModuleKind::Gun), (QStringList{u"G1"_s, u"G2"_s, u"G3"_s, u"G4"_s}));

    // The table.
    QCOMPARE(f.text(1, u"Speed"_s), u"54/20 km/h"_s);
    QCOMPARE(f.text(1, u"HitPoints"_s), u"1,350 HP"_s);
    QCOMPARE(f.text(1, u"HullArmor"_s), u"90/50/40"_s);
    QCOMPARE(f.text(1, u"Price"_s), u"1,500,000 Silver"_s);
    QCOMPARE(f.text(1, u"XP"_s), u"42,000 XP"_s);
    QCOMPARE(f.text(1, u"gunAimTime"_s), u"2.9 sec"_s);
    QCOMPARE(f.text(1, u"gunReloadTime"_s), u"7.67 sec"_s);
    QCOMPARE(f.text(1, u"gunPrice"_s), u"10,000 Silver"_s);
    QCOMPARE(f.text(1, u"gunXP"_s), u"0"_s);
    QCOMPARE(f.text(1, u"gunDamage"_s), u"135/180/225"_s);
    QCOMPARE(f.text(1, u"TurretArmor"_s), u"100/80/60"_s);
    QCOMPARE(f.text(1, u"radioSignal"_s), u"600 m"_s);
    // One vehicle: every value white.
    QCOMPARE(f.color(1, u"HitPoints"_s), White);
    QCOMPARE(f.color(1, u"Price"_s), White);

    // Header.
    QCOMPARE(f.screen->column(1)->title().text, u"Alpha Mk. I"_s);
    // The class by its title, not the server's key.
    QCOMPARE(f.screen->column(1)->type().text, u"Medium Tank"_s);
    QCOMPARE(f.screen->column(1)->classImage().name, u"rapid_med_icon.png"_s);
    QCOMPARE(f.screen->column(1)->tierImage().name, u"6tier.png"_s);
    QCOMPARE(f.screen->column(1)->flag().name, u"nRU.png"_s);
    QCOMPARE(f.screen->column(1)->picture().url, QUrl(u"http://img.example/vehicles/ussr-alpha.png"_s));
    QCOMPARE(f.screen->column(1)->picture().placeholder, u"placeholder.png"_s);
    QVERIFY(f.screen->column(1)->picture().activity);
    QVERIFY(!f.screen->column(1)->vulner().visible);
    QVERIFY(!f.screen->column(1)->weakspot().enabled);

    // Shells: three buttons, the first selected.
    for (int k = 1; k <= 3; ++k)
        QVERIFY(f.screen->modules()->ammoButton(1, k).visible);
    QCOMPARE(f.screen->modules()->ammoButton(1, 2).image, u"Shells_APCR.png"_s);
    QVERIFY(f.screen->modules()->ammoButton(1, 1).selected);

    // The notes load follows.
    QVERIFY(f.notesRequest() >= 0);
}

void TstVehicleProfile::singleVehicleFadesTheSecondHeader()
{
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    QCOMPARE(f.screen->column(2)->title().text, u"Alpha Mk. I"_s);
    QCOMPARE(f.screen->column(2)->title().opacity, 0.3);
    QCOMPARE(f.screen->column(2)->flag().name, u"nRU.png"_s);
    QCOMPARE(f.screen->column(2)->flag().opacity, 0.3);
    QCOMPARE(f.screen->column(2)->picture().opacity, 0.3);
    QVERIFY(!f.screen->column(2)->picture().activity);
    QVERIFY(!f.screen->column(2)->vulner().visible);
    for (const auto &k : ModuleTree::kinds())
        QVERIFY(!f.screen->modules()->moduleButton(2, k.kind).visible);
    QVERIFY(f.text(2, u"HitPoints"_s).isEmpty());
    QVERIFY(f.screen->column(2)->heading().text.isEmpty());
    QCOMPARE(f.screen->column(1)->heading().text, u"Alpha"_s);
}

void TstVehicleProfile::apiErrorLeavesTheTableWithoutAlert()
{
    Fixture f;
    f.open(alpha());
    QTest::ignoreMessage(QtInfoMsg, "JSON error message: INVALID_SEARCH");
    f.ts.http.respondApiError(f.profileRequest(1001));
    QVERIFY(f.text(1, u"HitPoints"_s).isEmpty());
    QVERIFY(f.ts.alerts.history().isEmpty());
    QVERIFY(f.screen->modules()->runDefaultModule(1));
    QCOMPARE(f.notesRequest(), -1);
}

void TstVehicleProfile::transportFailureAlerts()
{
    Fixture f;
    f.open(alpha());
    f.ts.overlay.show(u"Alpha Loading..."_s);
    f.ts.http.fail(f.profileRequest(1001));
    QCOMPARE(f.ts.alerts.history().size(), 1);
    const AlertRequest &alert = f.ts.alerts.history().first();
    QCOMPARE(alert.title, u"Can not load data"_s);
    QCOMPARE(alert.message, u"No internet"_s);
    QCOMPARE(alert.buttons.size(), 1);
    QCOMPARE(alert.buttons.first().title, u"Ok"_s);
    QVERIFY(!f.ts.overlay.isVisible());
    QVERIFY(f.text(1, u"HitPoints"_s).isEmpty());
}

// The catalogue leaves its overlay up for the profile's first answer; the
// user going back before it arrives must not leave the window blocked.
void TstVehicleProfile::closingMidRequestDismissesTheOverlay()
{
    Fixture f;
    f.open(alpha(), bravo(), 2);
    f.ts.overlay.show(u"Alpha Loading..."_s);
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    f.ts.overlay.show(u"Bravo Loading..."_s);
    QPointer<VehicleProfileScreen> screen = f.screen;
    f.ts.navigator.pop(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen.isNull());
    QVERIFY(!f.ts.overlay.isVisible());
    // The late answer leaves a later overlay alone.
    f.ts.overlay.show(u"Charlie Loading..."_s);
    f.ts.http.respond(f.profileRequest(2002), bravoAnswer());
    QVERIFY(f.ts.overlay.isVisible());
}

void TstVehicleProfile::answerWithoutProfileLeavesColumn()
{
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), QJsonObject{{u"data"_s, QJsonObject{{u"1001"_s, QJsonValue::Null}}}});
    QVERIFY(f.text(1, u"HitPoints"_s).isEmpty());
    QCOMPARE(Unit::profile(f.screen->unit(1)), alpha().value(u"VehicleProfile"_s));
    QCOMPARE(f.notesRequest(), -1);
}

void TstVehicleProfile::laterDefaultWins()
{
    Fixture f;
    UnitRecord record = alpha();
    QJsonObject core = record[u"Core"_s].toObject();
    QJsonObject tree = core[u"modules_tree"_s].toObject();
    QJsonObject g3 = tree[u"13"_s].toObject();
    g3[u"is_default"_s] = true;
    tree[u"13"_s] = g3;
    core[u"modules_tree"_s] = tree;
    record[u"Core"_s] = core;
    f.open(record);
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    QCOMPARE(f.screen->modules()->chosenId(1, ModuleKind::Gun), u"13"_s);
    QCOMPARE(f.screen->modules()->moduleButton(1, ModuleKind::Gun).title, u"G3"_s);
}

void TstVehicleProfile::pickBeforeTheFirstAnswerOnlyRetitles()
{
    Fixture f;
    f.open(alpha());
    // No list before the first answer: the button does nothing.
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Gun));
    QVERIFY(!f.ts.menus.isOpen());
    // With the flag set a pick changes nothing but the button's title.
    f.screen->modules()->pickModule(1, ModuleKind::Gun, 1);
    QCOMPARE(f.ts.http.count(), 1);
    QVERIFY(f.screen->modules()->chosenId(1, ModuleKind::Gun).isNull());
}

void TstVehicleProfile::picks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("alerts");

    QTest::newRow("same module") << int(ModuleKind::Gun) << 0 << u"gun_id"_s << QString() << QStringList();
    QTest::newRow("gun led by an unchosen turret")
        << int(ModuleKind::Gun) << 1 << u"gun_id"_s << u"12"_s
        << QStringList{u"Please select Turret T2 first."_s};
    QTest::newRow("gun led by two unchosen modules")
        << int(ModuleKind::Gun) << 3 << u"gun_id"_s << u"14"_s
        << QStringList{u"Please select Turret T2 first."_s, u"Please select Engine E2 first."_s};
    QTest::newRow("prerequisites chosen") << int(ModuleKind::Turret) << 1 << u"turret_id"_s << u"22"_s
                                          << QStringList();
    QTest::newRow("engine nobody leads to") << int(ModuleKind::Engine) << 1 << u"engine_id"_s << u"32"_s
                                            << QStringList();
}

void TstVehicleProfile::picks()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, param);
    QFETCH(QString, sent);
    QFETCH(QStringList, alerts);

    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    const int before = f.ts.http.count();

    f.screen->modules()->tapModuleButton(1, kind, QRectF(10, 20, 100, 30));
    QVERIFY(f.ts.menus.isOpen());
    QCOMPARE(f.ts.menus.request().anchor, MenuPresenter::Button);
    QCOMPARE(f.ts.menus.request().items.first().image, ModuleTree::info(ModuleKind(kind)).itemImage);
    QCOMPARE(f.ts.menus.request().rowHeight, 40.0); // phone rows
    if (sent.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, "same module");
    f.ts.menus.choose(row);
    QCOMPARE(f.screen->modules()->moduleButton(1, ModuleKind(kind)).title,
             f.screen->modules()->listItems(1, ModuleKind(kind)).at(row));

    QStringList shown;
    for (const AlertRequest &a : f.ts.alerts.history()) {
        QCOMPARE(a.title, u"Incompatible module"_s);
        shown << a.message;
    }
    QCOMPARE(shown, alerts);

    if (sent.isEmpty()) {
        QCOMPARE(f.ts.http.count(), before);
        return;
    }
    const int index = f.profileRequest(1001);
    QVERIFY(index >= before);
    const auto &request = f.ts.http.at(index);
    QCOMPARE(request.param(param), sent);
    // The other chosen ids go along unchanged.
    const QHash<QString, QString> chosen{{u"gun_id"_s, u"11"_s}, {u"turret_id"_s, u"21"_s},
                                         {u"engine_id"_s, u"31"_s}, {u"suspension_id"_s, u"41"_s},
                                         {u"radio_id"_s, u"51"_s}};
    for (auto it = chosen.constBegin(); it != chosen.constEnd(); ++it) {
        if (it.key() != param)
            QCOMPARE(request.param(it.key()), it.value());
    }
    // The returned message is the last one built.
    const QString message = f.screen->modules()->isModuleFitsMessage(Unit::modulesTree(f.screen->unit(1)), sent, 1);
    QCOMPARE(message, alerts.isEmpty() ? QString() : alerts.last());
}

void TstVehicleProfile::onlyTheLatestAnswerIsShown()
{
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Gun));
    f.ts.menus.choose(1); // G2
    const int first = f.profileRequest(1001);
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Gun));
    f.ts.menus.choose(2); // G3
    f.ts.http.respond(f.profileRequest(1001) == first ? f.ts.http.pending().last() : f.profileRequest(1001),
                      alphaAnswerWithGun(u"G3"_s, 9));
    QCOMPARE(f.text(1, u"gunRateOfFire"_s), u"9 r/m"_s);
    QCOMPARE(f.text(1, u"gunXP"_s), u"7000"_s);
    // The older answer arrives late and is dropped.
    f.ts.http.respond(first, alphaAnswerWithGun(u"G2"_s, 8));
    QCOMPARE(f.text(1, u"gunRateOfFire"_s), u"9 r/m"_s);
    QCOMPARE(f.screen->modules()->moduleButton(1, ModuleKind::Gun).title, u"G3"_s);
}

void TstVehicleProfile::listOutlivingTheScreen()
{
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Gun));
    QVERIFY(f.ts.menus.isOpen());
    const int before = f.ts.http.count();
    delete f.screen;
    f.ts.menus.choose(1);
    QCOMPARE(f.ts.http.count(), before);
}

void TstVehicleProfile::shellButtons()
{
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    f.screen->modules()->tapShellButton(1, 3);
    QCOMPARE(f.screen->modules()->ammoIndex(1), 2);
    QCOMPARE(f.text(1, u"gunDamage"_s), u"210/280/350"_s);
    QCOMPARE(f.text(1, u"gunPenetration"_s), u"33/44/55"_s);
    QVERIFY(!f.screen->modules()->ammoButton(1, 1).selected);
    QVERIFY(f.screen->modules()->ammoButton(1, 3).selected);

    // Another gun with two shells: its first shell is shown and selected.
    QJsonObject answer = alphaAnswerWithGun(u"G2"_s, 9);
    QJsonObject data = answer[u"data"_s].toObject();
    QJsonObject profile = data[u"1001"_s].toObject();
    QJsonArray ammo = profile[u"ammo"_s].toArray();
    ammo.removeLast();
    profile[u"ammo"_s] = ammo;
    data[u"1001"_s] = profile;
    answer[u"data"_s] = data;
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Gun));
    f.ts.menus.choose(2);
    f.ts.http.respond(f.profileRequest(1001), answer);
    QCOMPARE(f.text(1, u"gunDamage"_s), u"135/180/225"_s);
    QCOMPARE(f.screen->modules()->ammoIndex(1), 0);
    QVERIFY(f.screen->modules()->ammoButton(1, 1).selected);
    QVERIFY(!f.screen->modules()->ammoButton(1, 3).selected);
}

void TstVehicleProfile::disabledTurretButtonOpensNothing()
{
    // An answer whose armour lists no turret at all (not even null).
    QJsonObject answer = alphaAnswer();
    QJsonObject data = answer[u"data"_s].toObject();
    QJsonObject profile = data[u"1001"_s].toObject();
    QJsonObject armor = profile[u"armor"_s].toObject();
    armor.remove(u"turret"_s);
    profile[u"armor"_s] = armor;
    data[u"1001"_s] = profile;
    answer[u"data"_s] = data;
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), answer);
    QVERIFY(!f.screen->modules()->moduleButton(1, ModuleKind::Turret).enabled);
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Turret));
    QVERIFY(!f.ts.menus.isOpen());
    f.screen->modules()->tapModuleButton(1, int(ModuleKind::Gun)); // the others still open
    QVERIFY(f.ts.menus.isOpen());
}

void TstVehicleProfile::comparison()
{
    Fixture f;
    f.open(alpha(), bravo(), 2);
    QCOMPARE(f.ts.http.count(), 2);
    QCOMPARE(f.screen->title(), u"Alpha vs Bravo"_s);

    // Column 1 first: column 2 still reads 0 everywhere.
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    QCOMPARE(f.color(1, u"HitPoints"_s), Green);
    QCOMPARE(f.color(1, u"HullWeight"_s), White);
    QCOMPARE(f.color(1, u"gunCaliber"_s), Green);

    QTest::ignoreMessage(QtInfoMsg, "!!! need to add !!! ammo 2 type: SABOT_X");
    f.ts.http.respond(f.profileRequest(2002), bravoAnswer());
    QCOMPARE(f.color(2, u"HitPoints"_s), Green);       // 1,400 against 1,350
    QCOMPARE(f.color(1, u"HitPoints"_s), White);
    QCOMPARE(f.color(1, u"HullWeight"_s), Green);      // lighter
    QCOMPARE(f.color(2, u"HullArmor"_s), Green);       // sums 200 against 180
    QCOMPARE(f.color(1, u"gunDispersion"_s), Green);   // 0.38 against 0.4
    QCOMPARE(f.color(2, u"gunRateOfFire"_s), Green);   // 10 against 7.5
    QCOMPARE(f.color(2, u"gunAimTime"_s), Green);      // 2 against 2.9
    QCOMPARE(f.color(1, u"gunTier"_s), White);
    QCOMPARE(f.color(2, u"gunTier"_s), Green);
    // No turret on one side: no turret row is marked.
    QCOMPARE(f.color(1, u"turretViewRange"_s), White);
    QCOMPARE(f.color(2, u"turretViewRange"_s), White);
    // Premium against ordinary: the cost keeps its own colours.
    QCOMPARE(f.color(1, u"Price"_s), White);
    QCOMPARE(f.text(2, u"Price"_s), u"7,500 Gold"_s);
    QCOMPARE(f.color(2, u"Price"_s), Yellow);
    QCOMPARE(f.text(2, u"XP"_s), u"0 XP"_s);

    // The turretless vehicle: dimmed, disabled turret button that opens nothing;
    // its turret list names the vehicle.
    QVERIFY(!f.screen->modules()->moduleButton(2, ModuleKind::Turret).enabled);
    QCOMPARE(f.screen->column(2)->turretImageOpacity(), 0.3);
    QCOMPARE(f.screen->modules()->listItems(2, ModuleKind::Turret), QStringList{u"Bravo Assault"_s});
    QVERIFY(f.text(2, u"TurretArmor"_s).isEmpty());
    QTest::ignoreMessage(QtInfoMsg, "same module");
    f.screen->modules()->tapModuleButton(2, int(ModuleKind::Turret));
    QVERIFY(!f.ts.menus.isOpen());
    // Four shells, three buttons; the unknown second reuses the first's image.
    QCOMPARE(f.screen->modules()->ammoButton(2, 2).image, u"Shells_AP.png"_s);
    QCOMPARE(f.screen->modules()->ammoButton(2, 3).image, u"Shells_HEAT.png"_s);

    // A shell change refills the column but keeps the last comparison's colours.
    const QColor before = f.color(2, u"gunDamage"_s);
    f.screen->modules()->tapShellButton(2, 3);
    QCOMPARE(f.text(2, u"gunDamage"_s), u"240/320/400"_s);
    QCOMPARE(f.color(2, u"gunDamage"_s), before);
}

void TstVehicleProfile::notesAndCache_data()
{
    QTest::addColumn<int>("answer"); // 0 notes, 1 empty notes, 2 failure
    QTest::addColumn<int>("wikiItems");
    QTest::addColumn<QString>("closedBefore"); // the answer the screen closes before
    QTest::newRow("notes") << 0 << 3 << QString();
    QTest::newRow("empty notes") << 1 << 0 << QString();
    QTest::newRow("failure") << 2 << 0 << QString();
    QTest::newRow("closed before the notes") << 0 << 3 << u"notes"_s;
    QTest::newRow("closed before failed notes") << 2 << 0 << u"notes"_s;
    QTest::newRow("closed before the profile") << 0 << 3 << u"profile"_s;
}

void TstVehicleProfile::notesAndCache()
{
    QFETCH(int, answer);
    QFETCH(int, wikiItems);
    QFETCH(QString, closedBefore);
    Fixture f;
    f.open(alpha());
    QPointer<VehicleProfileScreen> screen = f.screen;
    const auto close = [&] {
        f.ts.navigator.pop(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen.isNull());
    };
    if (closedBefore == u"profile"_s)
        close();
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    const int notes = f.notesRequest();
    QVERIFY(notes >= 0);
    QCOMPARE(f.ts.http.at(notes).method, u"POST"_s);
    QCOMPARE(f.ts.http.at(notes).param(u"id"_s), u"1001"_s);
    QVERIFY(f.ts.http.at(notes).hasParam(u"localization"_s));
    if (closedBefore == u"notes"_s)
        close();
    if (answer == 0)
        f.ts.http.respond(notes, vehicleFixture(u"wiki.json"_s));
    else if (answer == 1)
        f.ts.http.respond(notes, QJsonObject{{u"data"_s, QJsonArray()}});
    else
        f.ts.http.fail(notes);

    if (screen) {
        const QJsonArray wiki = Unit::wiki(screen->unit(1));
        QCOMPARE(wiki.size(), wikiItems);
        if (wikiItems) {
            QCOMPARE(wiki.at(0).toObject().value(u"text"_s).toString(), u"A medium tank of the sixth tier."_s);
            QCOMPARE(wiki.at(1).toObject().value(u"text"_s).toString(), u"Keep the frontal armour angled."_s);
        }
        QCOMPARE(screen->loader()->filePath(u"1001"_s), f.ts.cache.path(u"1001top.dat"_s));
    }
    // The record is cached either way, with the fresh profile, also once the
    // screen has closed.
    f.ts.cache.waitForWrites();
    const auto stored = f.ts.cache.load(u"1001top.dat"_s);
    QVERIFY(stored.ok());
    const QJsonObject record = stored.document.toObject();
    QCOMPARE(Json::text(Json::at(record, u"VehicleProfile"_s, u"gun"_s, u"name"_s)), u"G1"_s);
    QCOMPARE(Json::text(Json::at(record, u"Core"_s, u"tank_id"_s)), u"1001"_s);
    QCOMPARE(record.value(u"Wiki"_s).toArray().size(), wikiItems);
}

void TstVehicleProfile::notesOfTheAliasedVehicle()
{
    Fixture f;
    UnitRecord record = alpha();
    QJsonObject core = record[u"Core"_s].toObject();
    core[u"tank_id"_s] = 59393;
    record[u"Core"_s] = core;
    f.open(record);
    QJsonObject answer = alphaAnswer();
    answer[u"data"_s] = QJsonObject{{u"59393"_s, alphaAnswer()[u"data"_s][u"1001"_s]}};
    f.ts.http.respond(f.profileRequest(59393), answer);
    const int notes = f.notesRequest();
    QCOMPARE(f.ts.http.at(notes).param(u"id"_s), u"51345"_s);
    f.ts.http.respond(notes, vehicleFixture(u"wiki.json"_s));
    f.ts.cache.waitForWrites();
    // Cached under its own id, so picking 51345 never opens this record.
    QVERIFY(f.ts.cache.exists(u"59393top.dat"_s));
    QVERIFY(!f.ts.cache.exists(u"51345top.dat"_s));
}

void TstVehicleProfile::infoView()
{
    Fixture f;
    f.open(alpha());
    QCOMPARE(f.screen->info()->segmentTitles(), (QStringList{u"MODULS"_s, u"INFO"_s}));
    QVERIFY(f.screen->info()->scrollVisible());
    QVERIFY(!f.screen->info()->segment2Visible());
    QVERIFY(!f.screen->info()->segment2SecondEnabled());
    QCOMPARE(f.screen->info()->segment2Titles().value(0), u"Alpha"_s);
    QCOMPARE(f.screen->info()->segmentNormal().color, QColor(255, 249, 184));
    QCOMPARE(f.screen->info()->segmentNormal().fontFamily, u"GravenCondCBold"_s);

    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    f.ts.http.respond(f.notesRequest(), vehicleFixture(u"wiki.json"_s));
    f.screen->info()->segmentedControlChanged(1);
    QVERIFY(!f.screen->info()->scrollVisible());
    QVERIFY(f.screen->info()->notesVisible());
    QVERIFY(f.screen->info()->segment2Visible());
    QCOMPARE(f.screen->info()->notes()->notes().size(), 3);
    QVERIFY(f.screen->info()->animationKind() >= 4 && f.screen->info()->animationKind() <= 7);
    QCOMPARE(f.screen->info()->notes()->countChars(2), 280); // the picture row on a phone
    QCOMPARE(f.screen->info()->notes()->cell(2).icon2.url,
             QUrl(u"http://content.example/images/wiki/alpha-side.jpg"_s));
    // Pinch zoom of a text row, within its bounds only.
    f.screen->info()->handlePinch(0, 1.5);
    QCOMPARE(f.screen->info()->notes()->cell(0).textBig1.fontSize, 30.0);
    f.screen->info()->handlePinch(0, 2.2);
    QCOMPARE(f.screen->info()->notes()->cell(0).textBig1.fontSize, 30.0);
    f.screen->info()->handlePinch(0, 1.2, false);
    QCOMPARE(f.screen->info()->notes()->cell(0).textBig1.fontSize, 30.0);

    // A picture row opens the gallery with that picture.
    f.screen->info()->selectNote(2);
    auto *browser = qobject_cast<PhotoBrowser *>(f.ts.navigator.top(2));
    QVERIFY(browser);
    QCOMPARE(browser->count(), 1);
    QVERIFY(!browser->enableGrid);
    QVERIFY(!browser->displayNavArrows);

    f.screen->info()->segmentedControlChanged(0);
    QVERIFY(f.screen->info()->scrollVisible());
    QVERIFY(!f.screen->info()->notesVisible());
    QVERIFY(!f.screen->info()->segment2Visible());
}

void TstVehicleProfile::layoutFollowsTheDevice()
{
    Fixture f;
    f.ts.device.setScreenSize(1024, 768);
    f.open(alpha());
    const auto main = f.screen->sections()->frames().sections[size_t(VehicleTable::Section::Main)];
    const auto guns = f.screen->sections()->frames().sections[size_t(VehicleTable::Section::Guns)];
    QCOMPARE(main.width(), 491.0); // 1024 × 0.48, cut
    QCOMPARE(guns.x(), 491.0 + 30); // landscape gap
    f.ts.device.setScreenSize(768, 1024);
    QCOMPARE(f.screen->sections()->frames().sections[size_t(VehicleTable::Section::Guns)].x(), 368.0 + 10);
    f.ts.device.setScreenSize(375, 667);
    QCOMPARE(f.screen->sections()->frames().sections[size_t(VehicleTable::Section::Guns)].x(), 0.0);
    QCOMPARE(f.screen->sections()->frames().sections[size_t(VehicleTable::Section::Guns)].y(),
             std::trunc(TankLayout::ownHeights(false)[size_t(VehicleTable::Section::Main)]));
}

void TstVehicleProfile::stackTrimming()
{
    Fixture f;
    // Catalogue root, profile: unchanged.
    VehicleProfileScreen *first = f.open(alpha());
    QCOMPARE(f.ts.navigator.stack(2).size(), 2);
    // Catalogue → profile → picking screen → new profile: the old profile goes.
    first->embedCatalogue(201);
    Screen *picker = f.ts.navigator.top(2);
    QCOMPARE(picker->className(), u"CataloguePicker"_s);
    QPointer<VehicleProfileScreen> old = first;
    VehicleProfileScreen *second = f.open(alpha(), bravo(), 2);
    const QList<Screen *> stack = f.ts.navigator.stack(2);
    QCOMPARE(stack.size(), 3);
    QCOMPARE(stack.at(1), picker);
    QCOMPARE(stack.at(2), second);
    QTRY_VERIFY(old.isNull());
}

void TstVehicleProfile::handOver_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("unitNumber");
    QTest::addColumn<QString>("kept1");
    QTest::addColumn<QString>("kept2");
    QTest::newRow("200 replaces column 1") << 200 << 1 << QString() << u"2002"_s;
    QTest::newRow("201 replaces column 2") << 201 << 2 << u"1001"_s << QString();
}

void TstVehicleProfile::handOver()
{
    QFETCH(int, tag);
    QFETCH(int, unitNumber);
    QFETCH(QString, kept1);
    QFETCH(QString, kept2);
    Fixture f;
    f.open(alpha(), bravo(), 2);
    f.screen->embedCatalogue(tag);
    auto *picker = dynamic_cast<FakePicker *>(f.ts.navigator.top(2));
    QVERIFY(picker);
    QCOMPARE(picker->unitNumber, unitNumber);
    QCOMPARE(Unit::tankId(picker->unit1), kept1);
    QCOMPARE(Unit::tankId(picker->unit2), kept2);
}

void TstVehicleProfile::galleryWithoutPictures()
{
    Fixture f;
    f.open(alpha());
    f.ts.http.respond(f.profileRequest(1001), alphaAnswer());
    f.screen->photos()->showColumn(1);
    auto *browser = qobject_cast<PhotoBrowser *>(f.ts.navigator.top(2));
    QVERIFY(browser);
    QCOMPARE(browser->count(), 0);
    QVERIFY(!f.screen->photos()->photoAt(0));
}

QTEST_MAIN(TstVehicleProfile)
#include "tst_vehicleprofile.moc"

void TstVehicleProfile::galleryOfBundledPictures_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("marker");
    const QString legend = VehicleNotes::Legend;
    QTest::newRow("all six") << 59393 << QStringList{legend, legend, legend, legend, legend, u"Armor."_s} << true;
    QTest::newRow("armour scheme only") << 289 << QStringList{u"Armor."_s} << true;
    QTest::newRow("two weak spots") << 305 << QStringList{legend, legend} << true;
}

void TstVehicleProfile::galleryOfBundledPictures()
{
    QFETCH(int, vehicle);
    QFETCH(QStringList, captions);
    QFETCH(bool, marker);
    Fixture f;
    UnitRecord record = alpha();
    QJsonObject core = record[u"Core"_s].toObject();
    core[u"tank_id"_s] = vehicle;
    record[u"Core"_s] = core;
    record[u"VehicleProfile"_s] = QJsonObject{{u"tank_id"_s, vehicle}};
    f.open(record);
    QJsonObject answer = alphaAnswer();
    QJsonObject profile = answer[u"data"_s][u"1001"_s].toObject();
    profile[u"tank_id"_s] = vehicle;
    answer[u"data"_s] = QJsonObject{{QString::number(vehicle), profile}};
    f.ts.http.respond(f.profileRequest(vehicle), answer);
    QCOMPARE(f.screen->column(1)->vulner().visible, marker);
    QCOMPARE(f.screen->column(1)->weakspot().enabled, marker);

    f.screen->photos()->showColumn(1);
    auto *browser = qobject_cast<PhotoBrowser *>(f.ts.navigator.top(2));
    QVERIFY(browser);
    QStringList shown;
    for (const auto &photo : f.screen->photos()->photos()) {
        shown << photo.caption;
        QVERIFY(photo.image.startsWith(QString::number(vehicle) + u"_"_s));
    }
    QCOMPARE(shown, captions);
    const bool several = captions.size() > 1;
    QCOMPARE(browser->enableGrid, several);
    QCOMPARE(browser->displayNavArrows, several);
    QCOMPARE(browser->startOnGrid, several);
    QVERIFY(browser->enableSwipeToDismiss);
    browser->dismissBrowser();
    QCOMPARE(f.ts.navigator.top(2), f.screen);
}
