// Row formats of the characteristics table and the better-value comparison.
#include "VehicleComparison.h"
#include "VehicleTable.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Passed explicitly to fill, read and winners, so the expected texts rest on US grouping (comma)
// and decimal point, whatever the machine is set to.
const QLocale English(QLocale::English, QLocale::UnitedStates);

// A literal that doesn't parse gives an empty object, not an error, so a typo in the JSON shows up
// as rows without values.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Handed to fill as its string function. Since it returns its argument unchanged, the expected
// texts contain the units and currency words exactly as the table supplies them.
QString identity(const QString &s)
{
    return s;
}

// Builds the unit from its two halves and fills one column. The defaults, first shell and no
// module entries, let a test state just the part it varies. The modules array is indexed by
// ModuleKind.
VehicleTable::ColumnFill fillOf(const QJsonObject &core, const QJsonObject &profile, int shell = 0,
                                const std::array<QList<ModuleEntry>, ModuleKindCount> &modules = {})
{
    return VehicleTable::fill(Unit::make(core, profile), modules, shell, identity, English);
}
} // namespace

// Qt Test runs each slot once for every row that the slot of the same name with _data adds. The
// first group checks the texts the fill writes; the second checks how the comparison reads such
// texts and picks a winner.
class TstVehicleRows : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots and covers code that builds a QLocale without naming one.
    void initTestCase() { QLocale::setDefault(English); }

    void rowTexts_data();
    void rowTexts();
    void price_data();
    void price();
    void researchCost_data();
    void researchCost();
    void turretArmour();
    void shells_data();
    void shells();
    void moduleCosts();
    void titlesKeepTheirLetters();
    void oddDocuments_data();
    void oddDocuments();

    void readings_data();
    void readings();
    void winners_data();
    void winners();
    void filledRowsCompareInTheirLocale_data();
    void filledRowsCompareInTheirLocale();
    void turretRowsNeedTwoTurrets();
    void costRowNeedsSamePremium_data();
    void costRowNeedsSamePremium();
    void pieces();
};

// Each profile holds just the members its row needs, so a failure points at one format.
void TstVehicleRows::rowTexts_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");

    // Forward comes first, and the sign of the backward speed is kept as given: -20 stays -20.
    QTest::newRow("speed") << QByteArray(R"({"speed_forward":54,"speed_backward":-20})") << u"Speed"_s
                           << u"54/-20 km/h"_s;
    QTest::newRow("hit points grouped") << QByteArray(R"({"hp":12500})") << u"HitPoints"_s << u"12,500 HP"_s;
    // Grouped numbers are cut, not rounded: 1100.9 gives 1,100 and not 1,101.
    QTest::newRow("grouped truncates") << QByteArray(R"({"hull_hp":1100.9})") << u"HullHitPoints"_s
                                       << u"1,100 HP"_s;
    QTest::newRow("weight") << QByteArray(R"({"weight":31200})") << u"Weight"_s << u"31,200 kg"_s;
    // This row has neither a group separator nor a unit, unlike the hit points above.
    QTest::newRow("ammunition plain") << QByteArray(R"({"max_ammo":1077})") << u"MaxAmmo"_s << u"1077"_s;
    QTest::newRow("hull armour order") << QByteArray(R"({"armor":{"hull":{"front":90,"sides":50,"rear":40}}})")
                                       << u"HullArmor"_s << u"90/50/40"_s;
    QTest::newRow("rate of fire") << QByteArray(R"({"gun":{"fire_rate":7.5}})") << u"gunRateOfFire"_s
                                  << u"7.5 r/m"_s;
    // Two decimals are the upper limit, not a fixed width: 2.9 must not become 2.90.
    QTest::newRow("aim time two decimals") << QByteArray(R"({"gun":{"aim_time":2.9}})") << u"gunAimTime"_s
                                           << u"2.9 sec"_s;
    QTest::newRow("reload time two decimals") << QByteArray(R"({"gun":{"reload_time":7.67}})")
                                              << u"gunReloadTime"_s << u"7.67 sec"_s;
    // With no decimals left, the decimal point goes too: 6, not 6. or 6.00.
    QTest::newRow("reload time whole") << QByteArray(R"({"gun":{"reload_time":6}})") << u"gunReloadTime"_s
                                       << u"6 sec"_s;
    // A third decimal is rounded here, 2.345 to 2.35, while the grouped rows truncate.
    QTest::newRow("reload time rounded") << QByteArray(R"({"gun":{"reload_time":2.345}})")
                                         << u"gunReloadTime"_s << u"2.35 sec"_s;
    QTest::newRow("dispersion plain") << QByteArray(R"({"gun":{"dispersion":0.38}})") << u"gunDispersion"_s
                                      << u"0.38 m/100m"_s;
    // The row's name says down before up, but the text puts the upward arc first.
    QTest::newRow("elevation") << QByteArray(R"({"gun":{"move_up_arc":20,"move_down_arc":-7}})")
                               << u"gunDownUpArc"_s << u"20/-7 \u00b0"_s;
    QTest::newRow("gun traverse") << QByteArray(R"({"gun":{"traverse_speed":44}})") << u"gunTraverseSpeed"_s
                                  << u"44 \u00b0/sec"_s;
    QTest::newRow("gun tier") << QByteArray(R"({"gun":{"tier":8}})") << u"gunTier"_s << u"8 tier"_s;
    QTest::newRow("turret traverse") << QByteArray(R"({"turret":{"traverse_left_arc":180,"traverse_right_arc":175}})")
                                     << u"turretTraverse"_s << u"180/175 \u00b0s"_s;
    QTest::newRow("view range") << QByteArray(R"({"turret":{"view_range":370}})") << u"turretViewRange"_s
                                << u"370 m"_s;
    QTest::newRow("engine power") << QByteArray(R"({"engine":{"power":1200}})") << u"enginePower"_s
                                  << u"1,200 h. p."_s;
    QTest::newRow("fire chance") << QByteArray(R"({"engine":{"fire_chance":15}})") << u"engineFireChance"_s
                                 << u"15 %"_s;
    QTest::newRow("chassis load") << QByteArray(R"({"suspension":{"load_limit":33500}})") << u"suspLoad"_s
                                  << u"33,500 kg"_s;
    QTest::newRow("chassis speed") << QByteArray(R"({"suspension":{"traverse_speed":40}})") << u"suspSpeed"_s
                                   << u"40 d/s"_s;
    QTest::newRow("radio range") << QByteArray(R"({"radio":{"signal_range":600}})") << u"radioSignal"_s
                                 << u"600 m"_s;
    // A signed 64-bit integer ends near 9.2e18, so 1e20 can't pass through one. All digits and
    // separators must still appear.
    QTest::newRow("beyond 64 bits") << QByteArray(R"({"hp":1e20})") << u"HitPoints"_s
                                    << u"100,000,000,000,000,000,000 HP"_s;
    // The same on the negative side: -1e19 lies below the smallest 64-bit integer, and the sign
    // must survive.
    QTest::newRow("beyond 64 bits, negative") << QByteArray(R"({"hull_weight":-1e19})") << u"HullWeight"_s
                                              << u"-10,000,000,000,000,000,000 kg"_s;
    // A missing number leaves no stray unit such as a lone "HP". Because value() also returns an
    // empty string for an absent key, this row doesn't tell an empty text from an unwritten one.
    QTest::newRow("missing member is empty") << QByteArray(R"({})") << u"HitPoints"_s << QString();
    QTest::newRow("null member is empty") << QByteArray(R"({"gun":{"caliber":null}})") << u"gunCaliber"_s
                                          << QString();
}

// The core part stays empty, so the text can come from the profile alone.
void TstVehicleRows::rowTexts()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, row);
    QFETCH(QString, text);
    const auto fill = fillOf({}, obj(profile.constData()));
    QCOMPARE(fill.texts.value(row), text);
}

// The premium flag selects which price is read: gold when true, credits when false. The gold
// column is the expected goldPrice flag of the fill.
void TstVehicleRows::price_data()
{
    QTest::addColumn<QByteArray>("core");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gold");

    QTest::newRow("premium gold") << QByteArray(R"({"is_premium":true,"price_gold":7500,"price_credit":null})")
                                  << u"7,500 Gold"_s << true;
    QTest::newRow("ordinary credits")
        << QByteArray(R"({"is_premium":false,"price_credit":1500000,"price_gold":null})")
        << u"1,500,000 Silver"_s << false;
    // A premium vehicle doesn't fall back to its credit price. The text is a bare 0 without
    // currency, and goldPrice stays false even though the vehicle is premium.
    QTest::newRow("premium without gold price")
        << QByteArray(R"({"is_premium":true,"price_gold":null,"price_credit":3000})") << u"0"_s << false;
    QTest::newRow("ordinary without credit price")
        << QByteArray(R"({"is_premium":false,"price_credit":null})") << u"0"_s << false;
    // Without the flag neither currency is chosen, although both prices are present.
    QTest::newRow("premium flag unknown") << QByteArray(R"({"price_gold":100,"price_credit":100})") << u"0"_s
                                          << false;
}

void TstVehicleRows::price()
{
    QFETCH(QByteArray, core);
    QFETCH(QString, text);
    QFETCH(bool, gold);
    const auto fill = fillOf(obj(core.constData()), {});
    QCOMPARE(fill.texts.value(u"Price"_s), text);
    QCOMPARE(fill.goldPrice, gold);
}

// Null and an empty object both give "0 XP" rather than an empty text. QJsonObject keeps its keys
// sorted, so "100" comes before "200" and its 42000 is the value shown.
void TstVehicleRows::researchCost_data()
{
    QTest::addColumn<QByteArray>("core");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << QByteArray(R"({"prices_xp":null})") << u"0 XP"_s;
    QTest::newRow("no members") << QByteArray(R"({"prices_xp":{}})") << u"0 XP"_s;
    QTest::newRow("first value") << QByteArray(R"({"prices_xp":{"100":42000,"200":1}})") << u"42,000 XP"_s;
}

void TstVehicleRows::researchCost()
{
    QFETCH(QByteArray, core);
    QFETCH(QString, text);
    QCOMPARE(fillOf(obj(core.constData()), {}).texts.value(u"XP"_s), text);
}

// hasTurret follows the turret entry under armor, not the profile's own turret object: the first
// profile has that object with hp 150 and still counts as having no turret.
void TstVehicleRows::turretArmour()
{
    const auto without = fillOf({}, obj(R"({"armor":{"turret":null},"turret":{"hp":150}})"));
    QVERIFY(!without.hasTurret);
    QCOMPARE(without.texts.value(u"TurretArmor"_s), QString());
    QCOMPARE(without.texts.value(u"turretHP"_s), u"150 HP"_s); // other turret rows still filled

    const auto with = fillOf({}, obj(R"({"armor":{"turret":{"front":100,"sides":80,"rear":60}}})"));
    QVERIFY(with.hasTurret);
    QCOMPARE(with.texts.value(u"TurretArmor"_s), u"100/80/60"_s);
}

// unknownAt is the position, counted from 1, of the first shell whose type isn't recognised. 0
// means that none is expected.
void TstVehicleRows::shells_data()
{
    QTest::addColumn<QByteArray>("ammo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("penetration");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<int>("unknownAt");

    // Every damage and penetration number differs, so a text taken from the wrong shell or the
    // wrong member can't pass by chance.
    const QByteArray four = R"([{"type":"ARMOR_PIERCING","damage":[1,2,3],"penetration":[4,5,6]},
        {"type":"MYSTERY","damage":[7,8,9],"penetration":[10,11,12]},
        {"type":"HOLLOW_CHARGE","damage":[13,14,15],"penetration":[16,17,18]},
        {"type":"HIGH_EXPLOSIVE","damage":[19,20,21],"penetration":[22,23,24]}])";
    // Four shells give three images. The unknown second shell repeats the image before it, the
    // third has its own, and the list ends before the high-explosive shell.
    const QStringList fourImages{u"Shells_AP.png"_s, u"Shells_AP.png"_s, u"Shells_HEAT.png"_s};
    QTest::newRow("four shells, unknown second") << four << 0 << u"1/2/3"_s << u"4/5/6"_s << fourImages << 2;
    QTest::newRow("third shell") << four << 2 << u"13/14/15"_s << u"16/17/18"_s << fourImages << 2;
    // Index 7 doesn't exist among four shells, so the texts fall back to the first one, 1/2/3 and
    // 4/5/6.
    QTest::newRow("index past the last") << four << 7 << u"1/2/3"_s << u"4/5/6"_s << fourImages << 2;
    // An unknown first shell has no earlier image to repeat. An empty name holds its place, so the
    // second shell's image stays at index 1.
    QTest::newRow("unknown first has no image")
        << QByteArray(R"([{"type":"X","damage":[1,1,1],"penetration":[2,2,2]},{"type":"ARMOR_PIERCING_CR","damage":[],"penetration":[]}])")
        << 0 << u"1/1/1"_s << u"2/2/2"_s << QStringList{QString(), u"Shells_APCR.png"_s} << 1;
    // With no shells the texts, the images and the list of unknown types are all empty; the index
    // 0 must not be used to reach into the array.
    QTest::newRow("empty ammo") << QByteArray("[]") << 0 << QString() << QString() << QStringList() << 0;
}

// The ammo array is wrapped into a profile here, so the data rows can state the array alone.
void TstVehicleRows::shells()
{
    QFETCH(QByteArray, ammo);
    QFETCH(int, index);
    QFETCH(QString, damage);
    QFETCH(QString, penetration);
    QFETCH(QStringList, images);
    QFETCH(int, unknownAt);
    QJsonObject profile{{u"ammo"_s, QJsonDocument::fromJson(ammo).array()}};
    const auto fill = fillOf({}, profile, index);
    QCOMPARE(fill.texts.value(u"gunDamage"_s), damage);
    QCOMPARE(fill.texts.value(u"gunPenetration"_s), penetration);
    QCOMPARE(QStringList(fill.shellImages), images);
    // value(0) returns a default pair when nothing was recorded. Its first member is 0, so a
    // missed unknown shell fails the comparison instead of reading past the end.
    if (unknownAt)
        QCOMPARE(fill.unknownShells.value(0).first, unknownAt);
    else
        QVERIFY(fill.unknownShells.isEmpty());
}

// Module costs come from the entries passed in, matched by name to the module mounted in the
// profile.
void TstVehicleRows::moduleCosts()
{
    std::array<QList<ModuleEntry>, ModuleKindCount> modules;
    // Two entries share the name G2 but differ in cost, 5000 against 5100, so the result shows
    // which of them was used.
    modules[size_t(ModuleKind::Gun)] = {obj(R"({"name":"G1","price_xp":0,"price_credit":10000})"),
                                        obj(R"({"name":"G2","price_xp":5000,"price_credit":60000})"),
                                        obj(R"({"name":"G2","price_xp":5100,"price_credit":61000})")};
    // The gun has matching entries, while engine E9 has none: its list was left empty.
    const auto fill = fillOf({}, obj(R"({"gun":{"name":"G2"},"engine":{"name":"E9"}})"), 0, modules);
    // The last entry named like the mounted gun wins.
    QCOMPARE(fill.texts.value(u"gunXP"_s), u"5100"_s);
    // The price is grouped and carries its currency, while the research cost above is the plain
    // number 5100.
    QCOMPARE(fill.texts.value(u"gunPrice"_s), u"61,000 Silver"_s);
    // No matching engine entry: the rows are not written (they keep their text).
    QVERIFY(!fill.texts.contains(u"engineXP"_s));
    // contains() is needed here: value() would return the same empty string for a missing row as
    // for one written empty, and the caller treats the two differently.
    QVERIFY(!fill.texts.contains(u"enginePrice"_s));
}

// Pins the size of the table and the exact spelling of a title, both of which a harmless-looking
// edit can change.
void TstVehicleRows::titlesKeepTheirLetters()
{
    // Adding or removing a row means changing this count as well.
    QCOMPARE(VehicleTable::rows().size(), 48);
    // The credit-cost titles are keys with a Cyrillic "с".
    QCOMPARE(VehicleTable::row(u"gunPrice"_s)->title, u"Gun \u0441ost in credits"_s);
    // The two titles look alike on screen, but U+0441 isn't the Latin c, so a retyped title would
    // be a different key.
    QVERIFY(VehicleTable::row(u"gunPrice"_s)->title != u"Gun cost in credits"_s);
}

// These records are whole units with both halves, so the wrong kinds reach the readers unaltered.
// Qt's JSON conversions return an empty object, array or string on a mismatch, and the rows rely
// on that instead of on a parse error.
void TstVehicleRows::oddDocuments_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("members of the wrong kind")
        << QByteArray(R"({"Core":{"prices_xp":"many","is_premium":"yes","modules_tree":[1,2]},
                          "VehicleProfile":{"armor":"thick","gun":[],"ammo":{"type":"X"},"turret":null,"hp":"12"}})");
    QTest::newRow("shells of the wrong kind")
        << QByteArray(R"({"Core":{},"VehicleProfile":{"ammo":[null,7,{"damage":"x","penetration":null}]}})");
    // Entry c has a known type but a string where a list of ids belongs. The string is "12", the
    // same id whose prerequisites the test asks for, and it must yield none.
    QTest::newRow("tree entries of the wrong kind")
        << QByteArray(R"({"Core":{"modules_tree":{"a":null,"b":7,"c":{"type":"vehicleGun","next_modules":"12","module_id":null}}},
                          "VehicleProfile":null})");
    QTest::newRow("empty") << QByteArray("{}");
}

// Takes the same route as a real column: look up the modules of each kind in the tree, then fill
// with them. Reaching the checks at all is part of the test.
void TstVehicleRows::oddDocuments()
{
    QFETCH(QByteArray, record);
    const UnitRecord unit = QJsonDocument::fromJson(record).object();
    std::array<QList<ModuleEntry>, ModuleKindCount> modules;
    // The array is filled by kind rather than by loop position, since fill expects each list at
    // the index of its ModuleKind.
    for (const auto &k : ModuleTree::kinds())
        modules[size_t(k.kind)] = ModuleTree::findModules(Unit::modulesTree(unit), k.treeType);
    // Shell index 5 is past the end of every ammo list in these records.
    const auto fill = VehicleTable::fill(unit, modules, 5, identity, English);
    // Every row is written and nothing is made up.
    QCOMPARE(fill.texts.value(u"XP"_s), u"0 XP"_s);
    QCOMPARE(fill.texts.value(u"Price"_s), u"0"_s);
    // Asks for the key, not a value, because the text itself may be empty.
    QVERIFY(fill.texts.contains(u"radioTier"_s));
    QVERIFY(ModuleTree::unmetPrerequisites(Unit::modulesTree(unit), u"12"_s, [](const QString &) { return QString(); })
                .isEmpty());
    QVERIFY(ModuleTree::defaultEntry(modules[0]).isEmpty());
}

// The reading is stored as an int and cast back in the test, which spares registering the enum as
// a column type. grouped tells the reader whether the text may hold the locale's group separators.
void TstVehicleRows::readings_data()
{
    using R = VehicleComparison::Reading;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<float>("value");

    // The separators are dropped and the currency word is ignored: 1,500,000 Silver reads as
    // 1500000.
    QTest::newRow("credits") << u"1,500,000 Silver"_s << int(R::Number) << true << 1500000.f;
    QTest::newRow("decimal point kept") << u"0.38 m/100m"_s << int(R::Number) << false << 0.38f;
    QTest::newRow("rate of fire") << u"7.5 r/m"_s << int(R::Number) << false << 7.5f;
    QTest::newRow("two-decimal seconds") << u"7.67 sec"_s << int(R::Number) << true << 7.67f;
    // An empty text reads as 0, not as an error; the comparison depends on this for a column
    // without a value.
    QTest::newRow("empty") << QString() << int(R::Number) << false << 0.f;
    QTest::newRow("no digits") << u"tier"_s << int(R::Number) << false << 0.f;
    // The three parts are added: 100 + 80 + 60 = 240.
    QTest::newRow("armour sum") << u"100/80/60"_s << int(R::Sum3) << false << 240.f;
    // Sum3 doesn't need three parts: 100 + 80 + 0 = 180.
    QTest::newRow("missing part reads 0") << u"100/80"_s << int(R::Sum3) << false << 180.f;
    QTest::newRow("forward speed") << u"54/20 km/h"_s << int(R::FirstPiece) << false << 54.f;
    // The sum keeps signs, so a depression of -7 lowers the result: 20 - 7 = 13.
    QTest::newRow("elevation and depression") << u"20/-7 \u00b0"_s << int(R::Sum2) << false << 13.f;
    // Blanks before the number are skipped, the sign is kept, and reading stops at the first
    // character that can't belong to it.
    QTest::newRow("leading blanks and sign") << u"  -3.5x/2"_s << int(R::FirstPiece) << false << -3.5f;
}

// QCOMPARE allows a small relative error between floats, which a value such as 0.38 needs. Against
// 0 there is no such margin, so the empty texts must read as exactly 0.
void TstVehicleRows::readings()
{
    QFETCH(QString, text);
    QFETCH(int, reading);
    QFETCH(bool, grouped);
    QFETCH(float, value);
    QCOMPARE(VehicleComparison::read(text, VehicleComparison::Reading(reading), grouped, English), value);
}

// The winner is the number of the better column, 1 or 2, and 0 when neither is better. Which
// direction is better depends on the row.
void TstVehicleRows::winners_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<int>("winner");

    QTest::newRow("hit points higher") << u"HitPoints"_s << u"1,350 HP"_s << u"1,400 HP"_s << 2;
    QTest::newRow("weight lower") << u"HullWeight"_s << u"16,500 kg"_s << u"30,000 kg"_s << 1;
    // The sums decide, not the front plate: 240 beats 200 although 120 is thicker than 100.
    QTest::newRow("armour by sum") << u"HullArmor"_s << u"100/80/60"_s << u"120/40/40"_s << 1;
    QTest::newRow("dispersion mended") << u"gunDispersion"_s << u"0.38 m/100m"_s << u"0.4 m/100m"_s << 1;
    QTest::newRow("rate of fire mended") << u"gunRateOfFire"_s << u"7.5 r/m"_s << u"10 r/m"_s << 2;
    QTest::newRow("aim lower wins") << u"gunAimTime"_s << u"2 sec"_s << u"3 sec"_s << 1;
    QTest::newRow("reload lower wins") << u"gunReloadTime"_s << u"7.67 sec"_s << u"6 sec"_s << 2;
    QTest::newRow("equal tiers") << u"gunTier"_s << u"8 tier"_s << u"8 tier"_s << 0;
    QTest::newRow("empty column reads 0") << u"HitPoints"_s << u"1,350 HP"_s << QString() << 1;
    // The empty column reads as 0, and in a row where the lower value is better that 0 beats
    // 16,500.
    QTest::newRow("empty column, lower wins") << u"HullWeight"_s << u"16,500 kg"_s << QString() << 2;
    // 54 beats 50; the backward speeds 5 and 30 play no part.
    QTest::newRow("forward speed only") << u"Speed"_s << u"54/5 km/h"_s << u"50/30 km/h"_s << 1;
    // 20 + 7 = 27 loses to 15 + 13 = 28, although the first gun elevates further.
    QTest::newRow("elevation plus depression") << u"gunDownUpArc"_s << u"20/7 \u00b0"_s << u"15/13 \u00b0"_s << 2;
    // The sums are 432 and 675, so the second column wins.
    QTest::newRow("shell sums") << u"gunPenetration"_s << u"108/144/180"_s << u"170/225/280"_s << 2;
    QTest::newRow("module price lower") << u"gunPrice"_s << u"60,000 Silver"_s << u"0 Silver"_s << 2;
}

// Each input holds a single row. The default of 0 in value() makes a tie and an absent row look
// the same here.
void TstVehicleRows::winners()
{
    QFETCH(QString, row);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(int, winner);
    VehicleComparison::Input a, b;
    a.texts.insert(row, text1);
    b.texts.insert(row, text2);
    QCOMPARE(VehicleComparison::winners(a, b, English).value(row, 0), winner);
}

// A row written by the fill in a locale is read back in the same locale.
void TstVehicleRows::filledRowsCompareInTheirLocale_data()
{
    // An empty text1 means that the written text isn't checked, just the winner.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("profile1");
    QTest::addColumn<QByteArray>("profile2");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("winner");
    QTest::newRow("beyond 64 bits") << u"en_US"_s << QByteArray(R"({"hp":1e20})") << QByteArray(R"({"hp":1e19})")
                                    << u"HitPoints"_s << u"100,000,000,000,000,000,000 HP"_s << 1;
    // 1e300 is more than a float can hold, whose limit is about 3.4e38. It must still rank above
    // 1500.
    QTest::newRow("beyond the float range") << u"en_US"_s << QByteArray(R"({"hp":1e300})")
                                            << QByteArray(R"({"hp":1500})") << u"HitPoints"_s << QString() << 1;
    // In German the dot separates thousands, so 1.350 stands for 1350.
    QTest::newRow("German grouping") << u"de_DE"_s << QByteArray(R"({"hp":1350})") << QByteArray(R"({"hp":1400})")
                                     << u"HitPoints"_s << u"1.350 HP"_s << 2;
    // Digits and separator are both Arabic. A reader that knew just ASCII digits would find no
    // number in either text and report a tie instead of 2.
    QTest::newRow("Arabic digits") << u"ar_EG"_s << QByteArray(R"({"hp":1350})") << QByteArray(R"({"hp":1400})")
                                   << u"HitPoints"_s << u"١٬٣٥٠ HP"_s << 2;
    QTest::newRow("Persian digits, lower wins")
        << u"fa_IR"_s << QByteArray(R"({"hull_weight":16500})") << QByteArray(R"({"hull_weight":30000})")
        << u"HullWeight"_s << QString() << 1;
    // Dropping the trailing zero has to work with the locale's own zero digit and decimal sign. 6
    // is the shorter reload, so column 2 wins.
    QTest::newRow("Arabic time trimmed") << u"ar_EG"_s << QByteArray(R"({"gun":{"reload_time":7.5}})")
                                         << QByteArray(R"({"gun":{"reload_time":6}})") << u"gunReloadTime"_s
                                         << u"٧٫٥ sec"_s << 2;
    QTest::newRow("Persian time trimmed") << u"fa_IR"_s << QByteArray(R"({"gun":{"aim_time":2.9}})")
                                          << QByteArray(R"({"gun":{"aim_time":3}})") << u"gunAimTime"_s
                                          << u"۲٫۹ sec"_s << 1;
}

// The one locale l serves both the fill and the comparison; mixing two would misread separators
// and digits.
void TstVehicleRows::filledRowsCompareInTheirLocale()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, profile1);
    QFETCH(QByteArray, profile2);
    QFETCH(QString, row);
    QFETCH(QString, text1);
    QFETCH(int, winner);
    const QLocale l(locale);
    VehicleComparison::Input in[2];
    int i = 0;
    for (const QByteArray &profile : {profile1, profile2})
        in[i++].texts = VehicleTable::fill(Unit::make({}, obj(profile.constData())), {}, 0, identity, l).texts;
    if (!text1.isEmpty())
        QCOMPARE(in[0].texts.value(row), text1);
    QCOMPARE(VehicleComparison::winners(in[0], in[1], l).value(row, 0), winner);
}

// The armour text decides for both rows: as long as one side's is empty, turretHP is left out as
// well, although both sides have a text for it.
void TstVehicleRows::turretRowsNeedTwoTurrets()
{
    VehicleComparison::Input a, b;
    a.texts = {{u"TurretArmor"_s, u"100/80/60"_s}, {u"turretHP"_s, u"200 HP"_s}};
    b.texts = {{u"TurretArmor"_s, QString()}, {u"turretHP"_s, u"0 HP"_s}};
    auto w = VehicleComparison::winners(a, b, English);
    // The rows must be absent, not 0, since 0 would stand for a tie.
    QVERIFY(!w.contains(u"TurretArmor"_s));
    QVERIFY(!w.contains(u"turretHP"_s));

    // With armour on both sides the rows return: 240 beats 150, and 200 HP beats 0 HP.
    b.texts[u"TurretArmor"_s] = u"50/50/50"_s;
    w = VehicleComparison::winners(a, b, English);
    QCOMPARE(w.value(u"TurretArmor"_s), 1);
    QCOMPARE(w.value(u"turretHP"_s), 1);
}

// The flags are texts, "1" or "0", and empty when unknown. Two unknown flags are equal, yet they
// give no winner.
void TstVehicleRows::costRowNeedsSamePremium_data()
{
    QTest::addColumn<QString>("premium1");
    QTest::addColumn<QString>("premium2");
    QTest::addColumn<int>("winner");
    QTest::newRow("both ordinary") << u"0"_s << u"0"_s << 2;
    QTest::newRow("both premium") << u"1"_s << u"1"_s << 2;
    QTest::newRow("premium against ordinary") << u"1"_s << u"0"_s << 0;
    QTest::newRow("unknown flag") << QString() << QString() << 0;
}

// The prices stay the same in every data row, so the flags alone change the outcome. With equal
// known flags the lower number wins, 1,500 against 7,500, whatever currency word follows.
void TstVehicleRows::costRowNeedsSamePremium()
{
    QFETCH(QString, premium1);
    QFETCH(QString, premium2);
    QFETCH(int, winner);
    VehicleComparison::Input a, b;
    a.texts.insert(u"Price"_s, u"7,500 Gold"_s);
    b.texts.insert(u"Price"_s, u"1,500 Silver"_s);
    a.premium = premium1;
    b.premium = premium2;
    QCOMPARE(VehicleComparison::winners(a, b, English).value(u"Price"_s, 0), winner);
}

// Pieces are counted from 0, so index 1 of a/b/c is b. An index past the last piece gives an empty
// string, and an empty string reads as 0.
void TstVehicleRows::pieces()
{
    QCOMPARE(VehicleComparison::findStringBeforeIndexSymbol(u"a/b/c"_s, u"/"_s, 1), u"b"_s);
    QCOMPARE(VehicleComparison::findStringBeforeIndexSymbol(u"a/b"_s, u"/"_s, 2), QString());
    QCOMPARE(VehicleComparison::part(QString(), 1), 0.f);
}

// Starts a QCoreApplication, so the test runs without a display and must not create windows. The
// moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstVehicleRows)
#include "tst_vehiclerows.moc"
