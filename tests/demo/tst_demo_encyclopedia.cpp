// The encyclopedia endpoints and the content scripts the vehicle screens use:
// members with their kinds, paging, fields, languages, module trees and the
// profiles computed from them, notes, vehicle names and pictures.

#include "DemoClient.h"
#include "DemoKinds.h"
#include "DemoServer.h"

#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using namespace kinds;

const QString VehiclesPath = u"/ivl/encyclopedia/vehicles/"_s;
const QString ProfilePath = u"/ivl/encyclopedia/vehicleprofile/"_s;
// The double slash is intended. Requests with module ids use this form, and the server has to
// answer both.
const QString ProfileModulesPath = u"/ivl/encyclopedia/vehicleprofile//"_s;

} // namespace

// The whole vehicle list is loaded once in initTestCase() and then only read. Tests take ids from
// it to ask for profiles, notes and names, and compare those answers with the list records.
// Vehicle 59393 is the fixed example where a test needs known modules or notes.
class TestDemoEncyclopedia : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server{DemoOptions{}};
    std::unique_ptr<DemoClient> m_client;
    // Filled without crew, provisions and default_profile. Within a page the order is that of
    // QJsonObject, which sorts its keys as text, so "305" comes before "59393" and "4001".
    QList<QJsonObject> m_records; // the whole list, in page order

    // Returns the whole answer, not just the profile, so that callers can check the status too.
    // The profile itself is under data, keyed by the tank id as text. The pairs in modules go into
    // the query unchanged.
    QJsonObject profile(const QString &tankId, const DemoPairs &modules = {}, bool twoSlashes = true)
    {
        DemoPairs q{{u"language"_s, u"en"_s}, {u"tank_id"_s, tankId}};
        q.append(modules);
        return m_client->api(twoSlashes ? ProfileModulesPath : ProfilePath, q).json;
    }
    // Gives an empty object for an unknown id, so a test that relies on a vehicle should check
    // isEmpty() first or compare with a value that cannot be empty.
    QJsonObject record(qint64 tankId) const
    {
        for (const QJsonObject &r : m_records) {
            if (r.value(u"tank_id"_s).toInteger() == tankId)
                return r;
        }
        return {};
    }
    // Picks the modules of one type from the record's tree, default one included. The result is
    // empty if the vehicle has none of that type.
    static QList<QJsonObject> modulesOf(const QJsonObject &record, const QString &type)
    {
        QList<QJsonObject> list;
        for (const QJsonValue &m : record.value(u"modules_tree"_s).toObject()) {
            if (m.toObject().value(u"type"_s).toString() == type)
                list.append(m.toObject());
        }
        return list;
    }

private slots:
    // If anything here fails, Qt Test skips the other tests, so they can rely on the server, the
    // client and all 600 records.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_client = std::make_unique<DemoClient>(m_server.port());
        // There is no page count to go by: pages are read until one is refused. Pages 1 to 6 give
        // 100 records each, and page 7 ends the loop with an error status.
        for (int page = 1;; ++page) {
            const DemoAnswer a = m_client->api(VehiclesPath, {{u"fields"_s, u"-crew, -provisions, -default_profile"_s},
                                                              {u"language"_s, u"en"_s},
                                                              {u"limit"_s, u"100"_s},
                                                              {u"page_no"_s, QString::number(page)}});
            QVERIFY(a.isJson);
            // Any status but ok ends the loop, whatever the reason. The size check after the loop
            // tells a real end from an early one.
            if (a.json.value(u"status"_s) != u"ok"_s)
                break;
            for (const QJsonValue &r : a.json.value(u"data"_s).toObject())
                m_records.append(r.toObject());
            // Stops a server that never refuses a page from keeping the loop going forever.
            QVERIFY(page < 100);
        }
        QCOMPARE(m_records.size(), 600);
    }

    // Each row names a member, the kinds it may have as a bit set, and whether null has to turn
    // up. The int() casts are needed because a single kind is an enum value while the column holds
    // int.
    void listRecordMembers_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<bool>("nullSomewhere");
        QTest::newRow("tank_id") << u"tank_id"_s << int(Number) << false;
        QTest::newRow("name") << u"name"_s << int(String) << false;
        QTest::newRow("short_name") << u"short_name"_s << (String | Null) << true;
        QTest::newRow("nation") << u"nation"_s << int(String) << false;
        QTest::newRow("type") << u"type"_s << int(String) << false;
        QTest::newRow("tier") << u"tier"_s << int(Number) << false;
        QTest::newRow("is_premium") << u"is_premium"_s << int(Bool) << false;
        QTest::newRow("big_icon") << u"images.big_icon"_s << int(String) << false;
        QTest::newRow("price_credit") << u"price_credit"_s << (Number | Null) << true;
        QTest::newRow("price_gold") << u"price_gold"_s << (Number | Null) << true;
        QTest::newRow("prices_xp") << u"prices_xp"_s << (Object | Null) << true;
        QTest::newRow("modules_tree") << u"modules_tree"_s << int(Object) << false;
        QTest::newRow("description") << u"description"_s << int(String) << false;
    }
    void listRecordMembers()
    {
        QFETCH(QString, member);
        QFETCH(int, kinds);
        QFETCH(bool, nullSomewhere);
        int nulls = 0;
        for (const QJsonObject &r : std::as_const(m_records)) {
            const QJsonValue v = at(r, member);
            // The local variable kinds does not hide the namespace here: before :: only namespaces
            // and types are looked up. The test passes if the value's kind is among the allowed
            // bits.
            if (!(kinds::of(v) & kinds))
                QFAIL(qPrintable(u"%1 of %2 has the wrong kind"_s.arg(member).arg(r.value(u"tank_id"_s).toInteger())));
            nulls += v.isNull();
        }
        // Works both ways: a nullable member must really be null in some record, and the others in
        // none.
        QCOMPARE(nulls > 0, nullSomewhere);
    }

    // Checks each record's prices and picture address, and collects values to see whether the list
    // as a whole covers all nations, types and tiers.
    void listRecordValues()
    {
        static const QSet<QString> nations = {u"ussr"_s, u"usa"_s, u"uk"_s, u"china"_s, u"germany"_s, u"france"_s,
                                              u"japan"_s, u"czech"_s, u"sweden"_s, u"poland"_s, u"italy"_s};
        static const QSet<QString> types = {u"lightTank"_s, u"mediumTank"_s, u"heavyTank"_s, u"AT-SPG"_s, u"SPG"_s};
        QSet<QString> seenNations, seenTypes;
        QSet<int> seenTiers;
        QSet<qint64> ids;
        int premium = 0;
        const QString base = m_server.baseUrl().toString();
        for (const QJsonObject &r : std::as_const(m_records)) {
            seenNations.insert(r.value(u"nation"_s).toString());
            seenTypes.insert(r.value(u"type"_s).toString());
            seenTiers.insert(r.value(u"tier"_s).toInt());
            ids.insert(r.value(u"tank_id"_s).toInteger());
            QVERIFY(at(r, u"images.big_icon"_s).toString().startsWith(base + u'/'));
            const bool isPremium = r.value(u"is_premium"_s).toBool();
            premium += isPremium;
            // Starting and premium vehicles cost no research.
            if (isPremium || (r.value(u"tier"_s).toInt() == 1))
                QVERIFY(r.value(u"prices_xp"_s).isNull());
            // The two prices exclude each other: premium vehicles have no credit price, the others
            // no gold price. price_xp rules are apart from this, so a tier 1 vehicle that is not
            // premium may still have a credit price.
            if (isPremium)
                QVERIFY(r.value(u"price_credit"_s).isNull());
            else
                QVERIFY(r.value(u"price_gold"_s).isNull());
            // Page loads leave out what `fields` excluded.
            QVERIFY(!r.contains(u"crew"_s) && !r.contains(u"provisions"_s) && !r.contains(u"default_profile"_s));
        }
        // Compares whole sets, so a nation that is missing fails just as an unknown one does.
        QCOMPARE(seenNations, nations);
        QCOMPARE(seenTypes, types);
        QCOMPARE(seenTiers.size(), 10);
        // As many ids as records means that no id occurs twice, also not across pages.
        QCOMPARE(ids.size(), 600);
        // Many tests below use this vehicle by number, so its absence is best noticed here.
        QVERIFY(ids.contains(59393));
        // Keeps premium vehicles a minority that is still large enough to matter: 21 to 119 of the
        // 600.
        QVERIFY(premium > 20 && premium < 120);
    }

    void paging_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("count"); // -1: an INVALID_* error
        QTest::addColumn<QString>("errorField");
        QTest::newRow("count check") << u"1"_s << u"1"_s << 1 << QString();
        QTest::newRow("last full page") << u"100"_s << u"6"_s << 100 << QString();
        // 85 pages of 7 hold 595 of the 600 vehicles, which leaves 5 for page 86.
        QTest::newRow("odd last page") << u"7"_s << u"86"_s << 5 << QString();
        // Too large a limit is no error: 250 is treated as 100. Only a limit that is no number is
        // refused.
        QTest::newRow("limit above 100 is cut") << u"250"_s << u"1"_s << 100 << QString();
        // Six pages of 100 hold all 600, so page 7 would be empty. That is an error, not an empty
        // ok answer, and initTestCase() depends on it to stop.
        QTest::newRow("past the last page") << u"100"_s << u"7"_s << -1 << u"page_no"_s;
        QTest::newRow("page zero") << u"100"_s << u"0"_s << -1 << u"page_no"_s;
        QTest::newRow("negative page") << u"100"_s << u"-3"_s << -1 << u"page_no"_s;
        QTest::newRow("page not a number") << u"100"_s << u"two"_s << -1 << u"page_no"_s;
        QTest::newRow("limit not a number") << u"many"_s << u"1"_s << -1 << u"limit"_s;
    }
    void paging()
    {
        QFETCH(QString, limit);
        QFETCH(QString, page);
        QFETCH(int, count);
        QFETCH(QString, errorField);
        const DemoAnswer a = m_client->api(VehiclesPath, {{u"language"_s, u"en"_s}, {u"limit"_s, limit},
                                                          {u"page_no"_s, page}});
        // Refused requests come with status 200 as well; only the status member in the body tells
        // them apart.
        QCOMPARE(a.status, 200);
        QVERIFY(a.contentType.startsWith("application/json"));
        if (count < 0) {
            QCOMPARE(a.json.value(u"status"_s).toString(), u"error"_s);
            QVERIFY(!a.json.contains(u"data"_s));
            QVERIFY(!a.json.contains(u"meta"_s));
            const QJsonObject error = a.json.value(u"error"_s).toObject();
            QCOMPARE(error.value(u"field"_s).toString(), errorField);
            // The message is built from the field name: page_no gives INVALID_PAGE_NO.
            QCOMPARE(error.value(u"message"_s).toString(), u"INVALID_"_s + errorField.toUpper());
            QVERIFY(error.value(u"code"_s).isDouble());
            return;
        }
        QCOMPARE(a.json.value(u"status"_s).toString(), u"ok"_s);
        QCOMPARE(a.json.value(u"data"_s).toObject().size(), count);
        // meta.count is the size of this page, meta.total that of the whole list whatever the
        // limit.
        QCOMPARE(at(a.json, u"meta.count"_s).toInt(), count);
        QCOMPARE(at(a.json, u"meta.total"_s).toInt(), 600);
    }

    // A leading minus leaves a member out and keeps the rest; plain names keep only what they
    // list. Spaces after the commas are allowed. A dotted name reaches into an object, so
    // images.big_icon drops the other pictures beside it.
    void fields_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("exclusions") << u"-crew, -provisions, -default_profile"_s
                                    << QStringList{u"name"_s, u"modules_tree"_s, u"images.big_icon"_s}
                                    << QStringList{u"crew"_s, u"provisions"_s, u"default_profile"_s};
        QTest::newRow("inclusions") << u"name,tier"_s << QStringList{u"name"_s, u"tier"_s}
                                    << QStringList{u"tank_id"_s, u"modules_tree"_s};
        QTest::newRow("nested") << u"images.big_icon"_s << QStringList{u"images.big_icon"_s}
                                << QStringList{u"images.small_icon"_s, u"name"_s};
        QTest::newRow("none") << QString() << QStringList{u"crew"_s, u"default_profile.gun.name"_s, u"name"_s}
                              << QStringList{};
    }
    void fields()
    {
        QFETCH(QString, fields);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        DemoPairs q{{u"limit"_s, u"2"_s}, {u"page_no"_s, u"1"_s}};
        // Tests for null, not for empty: the "none" row has a null QString, so its request carries
        // no fields parameter at all.
        if (!fields.isNull())
            q.prepend({u"fields"_s, fields});
        const DemoAnswer a = m_client->api(VehiclesPath, q);
        const QJsonObject data = a.json.value(u"data"_s).toObject();
        QCOMPARE(data.size(), 2);
        for (const QJsonValue &r : data) {
            // A member that is there with the value null counts as present; only an undefined one
            // is absent.
            for (const QString &m : present)
                QVERIFY2(!at(r, m).isUndefined(), qPrintable(m));
            for (const QString &m : absent)
                QVERIFY2(at(r, m).isUndefined(), qPrintable(m));
        }
    }

    // Names and descriptions have to differ between the languages, while figures such as the tier
    // must not.
    void languages()
    {
        auto first = [this](const QString &language) {
            const DemoAnswer a = m_client->api(VehiclesPath, {{u"language"_s, language}, {u"limit"_s, u"1"_s},
                                                              {u"page_no"_s, u"1"_s}});
            // With a limit of 1 this works only if 59393 is the first vehicle of the list.
            // Otherwise the object is empty and the check below fails.
            return a.json.value(u"data"_s).toObject().value(u"59393"_s).toObject();
        };
        const QJsonObject en = first(u"en"_s), ru = first(u"ru"_s);
        QVERIFY(!en.isEmpty() && !ru.isEmpty());
        QVERIFY(en.value(u"name"_s).toString() != ru.value(u"name"_s).toString());
        QVERIFY(en.value(u"description"_s).toString() != ru.value(u"description"_s).toString());
        QCOMPARE(en.value(u"tier"_s), ru.value(u"tier"_s));
    }

    // Checks each tree as a whole: the links stay within the vehicle, each type present has one
    // default module, and only vehicles with a turret have turret modules.
    void moduleTrees()
    {
        static const QSet<QString> kinds = {u"vehicleGun"_s, u"vehicleTurret"_s, u"vehicleEngine"_s,
                                            u"vehicleChassis"_s, u"vehicleRadio"_s};
        int chains = 0;
        for (const QJsonObject &r : std::as_const(m_records)) {
            const QJsonObject tree = r.value(u"modules_tree"_s).toObject();
            QSet<qint64> ids;
            QHash<QString, int> defaults;
            for (const QJsonValue &e : tree) {
                const QJsonObject m = e.toObject();
                QVERIFY(m.value(u"module_id"_s).isDouble());
                QVERIFY(m.value(u"name"_s).isString());
                QVERIFY(kinds.contains(m.value(u"type"_s).toString()));
                QVERIFY(m.value(u"is_default"_s).isBool());
                QVERIFY(m.value(u"price_xp"_s).isDouble() && m.value(u"price_credit"_s).isDouble());
                QVERIFY(m.value(u"next_modules"_s).isArray() || m.value(u"next_modules"_s).isNull());
                ids.insert(m.value(u"module_id"_s).toInteger());
                // Adding false still creates the entry with 0, so a type without a default module
                // is caught by the comparison with 1 below. With two defaults the value would be
                // 2.
                defaults[m.value(u"type"_s).toString()] += m.value(u"is_default"_s).toBool();
            }
            // A second pass, because a module can lead to one that comes later in the tree; ids
            // has to be complete first. A null next_modules gives an empty array and is passed
            // over.
            for (const QJsonValue &e : tree) {
                for (const QJsonValue &n : e.toObject().value(u"next_modules"_s).toArray()) {
                    QVERIFY(ids.contains(n.toInteger()));
                    ++chains;
                }
            }
            for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
                QCOMPARE(it.value(), 1);
            const bool turretless = r.value(u"type"_s) == u"AT-SPG"_s || r.value(u"type"_s) == u"SPG"_s;
            // Compared both ways: the two turretless types must not have turret modules, and the
            // other types must.
            QCOMPARE(defaults.contains(u"vehicleTurret"_s), !turretless);
            QVERIFY(defaults.contains(u"vehicleGun"_s) && defaults.contains(u"vehicleEngine"_s)
                    && defaults.contains(u"vehicleChassis"_s) && defaults.contains(u"vehicleRadio"_s));
        }
        // Without this the link check above could pass with no links at all.
        QVERIFY(chains > 0);
    }

    // Dotted names are paths into the profile and are resolved by at(). armor.turret may be null,
    // which turretless vehicles need.
    void profileMembers_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("kinds");
        const char *numbers[] = {"tank_id", "speed_forward", "speed_backward", "hp", "hull_hp", "hull_weight",
                                 "weight", "max_weight", "max_ammo", "armor.hull.front", "armor.hull.sides",
                                 "armor.hull.rear", "gun.fire_rate", "gun.aim_time", "gun.reload_time",
                                 "gun.caliber", "gun.dispersion", "gun.traverse_speed", "gun.move_up_arc",
                                 "gun.move_down_arc", "gun.weight", "gun.tier", "turret.hp",
                                 "turret.traverse_left_arc", "turret.traverse_right_arc", "turret.view_range",
                                 "turret.weight", "turret.tier", "engine.power", "engine.fire_chance",
                                 "engine.weight", "engine.tier", "suspension.load_limit",
                                 "suspension.traverse_speed", "suspension.weight", "suspension.tier",
                                 "radio.signal_range", "radio.weight", "radio.tier"};
        for (const char *n : numbers)
            QTest::newRow(n) << QString::fromLatin1(n) << int(Number);
        for (const char *n : {"gun.name", "turret.name", "engine.name", "suspension.name", "radio.name"})
            QTest::newRow(n) << QString::fromLatin1(n) << int(String);
        QTest::newRow("armor.turret") << u"armor.turret"_s << (Object | Null);
        QTest::newRow("ammo") << u"ammo"_s << int(Array);
    }
    void profileMembers()
    {
        QFETCH(QString, member);
        QFETCH(int, kinds);
        // A sample of vehicles of every class.
        for (int i = 0; i < m_records.size(); i += 37) {
            // The step of 37 takes records 0, 37 and so on up to 592, so each row asks for 17
            // profiles instead of 600.
            const QString id = QString::number(m_records.at(i).value(u"tank_id"_s).toInteger());
            const QJsonObject p = profile(id).value(u"data"_s).toObject().value(id).toObject();
            QVERIFY2(kinds::of(at(p, member)) & kinds, qPrintable(id));
        }
    }

    // Compares two answers about the same vehicle: the type in the list decides whether the
    // profile has turret armor. Every 13th record is taken, 47 in all.
    void turretArmorFollowsTheClass()
    {
        for (int i = 0; i < m_records.size(); i += 13) {
            const QJsonObject r = m_records.at(i);
            const QString id = QString::number(r.value(u"tank_id"_s).toInteger());
            const QJsonObject p = profile(id).value(u"data"_s).toObject().value(id).toObject();
            const bool turretless = r.value(u"type"_s) == u"AT-SPG"_s || r.value(u"type"_s) == u"SPG"_s;
            QCOMPARE(at(p, u"armor.turret"_s).isNull(), turretless);
            QVERIFY(at(p, u"turret.name"_s).isString()); // the casemate still has turret figures
        }
    }

    // Asks for a profile with each gun fitted in turn and looks at its ammo. The demo world has to
    // offer guns with one to four shells, and also shell types outside the known four.
    void shells()
    {
        static const QSet<QString> known = {u"ARMOR_PIERCING"_s, u"ARMOR_PIERCING_CR"_s, u"HIGH_EXPLOSIVE"_s,
                                            u"HOLLOW_CHARGE"_s};
        QSet<int> counts;
        int unknown = 0;
        for (const QJsonObject &r : std::as_const(m_records)) {
            const QString id = QString::number(r.value(u"tank_id"_s).toInteger());
            for (const QJsonObject &gun : modulesOf(r, u"vehicleGun"_s)) {
                // Only the gun is named in the query; the other modules stay stock.
                const QJsonObject p = profile(id, {{u"gun_id"_s, QString::number(gun.value(u"module_id"_s).toInteger())}})
                                          .value(u"data"_s).toObject().value(id).toObject();
                const QJsonArray ammo = p.value(u"ammo"_s).toArray();
                counts.insert(int(ammo.size()));
                for (const QJsonValue &s : ammo) {
                    QVERIFY(s.toObject().value(u"type"_s).isString());
                    // An unknown type is no failure here. At least one is required at the end, so
                    // that readers of the profile meet a type they do not know.
                    unknown += !known.contains(s.toObject().value(u"type"_s).toString());
                    for (const char *m : {"damage", "penetration"}) {
                        const QJsonArray three = s.toObject().value(QLatin1StringView(m)).toArray();
                        // Damage and penetration are both given as exactly three numbers.
                        QCOMPARE(three.size(), 3);
                        for (const QJsonValue &n : three)
                            QVERIFY(n.isDouble());
                    }
                }
            }
            // Ends the search once four different shell counts and an unknown type have been seen,
            // which saves one request per gun for the remaining vehicles.
            if (counts.size() == 4 && unknown > 0)
                break;
        }
        // Four different counts are not enough: they must be exactly 1, 2, 3 and 4, so a gun
        // without ammo fails here.
        QCOMPARE(counts, (QSet<int>{1, 2, 3, 4}));
        QVERIFY(unknown > 0);
    }

    // A request that names no modules and one that names them all with empty values must give the
    // same data, over both path forms.
    void bothProfileFormsGiveTheStockProfile()
    {
        const QJsonObject r = record(59393);
        QVERIFY(!r.isEmpty());
        const QJsonObject one = profile(u"59393"_s, {}, false);
        // An empty id counts as not given and does not lead to an INVALID_... error, unlike a
        // wrong one.
        const QJsonObject two = profile(u"59393"_s, {{u"engine_id"_s, {}}, {u"gun_id"_s, {}}, {u"radio_id"_s, {}},
                                                     {u"suspension_id"_s, {}}, {u"turret_id"_s, {}}});
        QCOMPARE(one.value(u"status"_s).toString(), u"ok"_s);
        QCOMPARE(one.value(u"data"_s), two.value(u"data"_s));
        const QJsonObject p = one.value(u"data"_s).toObject().value(u"59393"_s).toObject();
        QCOMPARE(p.value(u"tank_id"_s).toInteger(), 59393);
        // The stock gun is the one marked default in the tree.
        for (const QJsonObject &gun : modulesOf(r, u"vehicleGun"_s)) {
            // Ties the profile to the list: the module marked is_default in the tree is the one
            // fitted when none is asked for.
            if (gun.value(u"is_default"_s).toBool())
                QCOMPARE(at(p, u"gun.name"_s).toString(), gun.value(u"name"_s).toString());
        }
    }

    // The tree and the query name things differently, so each row carries both: vehicleChassis is
    // asked for as suspension_id and shows up under suspension in the profile.
    void modulesChangeTheProfile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("gun") << u"vehicleGun"_s << u"gun_id"_s
                             << QStringList{u"gun.name"_s, u"gun.reload_time"_s, u"gun.caliber"_s, u"ammo"_s};
        QTest::newRow("engine") << u"vehicleEngine"_s << u"engine_id"_s
                                << QStringList{u"engine.name"_s, u"engine.power"_s};
        QTest::newRow("turret") << u"vehicleTurret"_s << u"turret_id"_s
                                << QStringList{u"turret.name"_s, u"turret.hp"_s, u"armor.turret"_s};
        QTest::newRow("chassis") << u"vehicleChassis"_s << u"suspension_id"_s
                                 << QStringList{u"suspension.name"_s, u"suspension.load_limit"_s};
        QTest::newRow("radio") << u"vehicleRadio"_s << u"radio_id"_s
                               << QStringList{u"radio.name"_s, u"radio.signal_range"_s};
    }
    // Swaps one module at a time against the stock profile. Every listed member has to change for
    // every module that is not the default.
    void modulesChangeTheProfile()
    {
        QFETCH(QString, type);
        QFETCH(QString, param);
        QFETCH(QStringList, changed);
        const QJsonObject r = record(59393); // a heavy tank with two or more modules of each kind
        const QList<QJsonObject> list = modulesOf(r, type);
        // One module is the default and gets skipped, so with fewer than two the loop would check
        // nothing.
        QVERIFY(list.size() >= 2);
        const QJsonObject stock = profile(u"59393"_s).value(u"data"_s).toObject().value(u"59393"_s).toObject();
        for (const QJsonObject &m : list) {
            if (m.value(u"is_default"_s).toBool())
                continue;
            const QJsonObject other = profile(u"59393"_s, {{param, QString::number(m.value(u"module_id"_s).toInteger())}})
                                          .value(u"data"_s).toObject().value(u"59393"_s).toObject();
            for (const QString &member : changed)
                QVERIFY2(at(stock, member) != at(other, member), qPrintable(member));
            // The hull's own hit points must stay the same whichever module is fitted.
            QCOMPARE(at(other, u"hull_hp"_s), at(stock, u"hull_hp"_s));
        }
    }

    // A missing tank id and a malformed one have different messages. Module ids are checked
    // against the vehicle and the kind asked for, so an id is not accepted just because it is a
    // number.
    void profileErrors_data()
    {
        QTest::addColumn<DemoPairs>("query");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("no tank") << DemoPairs{} << u"TANK_ID_NOT_SPECIFIED"_s << u"tank_id"_s;
        QTest::newRow("tank not a number") << DemoPairs{{u"tank_id"_s, u"abc"_s}} << u"INVALID_TANK_ID"_s
                                           << u"tank_id"_s;
        QTest::newRow("gun of another vehicle") << DemoPairs{{u"tank_id"_s, u"59393"_s}, {u"gun_id"_s, u"1"_s}}
                                                << u"INVALID_GUN_ID"_s << u"gun_id"_s;
        QTest::newRow("engine id given as gun") << DemoPairs{{u"tank_id"_s, u"59393"_s}, {u"gun_id"_s, u"35"_s}}
                                                << u"INVALID_GUN_ID"_s << u"gun_id"_s;
        QTest::newRow("radio not a number") << DemoPairs{{u"tank_id"_s, u"59393"_s}, {u"radio_id"_s, u"x"_s}}
                                            << u"INVALID_RADIO_ID"_s << u"radio_id"_s;
    }
    void profileErrors()
    {
        QFETCH(DemoPairs, query);
        QFETCH(QString, message);
        QFETCH(QString, field);
        DemoPairs q{{u"language"_s, u"en"_s}};
        // The language goes first and is valid, so the error can only come from what the row adds.
        q.append(query);
        const DemoAnswer a = m_client->api(ProfileModulesPath, q);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json.value(u"status"_s).toString(), u"error"_s);
        QVERIFY(!a.json.contains(u"data"_s));
        QCOMPARE(at(a.json, u"error.message"_s).toString(), message);
        QCOMPARE(at(a.json, u"error.field"_s).toString(), field);
    }

    // A well-formed id that no vehicle has is not an error, unlike "abc" in profileErrors(): the
    // status is ok, and the id is a key in data with a null value.
    void unknownVehicleHasNullProfile()
    {
        for (bool twoSlashes : {false, true}) {
            const QJsonObject a = profile(u"999999"_s, {}, twoSlashes);
            QCOMPARE(a.value(u"status"_s).toString(), u"ok"_s);
            const QJsonObject data = a.value(u"data"_s).toObject();
            // Needed beside the null check, as it makes sure that the key is there and not just
            // missing.
            QVERIFY(data.contains(u"999999"_s));
            QVERIFY(data.value(u"999999"_s).isNull());
        }
    }

    // The value column is what the error has to echo: null when no key was sent, otherwise the
    // text that was.
    void applicationKeys_data()
    {
        QTest::addColumn<DemoPairs>("query");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QJsonValue>("value");
        const DemoPairs rest{{u"limit"_s, u"1"_s}, {u"page_no"_s, u"1"_s}};
        QTest::newRow("missing") << rest << false << QJsonValue(QJsonValue::Null);
        QTest::newRow("wrong") << (DemoPairs{{u"application_id"_s, u"0000"_s}} + rest) << false
                               << QJsonValue(u"0000"_s);
        QTest::newRow("empty") << (DemoPairs{{u"application_id"_s, QString()}} + rest) << false
                               << QJsonValue(QString());
        // The echo column is not used for accepted keys, because the test returns before comparing
        // it.
        QTest::newRow("NA") << (DemoPairs{{u"application_id"_s, DemoClient::NaKey}} + rest) << true << QJsonValue();
        QTest::newRow("EU") << (DemoPairs{{u"application_id"_s, DemoClient::EuKey}} + rest) << true << QJsonValue();
    }
    void applicationKeys()
    {
        QFETCH(DemoPairs, query);
        QFETCH(bool, accepted);
        QFETCH(QJsonValue, value);
        // Sent with get() instead of api(), so that the only key in the request is the one from
        // the row.
        const DemoAnswer a = m_client->get(VehiclesPath, query);
        QCOMPARE(a.status, 200);
        if (accepted) {
            QCOMPARE(a.json.value(u"status"_s).toString(), u"ok"_s);
            return;
        }
        QCOMPARE(at(a.json, u"error.message"_s).toString(), u"INVALID_APPLICATION_ID"_s);
        QCOMPARE(at(a.json, u"error.field"_s).toString(), u"application_id"_s);
        QCOMPARE(at(a.json, u"error.value"_s), value);
        QVERIFY(!a.json.contains(u"data"_s));
    }

    // Within the API an unknown method gives status 200 with an error in the body; outside it an
    // unknown path gives a plain 404.
    void unknownMethodsAndPaths()
    {
        const DemoAnswer method = m_client->api(u"/ivl/encyclopedia/nothing/"_s);
        QCOMPARE(method.status, 200);
        QCOMPARE(at(method.json, u"error.message"_s).toString(), u"METHOD_NOT_FOUND"_s);
        QCOMPARE(m_client->get(u"/nowhere"_s).status, 404);
    }

    // Looks at one vehicle's notes closely, then at the forms the answer takes over many vehicles,
    // and last at a request without an id.
    void notes()
    {
        // The vehicle 59393 keeps its notes under 51345.
        const DemoAnswer a = m_client->post(u"/api/IVL/getWiki.php"_s, {{u"id"_s, u"51345"_s},
                                                                      {u"localization"_s, u"en"_s}});
        QVERIFY(a.isJson);
        const QJsonArray items = a.json.value(u"data"_s).toArray();
        QVERIFY(items.size() >= 2);
        int texts = 0, pictures = 0;
        for (const QJsonValue &item : items) {
            const QString text = item.toObject().value(u"text"_s).toString();
            const QString img = item.toObject().value(u"img"_s).toString();
            // A note may have text, a picture or both, so the two are counted independently and
            // neither is required of a single note.
            texts += !text.isEmpty();
            if (!img.isEmpty()) {
                ++pictures;
                QVERIFY(img.startsWith(m_server.baseUrl().toString()));
                QVERIFY(img.endsWith(u".png"_s));
            }
        }
        QVERIFY(texts > 0 && pictures > 0);

        const DemoAnswer ru = m_client->post(u"/api/IVL/getWiki.php"_s, {{u"id"_s, u"51345"_s},
                                                                       {u"localization"_s, u"ru"_s}});
        // The notes must be translated, not merely repeated for the other language.
        QVERIFY(ru.json.value(u"data"_s) != a.json.value(u"data"_s));

        // Over the world, notes come as lists, empty lists and null.
        int empty = 0, null = 0, full = 0;
        // Every third record gives 200 requests, enough to meet all three forms.
        for (int i = 0; i < m_records.size(); i += 3) {
            const QString id = QString::number(m_records.at(i).value(u"tank_id"_s).toInteger());
            const QJsonValue data = m_client->post(u"/api/IVL/getWiki.php"_s, {{u"id"_s, id}, {u"localization"_s, u"en"_s}})
                                        .json.value(u"data"_s);
            // The three cases exclude each other: null, [] and a filled list each raise only their
            // own counter.
            null += data.isNull();
            empty += data.isArray() && data.toArray().isEmpty();
            full += data.isArray() && !data.toArray().isEmpty();
        }
        QVERIFY(empty > 0 && null > 0 && full > 0);

        const DemoAnswer missing = m_client->post(u"/api/IVL/getWiki.php"_s, {{u"localization"_s, u"en"_s}});
        QCOMPARE(missing.json.value(u"status"_s).toString(), u"error"_s);
        QVERIFY(!missing.json.contains(u"data"_s));
    }

    // Several ids are sent by repeating the id[] field. The answer keeps the order of the request
    // and leaves unknown ids out, so positions can shift: 305 is sent third and comes back second.
    void vehicleNames()
    {
        const DemoAnswer a = m_client->post(u"/api/IVL/getHullbook.php"_s,
                                            {{u"id[]"_s, u"59393"_s}, {u"id[]"_s, u"777"_s}, {u"id[]"_s, u"305"_s},
                                             {u"localization"_s, u"en"_s}});
        const QJsonArray data = a.json.value(u"data"_s).toArray();
        QCOMPARE(data.size(), 2); // 777 is no vehicle
        // Here the id has to be text: toString() on a JSON number gives an empty string, which
        // would turn into 0 and fail.
        QCOMPARE(data.at(0).toObject().value(u"id"_s).toString().toLongLong(), 59393);
        QCOMPARE(data.at(1).toObject().value(u"id"_s).toString().toLongLong(), 305);
        QCOMPARE(data.at(0).toObject().value(u"name"_s).toString(), record(59393).value(u"name"_s).toString());
        QCOMPARE(data.at(0).toObject().value(u"icon"_s).toString(), at(record(59393), u"images.big_icon"_s).toString());
        // Without ids the list is empty; it does not fall back to all vehicles.
        QVERIFY(m_client->post(u"/api/IVL/getHullbook.php"_s, {}).json.value(u"data"_s).toArray().isEmpty());
    }

    // Follows the picture address of a list record down to the decoded image.
    void pictures()
    {
        const QString address = at(record(59393), u"images.big_icon"_s).toString();
        // The path alone is sent, kept percent-encoded as in the address.
        const QByteArray target = QUrl(address).path(QUrl::FullyEncoded).toUtf8();
        const DemoAnswer a = m_client->getRaw(target);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.contentType, "image/png");
        QImage image;
        QVERIFY(image.loadFromData(a.body, "PNG"));
        QVERIFY(image.width() > 0);
        // A picture must be the same bytes each time it is fetched.
        QCOMPARE(m_client->getRaw(target).body, a.body);
        QCOMPARE(m_client->getRaw("/images/unknown/thing.png").status, 404);
    }

    // Runs three servers at once, two with one seed and the third with another, and compares the
    // same page of each.
    void sameSeedSameWorld()
    {
        DemoOptions options;
        options.seed = 7;
        DemoServer a(options), b(options);
        // Changed only after a and b have been made, so just c is made with the other seed.
        options.seed = 8;
        DemoServer c(options);
        QVERIFY(a.start() && b.start() && c.start());
        auto page = [](const DemoServer &s) {
            QByteArray body = DemoClient(s.port()).api(VehiclesPath, {{u"limit"_s, u"100"_s},
                                                                      {u"page_no"_s, u"3"_s}}).body;
            // Each server has its own port, and the records contain full picture addresses.
            // Without this replacement even equal worlds would differ.
            return body.replace(s.baseUrl().toString().toUtf8(), "BASE");
        };
        // Makes sure that a real page came back; two equal short error answers would also pass the
        // comparison that follows.
        QVERIFY(page(a).size() > 1000);
        QCOMPARE(page(a), page(b));
        QVERIFY(page(a) != page(c));
    }
};

QTEST_GUILESS_MAIN(TestDemoEncyclopedia)
#include "tst_demo_encyclopedia.moc"
