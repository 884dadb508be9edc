// Players, clans and achievements: the members the player, clan and
// achievement screens read, with their kinds and the nulls of the world;
// searches and look-ups with their errors.

#include "DemoClient.h"
#include "DemoKinds.h"
#include "DemoServer.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace kinds;

class TestDemoCommunity : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server{DemoOptions{}};
    // Made in initTestCase, because the port is asked of the server after it has started.
    std::unique_ptr<DemoClient> m_client;

    // A failed request, an error reply or data that is no array all come out as an empty array, so
    // a test that expects hits has to check that there are some.
    QJsonArray search(const QString &path, const QString &text)
    {
        return m_client->api(path, {{u"language"_s, u"en"_s}, {u"search"_s, text}}).json.value(u"data"_s).toArray();
    }
    // The data object is keyed by the id in decimal. An id whose entry is null gives Null, while
    // an absent entry gives Undefined, for which isNull() is false; the tests for unknown ids rely
    // on that difference. The texts are asked for in English.
    QJsonValue lookUp(const QString &path, const QString &name, qint64 id)
    {
        return m_client->api(path, {{name, QString::number(id)}, {u"language"_s, u"en"_s}})
            .json.value(u"data"_s).toObject().value(QString::number(id));
    }
    // Accounts found by a few common stems: a sample over the whole world.
    QList<qint64> sampleAccounts()
    {
        // The ids come stem by stem and are not freed of doubles, so mid(0, 40) in the callers
        // takes the hits for "tanker" first. Each call sends four searches; callers add one or
        // more look-ups per id, which is why several of them cut the list short.
        QList<qint64> ids;
        for (const QString &stem : {u"tanker"_s, u"steel"_s, u"wolf"_s, u"ghost"_s})
            for (const QJsonValue &r : search(u"/ivl/account/list/"_s, stem))
                ids.append(r.toObject().value(u"account_id"_s).toInteger());
        return ids;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the remaining tests, so they do not run
        // against a server that is not there.
        QVERIFY(m_server.start());
        m_client = std::make_unique<DemoClient>(m_server.port());
    }

    // An absent parameter and an empty one get the same message, while an id that is present but
    // not a number gets one of its own: "me" is INVALID_ACCOUNT_ID, not ACCOUNT_ID_NOT_SPECIFIED.
    void searchErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<DemoPairs>("query");
        QTest::addColumn<QString>("message");
        const QString accounts = u"/ivl/account/list/"_s, clans = u"/pbn/clans/list/"_s;
        QTest::newRow("accounts, empty search") << accounts << DemoPairs{{u"search"_s, QString()}}
                                                << u"SEARCH_NOT_SPECIFIED"_s;
        QTest::newRow("accounts, no search") << accounts << DemoPairs{} << u"SEARCH_NOT_SPECIFIED"_s;
        QTest::newRow("clans, empty search") << clans << DemoPairs{{u"language"_s, u"en"_s}, {u"search"_s, QString()}}
                                             << u"SEARCH_NOT_SPECIFIED"_s;
        QTest::newRow("info without account") << u"/ivl/account/info/"_s << DemoPairs{}
                                              << u"ACCOUNT_ID_NOT_SPECIFIED"_s;
        QTest::newRow("tanks, account not a number") << u"/ivl/account/tanks/"_s
                                                     << DemoPairs{{u"account_id"_s, u"me"_s}}
                                                     << u"INVALID_ACCOUNT_ID"_s;
        QTest::newRow("clan info without clan") << u"/pbn/clans/info/"_s << DemoPairs{{u"language"_s, u"en"_s}}
                                                << u"CLAN_ID_NOT_SPECIFIED"_s;
    }
    void searchErrors()
    {
        QFETCH(QString, path);
        QFETCH(DemoPairs, query);
        QFETCH(QString, message);
        const DemoAnswer a = m_client->api(path, query);
        // The API reports its errors inside a normal HTTP 200 reply: status says "error", the
        // reason is in error.message, and there is no data member. A client that looks at the HTTP
        // status alone would miss them.
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json.value(u"status"_s).toString(), u"error"_s);
        QVERIFY(!a.json.contains(u"data"_s));
        QCOMPARE(at(a.json, u"error.message"_s).toString(), message);
    }

    void accountSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");   // expected first nickname, or empty
        QTest::addColumn<bool>("allContain"); // every nickname holds the folded text
        // The name PlayerOne2 of the next row starts with the same text, so this row also shows
        // that the exact nickname is placed ahead of longer ones.
        QTest::newRow("exact and prefix") << u"playerone"_s << u"PlayerOne"_s << true;
        QTest::newRow("upper case") << u"PLAYERONE2"_s << u"PlayerOne2"_s << true;
        // The search finds Jiří from "jiri", but the contains() check in the test ignores case and
        // not diacritics. It would fail on this hit, hence false.
        QTest::newRow("without diacritics") << u"jiri_tank"_s << u"Jiří_Tank"_s << false;
        QTest::newRow("with diacritics") << u"Jiří"_s << u"Jiří_Tank"_s << true;
        QTest::newRow("no match") << u"zzzzqqq"_s << QString() << true;
    }
    void accountSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(bool, allContain);
        const QJsonArray data = search(u"/ivl/account/list/"_s, text);
        // An empty first nickname stands for a search without hits; there is nothing more to
        // check, and allContain plays no part.
        if (first.isEmpty()) {
            QVERIFY(data.isEmpty());
            return;
        }
        QVERIFY(!data.isEmpty());
        QCOMPARE(data.at(0).toObject().value(u"nickname"_s).toString(), first);
        for (const QJsonValue &r : data) {
            QVERIFY(r.toObject().value(u"account_id"_s).isDouble());
            QVERIFY(r.toObject().value(u"nickname"_s).isString());
            if (allContain)
                QVERIFY(r.toObject().value(u"nickname"_s).toString().contains(text, Qt::CaseInsensitive));
        }
    }

    void searchesStopAtOneHundred()
    {
        // One common letter matches more accounts than a reply may hold, so exactly 100 shows that
        // the list was cut.
        const QJsonArray many = search(u"/ivl/account/list/"_s, u"e"_s);
        QCOMPARE(many.size(), 100);
        const QJsonArray clans = search(u"/pbn/clans/list/"_s, u"e"_s);
        // Clans may have fewer hits than the limit, so the size is only held between 11 and 100.
        QVERIFY(clans.size() <= 100 && clans.size() > 10);
        // Nicknames sharing a prefix come first.
        const QJsonArray tanker = search(u"/ivl/account/list/"_s, u"tanker"_s);
        QVERIFY(tanker.size() > 10);
        // The search text is in small letters and startsWith minds case, so the hit also shows
        // that the nickname comes back in its own spelling.
        QVERIFY(tanker.at(0).toObject().value(u"nickname"_s).toString().startsWith(u"Tanker"_s));
    }

    void accountInfoMembers_data()
    {
        QTest::addColumn<QString>("member");
        // A set of allowed kinds as bits from DemoKinds.h. The column is an int, so a single Kind
        // is cast, while Number | Null is an int already: 4 | 1 = 5.
        QTest::addColumn<int>("kinds");
        QTest::newRow("statistics") << u"statistics"_s << int(Object);
        QTest::newRow("all") << u"statistics.all"_s << int(Object);
        QTest::newRow("all.battles") << u"statistics.all.battles"_s << int(Number);
        QTest::newRow("trees_cut") << u"statistics.trees_cut"_s << int(Number);
        QTest::newRow("clan section") << u"statistics.clan"_s << int(Object);
        QTest::newRow("company section") << u"statistics.company"_s << int(Object);
        QTest::newRow("created_at") << u"created_at"_s << int(Number);
        QTest::newRow("logout_at") << u"logout_at"_s << int(Number);
        QTest::newRow("global_rating") << u"global_rating"_s << int(Number);
        QTest::newRow("clan_id") << u"clan_id"_s << (Number | Null);
    }
    void accountInfoMembers()
    {
        QFETCH(QString, member);
        QFETCH(int, kinds);
        for (qint64 id : sampleAccounts().mid(0, 40)) {
            const QJsonValue r = lookUp(u"/ivl/account/info/"_s, u"account_id"_s, id);
            // The test passes when the member's kind is among the allowed bits: a null clan_id
            // gives 1 & 5 = 1. A missing member has kind 0 and fails whatever is allowed, so null
            // and absent are kept apart.
            QVERIFY2(of(at(r, member)) & kinds, qPrintable(QString::number(id)));
        }
    }

    // Looks for the awkward values a client has to cope with: no clan as null and as 0, a null
    // counter, a creation time of 0 and an average with a fraction. The comparisons add 0 or 1 to
    // their counts, and each count must end above zero.
    void accountWorldVariety()
    {
        int nullClan = 0, zeroClan = 0, inClan = 0, nullFirstCounter = 0, createdZero = 0, fraction = 0;
        for (qint64 id : sampleAccounts()) {
            const QJsonObject r = lookUp(u"/ivl/account/info/"_s, u"account_id"_s, id).toObject();
            const QJsonValue clan = r.value(u"clan_id"_s);
            nullClan += clan.isNull();
            // toInteger() turns null into 0 as well, so the kind is checked first; otherwise
            // accounts with a null clan would be counted here too.
            zeroClan += clan.isDouble() && clan.toInteger() == 0;
            inClan += clan.toInteger() > 0;
            createdZero += r.value(u"created_at"_s).toInteger() == 0;
            const QJsonObject statistics = r.value(u"statistics"_s).toObject();
            for (const QJsonValue &section : statistics) {
                const QJsonObject counters = section.toObject();
                // Plain numbers beside the sections, such as trees_cut, turn into an empty object
                // and are passed over.
                if (counters.isEmpty())
                    continue;
                // A QJsonObject keeps its keys sorted, so this looks at the counter whose name
                // comes first in the section, not at the others.
                nullFirstCounter += counters.constBegin().value().isNull();
            }
            const double assisted = at(r, u"statistics.all.avg_damage_assisted"_s).toDouble();
            // An average of 12.5 differs from its floor 12 and counts; 12.0 does not.
            fraction += assisted != std::floor(assisted);
        }
        QVERIFY(nullClan > 0 && zeroClan > 0 && inClan > 0);
        QVERIFY(nullFirstCounter > 0);
        QVERIFY(createdZero > 0);
        QVERIFY(fraction > 0);
    }

    void unknownAccountsAreNull_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("info") << u"/ivl/account/info/"_s;
        QTest::newRow("tanks") << u"/ivl/account/tanks/"_s;
        QTest::newRow("achievements") << u"/ivl/account/achievements/"_s;
    }
    void unknownAccountsAreNull()
    {
        QFETCH(QString, path);
        // An unknown account is not an error: the status is "ok" and the id is present in data
        // with null as its value. The same holds for the three paths of the rows.
        const DemoAnswer a = m_client->api(path, {{u"account_id"_s, u"12"_s}});
        QCOMPARE(a.json.value(u"status"_s).toString(), u"ok"_s);
        QVERIFY(a.json.value(u"data"_s).toObject().contains(u"12"_s));
        QVERIFY(a.json.value(u"data"_s).toObject().value(u"12"_s).isNull());
    }

    void accountTanks()
    {
        // Every vehicle of a player is in the encyclopedia but a few retired ones.
        QSet<qint64> known;
        // Six pages of 100 cover at most 600 vehicles. Should the encyclopedia outgrow that, the
        // rest would count as unknown below and the limit there could fail.
        for (int page = 1; page <= 6; ++page) {
            const QJsonObject data = m_client->api(u"/ivl/encyclopedia/vehicles/"_s,
                                                   {{u"fields"_s, u"tank_id"_s}, {u"limit"_s, u"100"_s},
                                                    {u"page_no"_s, QString::number(page)}})
                                         .json.value(u"data"_s).toObject();
            // The vehicle ids are the keys of the data object.
            for (const QString &k : data.keys())
                known.insert(k.toLongLong());
        }
        int unknown = 0, total = 0, fewBattles = 0;
        QSet<int> marks;
        for (qint64 id : sampleAccounts().mid(0, 60)) {
            const QJsonValue tanks = lookUp(u"/ivl/account/tanks/"_s, u"account_id"_s, id);
            QVERIFY(tanks.isArray());
            for (const QJsonValue &t : tanks.toArray()) {
                const QJsonObject o = t.toObject();
                QVERIFY(o.value(u"tank_id"_s).isDouble());
                QVERIFY(o.value(u"mark_of_mastery"_s).isDouble());
                const int battles = at(o, u"statistics.battles"_s).toInt();
                const int wins = at(o, u"statistics.wins"_s).toInt();
                QVERIFY(at(o, u"statistics.battles"_s).isDouble() && at(o, u"statistics.wins"_s).isDouble());
                QVERIFY(wins <= battles);
                // Counts vehicles with five battles or fewer, zero included, where rates computed
                // from the counters rest on very little.
                fewBattles += battles <= 5;
                marks.insert(o.value(u"mark_of_mastery"_s).toInt());
                unknown += !known.contains(o.value(u"tank_id"_s).toInteger());
                ++total;
            }
        }
        // Comes before the share below: with more than 100 vehicles, total / 10 is at least 10 and
        // leaves room for a few unknown ones.
        QVERIFY(total > 100);
        // Some vehicles must be missing from the encyclopedia, but fewer than a tenth: of 1000
        // entries, 1 to 99 may be unknown.
        QVERIFY(unknown > 0 && unknown < total / 10);
        QVERIFY(fewBattles > 0);
        // Comparing whole sets demands that each mark from 0 to 4 turns up and that no other value
        // does.
        QCOMPARE(marks, (QSet<int>{0, 1, 2, 3, 4}));
    }

    void accountAchievementsUseCatalogueKeys()
    {
        const QJsonObject catalogue = m_client->api(u"/ivl/encyclopedia/achievements/"_s, {{u"language"_s, u"en"_s}})
                                          .json.value(u"data"_s).toObject();
        int counters = 0;
        for (qint64 id : sampleAccounts().mid(0, 20)) {
            const QJsonObject record = lookUp(u"/ivl/account/achievements/"_s, u"account_id"_s, id).toObject();
            QVERIFY(record.value(u"achievements"_s).isObject());
            // Walks over each group in the record, not just "achievements", so a further group has
            // to follow the same rule: an object of numbers whose keys are in the catalogue.
            for (const QJsonValue &group : record) {
                QVERIFY(group.isObject());
                const QJsonObject counters_ = group.toObject();
                for (auto it = counters_.begin(); it != counters_.end(); ++it) {
                    QVERIFY(it.value().isDouble());
                    QVERIFY2(catalogue.contains(it.key()), qPrintable(it.key()));
                    ++counters;
                }
            }
        }
        // Without this the loops would also pass on records that hold no counters.
        QVERIFY(counters > 20);
    }

    void clanList()
    {
        int nullNames = 0;
        QSet<int> memberCounts;
        // Single vowels bring up a broad mix of clans. A clan may be met under several of them,
        // which does no harm, as the checks below ask only whether a case occurs.
        for (const QString &text : {u"a"_s, u"e"_s, u"o"_s, u"i"_s, u"u"_s}) {
            for (const QJsonValue &v : search(u"/pbn/clans/list/"_s, text)) {
                const QJsonObject c = v.toObject();
                QVERIFY(c.value(u"clan_id"_s).isDouble());
                QVERIFY(c.value(u"name"_s).isString() || c.value(u"name"_s).isNull());
                QVERIFY(c.value(u"tag"_s).isString());
                QVERIFY(c.value(u"members_count"_s).isDouble());
                // Emblem addresses have to point at the demo server itself, whose base address is
                // known only at run time.
                QVERIFY(at(c, u"emblems.x64.portal"_s).toString().startsWith(m_server.baseUrl().toString()));
                nullNames += c.value(u"name"_s).isNull();
                // Folds the sizes into 0, 1 and "2 or more": a clan of 57 is stored as 2. The
                // comparison below then demands an empty clan, a clan of one and a larger one.
                memberCounts.insert(qMin(2, c.value(u"members_count"_s).toInt()));
            }
        }
        QVERIFY(nullNames > 0);
        QCOMPARE(memberCounts, (QSet<int>{0, 1, 2}));
        // A tag is searched as well as the name.
        const QJsonArray byTag = search(u"/pbn/clans/list/"_s, u"ironl"_s);
        QVERIFY(!byTag.isEmpty());
        // The search is in small letters and the clan bearing the tag has to come first; clanInfo
        // relies on that when it takes the first hit.
        QCOMPARE(byTag.at(0).toObject().value(u"tag"_s).toString(), u"IRONL"_s);
    }

    // What an account's information counts, its vehicles add up to.
    void vehicleBattlesAddUpToTheAccounts()
    {
        QList<qint64> ids = sampleAccounts().mid(0, 80);
        for (const QJsonValue &c : search(u"/ivl/account/list/"_s, u"case"_s))
            ids.append(c.toObject().value(u"account_id"_s).toInteger());
        int checked = 0;
        for (qint64 id : ids) {
            const QJsonValue all = at(lookUp(u"/ivl/account/info/"_s, u"account_id"_s, id).toObject(),
                                      u"statistics.all"_s);
            if (!all.isObject())
                continue; // null statistics
            qint64 battles = 0;
            for (const QJsonValue &t : lookUp(u"/ivl/account/tanks/"_s, u"account_id"_s, id).toArray())
                battles += at(t.toObject(), u"statistics.battles"_s).toInteger();
            QCOMPARE(battles, all.toObject().value(u"battles"_s).toInteger());
            ++checked;
        }
        QVERIFY(checked > 40);
    }

    // A clan's emblems are one picture at every size: the large one made
    // small looks like the small one, and unlike another clan's.
    void emblemsAreOnePictureAtEverySize()
    {
        const auto emblem = [this](const QJsonObject &clan, const QString &size) {
            const QUrl address(at(clan, u"emblems."_s + size + u".portal"_s).toString());
            QImage image;
            image.loadFromData(m_client->get(address.path()).body);
            return image.convertToFormat(QImage::Format_ARGB32).scaled(64, 64, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation);
        };
        const auto difference = [](const QImage &a, const QImage &b) {
            qint64 sum = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                    sum += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue())
                           + qAbs(p.alpha() - q.alpha());
                }
            return double(sum) / (64 * 64 * 4);
        };
        const QJsonArray clans = search(u"/pbn/clans/list/"_s, u"a"_s);
        QVERIFY(clans.size() >= 2);
        const QJsonObject one = clans.at(0).toObject(), other = clans.at(1).toObject();
        const QImage small = emblem(one, u"x64"_s);
        QVERIFY(!small.isNull());
        const double same = difference(small, emblem(one, u"x195"_s));
        QVERIFY2(same < 8, qPrintable(QString::number(same)));
        QVERIFY2(difference(small, emblem(one, u"x256"_s)) < 8, "x256");
        const double unlike = difference(small, emblem(other, u"x64"_s));
        QVERIFY2(unlike > 3 * same, qPrintable(u"%1 against %2"_s.arg(unlike).arg(same)));
    }

    void clanInfo()
    {
        // The eleven roles a client can expect. The clan looked up here must also have a member
        // whose role is not among them.
        static const QSet<QString> known = {u"commander"_s, u"executive_officer"_s, u"personnel_officer"_s,
                                            u"combat_officer"_s, u"intelligence_officer"_s, u"quartermaster"_s,
                                            u"recruitment_officer"_s, u"junior_officer"_s, u"private"_s,
                                            u"recruit"_s, u"reservist"_s};
        const QJsonArray found = search(u"/pbn/clans/list/"_s, u"ironl"_s);
        const qint64 id = found.at(0).toObject().value(u"clan_id"_s).toInteger();
        // lookUp asks in English, so ru holds the English reply; c below holds the Russian one.
        const QJsonObject ru = lookUp(u"/pbn/clans/info/"_s, u"clan_id"_s, id).toObject();
        const QJsonObject c = m_client->api(u"/pbn/clans/info/"_s, {{u"clan_id"_s, QString::number(id)},
                                                                    {u"language"_s, u"ru"_s}})
                                  .json.value(u"data"_s).toObject().value(QString::number(id)).toObject();
        QVERIFY(c.value(u"is_clan_disbanded"_s).isBool());
        QVERIFY(at(c, u"emblems.x195.portal"_s).isString());
        QVERIFY(c.value(u"description"_s).isString());
        QVERIFY(c.value(u"creator_name"_s).isString());
        const QJsonArray members = c.value(u"members"_s).toArray();
        QCOMPARE(c.value(u"members_count"_s).toInt(), members.size());
        QSet<QString> roles;
        bool outside = false;
        for (const QJsonValue &v : members) {
            const QJsonObject m = v.toObject();
            QVERIFY(m.value(u"account_id"_s).isDouble());
            QVERIFY(m.value(u"account_name"_s).isString());
            QVERIFY(m.value(u"role_i18n"_s).isString());
            QVERIFY(m.value(u"joined_at"_s).isDouble());
            roles.insert(m.value(u"role"_s).toString());
            // Once a role outside the set is met, the flag stays true for the rest of the loop.
            outside |= !known.contains(m.value(u"role"_s).toString());
        }
        QVERIFY(roles.contains(u"commander"_s));
        QVERIFY(roles.size() >= 11);
        QVERIFY(outside);
        QVERIFY(ru.value(u"members"_s) != c.value(u"members"_s)); // role names follow the language
        const qint64 member = members.at(0).toObject().value(u"account_id"_s).toInteger();
        // The link holds in both directions: the account of a listed member names this clan as its
        // own.
        QCOMPARE(lookUp(u"/ivl/account/info/"_s, u"account_id"_s, member).toObject().value(u"clan_id"_s).toInteger(), id);
        // An unknown clan id is answered like an unknown account, with a null entry.
        QVERIFY(lookUp(u"/pbn/clans/info/"_s, u"clan_id"_s, 3).isNull());
    }

    void showcaseClans_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        // Held as a QJsonValue, so that a null description and an empty string remain different
        // when compared.
        QTest::addColumn<QJsonValue>("description");
        QTest::newRow("null description") << u"SILNT"_s << u"Silent Watch"_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("picture file named") << u"EMBLM"_s << u"Emblem Forge"_s
                                            << QJsonValue(u"Our new emblem is forge_emblem_v2.png; vote for it in the clan chat."_s);
        // Name and description must arrive exactly as written, neither escaped nor stripped, so a
        // screen that shows them receives the raw markup.
        QTest::newRow("markup") << u"B_B"_s << u"<b>Bold</b> & <i>Brave</i>"_s
                                << QJsonValue(u"<script>alert('hi')</script> Join us & <a href=\"http://example.com\">win</a> <b>now</b>!"_s);
    }

    void showcaseClans()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QJsonValue, description);
        QJsonObject found;
        for (const QJsonValue &v : search(u"/pbn/clans/list/"_s, tag)) {
            // The search may return other clans whose name or tag fits the text, so the exact tag
            // decides. If none has it, found stays empty and the comparison of the name fails.
            if (v.toObject().value(u"tag"_s).toString() == tag)
                found = v.toObject();
        }
        QCOMPARE(found.value(u"name"_s).toString(), name);
        const QJsonObject c = lookUp(u"/pbn/clans/info/"_s, u"clan_id"_s, found.value(u"clan_id"_s).toInteger()).toObject();
        QCOMPARE(c.value(u"description"_s), description);
        const QJsonArray members = c.value(u"members"_s).toArray();
        QVERIFY(!members.isEmpty());
        QCOMPARE(c.value(u"members_count"_s).toInt(), members.size());
        for (const QJsonValue &m : members) {
            const qint64 account = m.toObject().value(u"account_id"_s).toInteger();
            // Each listed member must have an account of its own that points back to this clan;
            // one that is unknown would give 0 here and fail.
            QCOMPARE(lookUp(u"/ivl/account/info/"_s, u"account_id"_s, account).toObject().value(u"clan_id"_s).toInteger(),
                     found.value(u"clan_id"_s).toInteger());
        }
    }

    void achievementCatalogue()
    {
        const QJsonObject data = m_client->api(u"/ivl/encyclopedia/achievements/"_s, {{u"language"_s, u"en"_s}})
                                     .json.value(u"data"_s).toObject();
        QVERIFY(data.size() > 100);
        QVERIFY(data.contains(u"warrior"_s));
        int nullNames = 0, breaks = 0, nullImages = 0, withOptions = 0, nationImages = 0, nullNationImages = 0;
        QSet<QString> sections;
        for (auto it = data.begin(); it != data.end(); ++it) {
            const QJsonObject r = it.value().toObject();
            // Each record repeats its key as its name, so either can serve to look it up.
            QCOMPARE(r.value(u"name"_s).toString(), it.key());
            QVERIFY(r.value(u"name_i18n"_s).isString() || r.value(u"name_i18n"_s).isNull());
            QVERIFY(r.value(u"section"_s).isString());
            QVERIFY(r.value(u"description"_s).isString() || r.value(u"description"_s).isNull());
            QVERIFY(r.value(u"condition"_s).isString() || r.value(u"condition"_s).isNull());
            QVERIFY(r.value(u"image_big"_s).isString() || r.value(u"image_big"_s).isNull());
            QVERIFY(r.value(u"options"_s).isArray() || r.value(u"options"_s).isNull());
            sections.insert(r.value(u"section"_s).toString());
            nullNames += r.value(u"name_i18n"_s).isNull();
            // A null description reads as an empty string and is not counted.
            breaks += r.value(u"description"_s).toString().contains(u"<br>"_s);
            nullImages += r.value(u"image_big"_s).isNull();
            // Null options turn into an empty array, so such a record skips the loop. The counter
            // goes up once per option, not once per record.
            for (const QJsonValue &o : r.value(u"options"_s).toArray()) {
                ++withOptions;
                // An option without these images gives Undefined, which turns into an empty object
                // and leaves the inner loop nothing to do.
                const QJsonValue x180 = at(o, u"nation_images.x180"_s);
                for (const QJsonValue &address : x180.toObject()) {
                    // A null address is counted apart and skipped, as its empty text would fail
                    // the check of the server address below.
                    if (address.isNull()) {
                        ++nullNationImages;
                        continue;
                    }
                    QVERIFY(address.toString().startsWith(m_server.baseUrl().toString()));
                    ++nationImages;
                }
            }
        }
        QVERIFY(sections.size() >= 4);
        QVERIFY(nullNames > 0 && breaks > 0 && nullImages > 0 && withOptions > 0 && nationImages > 0);
        // Exactly one nation image in the whole catalogue is null; adding or removing one in the
        // demo data means changing this number.
        QCOMPARE(nullNationImages, 1);
        // One record's picture is bundled with the app, so it shows without a download.
        QCOMPARE(at(data, u"markOfMastery.image_big"_s).toString().section(u'/', -1), u"markOfMastery4.png"_s);
        const QJsonObject ru = m_client->api(u"/ivl/encyclopedia/achievements/"_s, {{u"language"_s, u"ru"_s}})
                                   .json.value(u"data"_s).toObject();
        // The translated name must differ from the English one, unless the Russian catalogue has
        // null there.
        QVERIFY(at(ru, u"warrior.name_i18n"_s) != at(data, u"warrior.name_i18n"_s)
                || at(ru, u"warrior.name_i18n"_s).isNull());
    }
};

// The tests need no window system, so they run with a core application only. The moc output
// follows because the class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDemoCommunity)
#include "tst_demo_community.moc"
