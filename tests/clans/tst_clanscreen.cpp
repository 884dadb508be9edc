// Clan details: opening (good record, no record, API error, failure), the
// sections and their rows, the members by rank, the member filter and the
// hand-over of a member to the player profile.
#include "ClanSections.h"
#include "ClanScreen.h"
#include "ClansFixtures.h"

#include "LogCapture.h"
#include "lists/ListRules.h"
#include "services/AlertPresenter.h"
#include "services/ProgressOverlay.h"
#include "store/LocalStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QStringList names(const QJsonArray &members)
{
    QStringList out;
    for (const QJsonValue &m : members)
        out.append(m.toObject().value(u"account_name"_s).toString());
    return out;
}

QStringList shownMembers(const ClanScreen &screen)
{
    const int section = int(screen.numberOfSections()) - 1;
    QStringList out;
    if (screen.sectionKey(section) != ClanSections::Members)
        return out;
    for (int row = 0; row < screen.rowCountIn(section); ++row)
        out.append(screen.cellAt(section, row).text1.text);
    return out;
}

} // namespace

class TstClanScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServices> ts;
    OpenerScreen *opener = nullptr;

    // Details of `record` pushed on tab 4 over the opener.
    ClanScreen *shown(const QJsonObject &record)
    {
        const QPointer<ClanScreen> details = openDetails(*ts, fixture::infoAnswer(record),
                                                      record.value(u"clan_id"_s).toInteger());
        return details && ts->navigator.top(4) == details ? details.data() : nullptr;
    }

private slots:
    void initTestCase() { qputenv("TZ", "UTC"); }

    void init()
    {
        ts = std::make_unique<TestServices>();
        registerClansScreens(ts->factory);
        opener = new OpenerScreen(ts->services);
        ts->navigator.setRoot(4, opener);
        ts->navigator.setCurrentTab(4);
    }
    void cleanup() { ts.reset(); }

    void openingSendsTheClanRequest()
    {
        const QPointer<ClanScreen> details = openDetails(*ts, fixture::infoAnswer(fixture::clan()));
        QCOMPARE(ts->http.count(), 1);
        const auto &request = ts->http.at(0);
        QCOMPARE(request.url.toString(), u"http://eu.test/pbn/clans/info/"_s);
        QCOMPARE(request.param(u"application_id"_s), u"eu-key"_s);
        QCOMPARE(request.param(u"clan_id"_s), u"77"_s);
        QCOMPARE(request.param(u"language"_s), u"en"_s);
        QVERIFY(details);
        QCOMPARE(ts->navigator.stack(4).size(), 2);
        QCOMPARE(details->client(), u"http://eu.test"_s);
        QCOMPARE(details->AppID(), u"eu-key"_s);
        QVERIFY(!ts->overlay.isVisible());
        QVERIFY(!ts->alerts.isShowing());
        // The title is the clan's name as it stands, markup included.
        QCOMPARE(details->title(), u"Iron <b>Wolves</b>"_s);
    }

    void openingWithoutAClan_data()
    {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<bool>("transport");
        QTest::newRow("null record") << QJsonValue(QJsonObject{{u"status"_s, u"ok"_s},
                                                                {u"data"_s, QJsonObject{{u"77"_s, QJsonValue::Null}}}})
                                     << false;
        QTest::newRow("another id only")
            << QJsonValue(fixture::infoAnswer(fixture::clan(78))) << false;
        QTest::newRow("API error") << QJsonValue(QJsonObject{
            {u"status"_s, u"error"_s},
            {u"error"_s, QJsonObject{{u"code"_s, 402}, {u"message"_s, u"CLAN_ID_NOT_SPECIFIED"_s}}}})
                                   << false;
        QTest::newRow("transport failure") << QJsonValue() << true;
    }

    void openingWithoutAClan()
    {
        QFETCH(QJsonValue, answer);
        QFETCH(bool, transport);
        LogCapture log;
        auto *details = qobject_cast<ClanScreen *>(ts->factory.create(u"ClanScreen"_s, ts->services));
        details->setProperty("clanID", 77);
        QPointer<ClanScreen> guard(details);
        details->openClanDetails();
        QVERIFY(ts->overlay.isVisible());
        if (transport)
            ts->http.failLast();
        else
            ts->http.respondLast(answer);
        QCOMPARE(ts->navigator.stack(4).size(), 1);
        // A transport failure first asks the store for a stored copy.
        QTRY_VERIFY(!ts->overlay.isVisible());
        QVERIFY(ts->alerts.isShowing());
        QCOMPARE(ts->alerts.title(), u"Error"_s);
        QCOMPARE(ts->alerts.message(), u"Can not load data"_s);
        QCOMPARE(ts->alerts.buttonTitles(), QStringList{u"Dismiss"_s});
        QCOMPARE(ts->alerts.current()->presenter.data(), opener);
        QVERIFY(log.all().contains(u"Error: "_s));
        QTRY_VERIFY(!guard);
    }

    void openerClosedWhileLoading()
    {
        auto *details = qobject_cast<ClanScreen *>(ts->factory.create(u"ClanScreen"_s, ts->services));
        details->setProperty("clanID", 77);
        QPointer<ClanScreen> guard(details);
        details->openClanDetails();
        ts->navigator.setRoot(4, new OpenerScreen(ts->services));
        QTest::qWait(0);
        ts->http.respondLast(fixture::infoAnswer(fixture::clan()));
        QVERIFY(!ts->overlay.isVisible());
        QCOMPARE(ts->navigator.stack(4).size(), 1);
        QTRY_VERIFY(!guard);
    }

    void titleWithoutName_data()
    {
        QTest::addColumn<QJsonValue>("name");
        QTest::addColumn<QJsonValue>("tag");
        QTest::addColumn<QString>("title");
        QTest::newRow("null name, tag") << QJsonValue(QJsonValue::Null) << QJsonValue(u"IRW"_s) << u"IRW"_s;
        QTest::newRow("null name, no tag") << QJsonValue(QJsonValue::Null) << QJsonValue() << u"Clans"_s;
        QTest::newRow("missing name, tag") << QJsonValue() << QJsonValue(u"IRW"_s) << u"IRW"_s;
    }

    void titleWithoutName()
    {
        QFETCH(QJsonValue, name);
        QFETCH(QJsonValue, tag);
        QFETCH(QString, title);
        QJsonObject record = fixture::clan();
        record.insert(u"name"_s, name); // an Undefined value removes the member
        record.insert(u"tag"_s, tag);
        ClanScreen *details = shown(record);
        QVERIFY(details);
        QCOMPARE(details->title(), title);
    }

    void starKeepsNameAndTag_data()
    {
        QTest::addColumn<QJsonValue>("name");
        QTest::addColumn<QJsonValue>("tag");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("name and tag") << QJsonValue(u"Iron <b>Wolves</b>"_s) << QJsonValue(u"IRW"_s) << QString()
                                      << u"Iron <b>Wolves</b>"_s << u"[IRW] %1"_s;
        QTest::newRow("while filtered") << QJsonValue(u"Iron Wolves"_s) << QJsonValue(u"IRW"_s) << u"boss"_s
                                        << u"Iron Wolves"_s << u"[IRW] %1"_s;
        QTest::newRow("null name") << QJsonValue(QJsonValue::Null) << QJsonValue(u"IRW"_s) << QString()
                                   << u"IRW"_s << u"[IRW] %1"_s;
        QTest::newRow("no tag") << QJsonValue(u"Iron Wolves"_s) << QJsonValue() << QString()
                                << u"Iron Wolves"_s << u"%1"_s;
    }

    // The star of the details stores the clan under its name and tag, read
    // from the record even after the shown sections replaced it.
    void starKeepsNameAndTag()
    {
        QFETCH(QJsonValue, name);
        QFETCH(QJsonValue, tag);
        QFETCH(QString, filter);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QJsonObject record = fixture::clan();
        record.insert(u"name"_s, name);
        record.insert(u"tag"_s, tag);
        ClanScreen *details = shown(record);
        QVERIFY(details);
        if (!filter.isEmpty())
            details->searchEdited(filter);
        details->toggleFavourite();
        QVERIFY(details->isFavourite());
        const QList<LocalStore::Favourite> list = ts->store.favourites();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().kind, LocalStore::Clan);
        QCOMPARE(list.first().key, u"77"_s);
        QCOMPARE(list.first().title, title);
        QCOMPARE(list.first().detail, detail.arg(details->storedRegion()));
    }

    void sectionsInFixedOrder()
    {
        QJsonObject record = fixture::clan();
        record.insert(u"Leader"_s, u"Boss"_s);
        ClanScreen *details = shown(record);
        QVERIFY(details);
        QStringList keys, titles;
        for (int s = 0; s < details->numberOfSections(); ++s) {
            keys.append(details->sectionKey(s));
            titles.append(details->titleForHeaderInSection(s));
        }
        QCOMPARE(keys, (QStringList{u"emblems"_s, u"is_clan_disbanded"_s, u"description"_s, u"Creator"_s,
                                    u"Leader"_s, u"members_count"_s, u"members"_s}));
        QCOMPARE(titles, (QStringList{u"Emblems"_s, u"Is Clan Disbanded"_s, u"Description"_s, u"Creator"_s,
                                      u"Leader"_s, u"Members Count"_s, u"Members"_s}));
        QCOMPARE(details->rowCountIn(0), 1);
        QCOMPARE(details->rowCountIn(6), 5);
        const ShowCell emblem = details->cellAt(0, 0);
        QCOMPARE(emblem.icon2.url, QUrl(u"http://127.0.0.1:9/images/clans/x195/77.png"_s));
        QCOMPARE(emblem.icon2.placeholder, u"placeholder.png"_s);
        QCOMPARE(details->rowHeightAt(0, 0), 200.0);
        QCOMPARE(details->rowHeightAt(6, 3), 100.0);
        QCOMPARE(details->cellAt(3, 0).textBig2.text, u"Boss"_s);
        QCOMPARE(details->cellAt(5, 0).textBig2.text, u"5"_s);
    }

    void emblemAddresses_data()
    {
        QTest::addColumn<QJsonValue>("emblems");
        QTest::addColumn<QUrl>("loaded");
        QTest::newRow("no x195") << QJsonValue(QJsonObject{{u"x64"_s, QJsonObject{{u"portal"_s, u"http://h/a.png"_s}}}})
                                 << QUrl();
        QTest::newRow("file address") << QJsonValue(QJsonObject{{u"x195"_s, QJsonObject{{u"portal"_s, u"file:///etc/passwd"_s}}}})
                                      << QUrl();
        QTest::newRow("relative") << QJsonValue(QJsonObject{{u"x195"_s, QJsonObject{{u"portal"_s, u"/images/a.png"_s}}}})
                                  << QUrl();
        QTest::newRow("https") << QJsonValue(QJsonObject{{u"x195"_s, QJsonObject{{u"portal"_s, u"https://h/a.png"_s}}}})
                               << QUrl(u"https://h/a.png"_s);
    }

    void emblemAddresses()
    {
        QFETCH(QJsonValue, emblems);
        QFETCH(QUrl, loaded);
        QJsonObject record = fixture::clan();
        record.insert(u"emblems"_s, emblems);
        ClanScreen *details = shown(record);
        QVERIFY(details);
        QCOMPARE(details->sectionKey(0), u"emblems"_s);
        const ShowCell cell = details->cellAt(0, 0);
        QCOMPARE(cell.icon2.url, loaded);
        // Anything but a web address shows the placeholder alone.
        QCOMPARE(loaded.isEmpty() ? cell.icon2.name : cell.icon2.placeholder, u"placeholder.png"_s);
    }

    void membersByRank_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("private, commander, recruit")
            << QStringList{u"private"_s, u"commander"_s, u"recruit"_s} << QStringList{u"m1"_s, u"m0"_s, u"m2"_s};
        QTest::newRow("two commanders keep their order")
            << QStringList{u"private"_s, u"commander"_s, u"executive_officer"_s, u"commander"_s}
            << QStringList{u"m1"_s, u"m3"_s, u"m2"_s, u"m0"_s};
        QTest::newRow("unknown roles after the eleven, in answer order")
            << QStringList{u"veteran"_s, u"reservist"_s, u"Zarn"_s, u"commander"_s, u""_s}
            << QStringList{u"m3"_s, u"m1"_s, u"m0"_s, u"m2"_s, u"m4"_s};
        QTest::newRow("combat before personnel officer")
            << QStringList{u"personnel_officer"_s, u"junior_officer"_s, u"combat_officer"_s, u"quartermaster"_s}
            << QStringList{u"m2"_s, u"m0"_s, u"m3"_s, u"m1"_s};
    }

    void membersByRank()
    {
        QFETCH(QStringList, roles);
        QFETCH(QStringList, order);
        QJsonArray members;
        for (int i = 0; i < roles.size(); ++i)
            members.append(fixture::member(i, u"m%1"_s.arg(i), roles.at(i), roles.at(i)));
        QCOMPARE(names(ClanSections::membersByRank(members)), order);
    }

    void memberRow()
    {
        ClanScreen *details = shown(fixture::clan());
        QVERIFY(details);
        const int members = details->numberOfSections() - 1;
        QCOMPARE(shownMembers(*details),
                 (QStringList{u"Boss"_s, u"Second Boss"_s, u"Spy"_s, u"Privy"_s, u"Strange"_s}));
        const ShowCell boss = details->cellAt(members, 0);
        QCOMPARE(boss.text2.text, u"Commander"_s);
        QCOMPARE(boss.icon1.name, u"Leader.png"_s);
        QCOMPARE(boss.text3.text, u"13.09.2020"_s);
        QCOMPARE(boss.text1.fontSize, 24.0);
        QCOMPARE(boss.text1.lines, 2);
        QVERIFY(!boss.text1.shimmer);
        QVERIFY(!boss.disclosure); // no player profile to open
        QVERIFY(!details->isRowSelectable(members, 0));
        // Odd rows are tinted.
        QCOMPARE(details->cellAt(members, 1).backgroundColor, ListRules::rowTint(1));
        QCOMPARE(boss.backgroundColor, ListRules::rowTint(0));
        // A missing or zero joining date shows nothing; "Zarn" has its own icon.
        QCOMPARE(details->cellAt(members, 2).text3.text, QString());
        const ShowCell zarn = details->cellAt(members, 4);
        QCOMPARE(zarn.icon1.name, u"zarn.png"_s);
        QCOMPARE(zarn.text3.text, QString());
    }

    void detailRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("big2");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("big1");
        QTest::addColumn<qreal>("height");
        const QColor white(Qt::white);
        QTest::newRow("active") << u"is_clan_disbanded"_s << QJsonValue(false) << u"Active"_s << QColor(Qt::green)
                                << QString() << 40.0;
        QTest::newRow("disbanded") << u"is_clan_disbanded"_s << QJsonValue(true) << u"Disbanded"_s
                                   << QColor(Qt::red) << QString() << 40.0;
        const QString twenty(20, u'a'), twentyOne(21, u'b');
        QTest::newRow("20 characters") << u"description"_s << QJsonValue(twenty) << twenty << white << QString() << 40.0;
        QTest::newRow("21 characters") << u"description"_s << QJsonValue(twentyOne) << QString() << white << twentyOne
                                       << 40.0;
        const QString c48(48, u'c'), c49(49, u'd'), c100(100, u'e');
        QTest::newRow("48 characters") << u"description"_s << QJsonValue(c48) << QString() << white << c48 << 40.0;
        QTest::newRow("49 characters") << u"description"_s << QJsonValue(c49) << QString() << white << c49 << 80.0;
        QTest::newRow("100 characters") << u"description"_s << QJsonValue(c100) << QString() << white << c100
                                        << 120.0;
        const QString png = u"Our emblem is forge_v2.png now"_s;
        QTest::newRow(".png in the text") << u"description"_s << QJsonValue(png) << QString() << white << png << 200.0;
        QTest::newRow("PNG in capitals") << u"description"_s << QJsonValue(u"LOGO.PNG"_s) << u"LOGO.PNG"_s << white
                                         << QString() << 40.0;
        QTest::newRow("null description") << u"description"_s << QJsonValue(QJsonValue::Null) << QString() << white
                                          << QString() << 40.0;
        QTest::newRow("member count 0") << u"members_count"_s << QJsonValue(0) << u"0"_s << white << QString()
                                        << 40.0;
    }

    void detailRows()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, big2);
        QFETCH(QColor, colour);
        QFETCH(QString, big1);
        QFETCH(qreal, height);
        QJsonObject record = fixture::clan();
        record.insert(key, value);
        ts->device.setScreenSize(375, 667);
        ClanScreen *details = shown(record);
        QVERIFY(details);
        const int section = int(ClanSections::keysInOrder(details->dataSource()).indexOf(key));
        QVERIFY(section >= 0);
        QCOMPARE(details->rowCountIn(section), 1);
        const ShowCell cell = details->cellAt(section, 0);
        QCOMPARE(cell.textBig2.text, big2);
        QCOMPARE(cell.textBig2.color, colour);
        QCOMPARE(cell.textBig1.text, big1);
        QCOMPARE(details->rowHeightAt(section, 0), height);
        QCOMPARE(qreal(details->showCellHeight()), height);
        QCOMPARE(cell.height, height);
        if (!big1.isEmpty()) {
            // The wide label: left-aligned, 15 points in on both sides, as many lines as it takes.
            QCOMPARE(cell.textBig1.alignment & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
            QCOMPARE(cell.textBig1.frame, QRectF(15, 0, 345, height));
            QCOMPARE(cell.textBig1.lines, 0);
            QVERIFY(cell.labelsShifted);
        } else {
            QVERIFY(!cell.labelsShifted);
            QVERIFY(cell.textBig1.frame.isNull());
        }
        QVERIFY(!details->isRowSelectable(section, 0));
    }

    void memberFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("by name, any case") << u"BOSS"_s << QStringList{u"Boss"_s, u"Second Boss"_s};
        QTest::newRow("by role name") << u"officer"_s << QStringList{u"Spy"_s};
        QTest::newRow("name or role") << u"pri"_s << QStringList{u"Privy"_s};
        QTest::newRow("unknown role is kept") << u"zarn"_s << QStringList{u"Strange"_s};
        QTest::newRow("nothing") << u"nobody"_s << QStringList{};
    }

    void memberFilter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, members);
        ClanScreen *details = shown(fixture::clan());
        QVERIFY(details);
        const int revision = details->entranceRevision();
        details->searchEdited(text);
        QVERIFY(details->showsCancelButton());
        // Only the member section, narrowed and in rank order.
        QCOMPARE(ClanSections::keysInOrder(details->dataSource()), QStringList{u"members"_s});
        QCOMPARE(details->numberOfSections(), 1);
        QCOMPARE(shownMembers(*details), members);
        QCOMPARE(details->entranceKind(), int(ListRules::FlipOver));
        QVERIFY(details->entranceRevision() > revision);
        // Clearing the text restores every section.
        details->searchEdited(QString());
        QVERIFY(!details->showsCancelButton());
        QCOMPARE(details->numberOfSections(), 7 - 1); // no "Leader" in this record
        details->searchEdited(text);
        details->searchCancelled();
        QCOMPARE(details->searchText(), QString());
        QCOMPARE(details->numberOfSections(), 6);
    }

    // The list model the view draws: one row per shown row, its section's title on
    // it, and a filter that keeps as many members shows the new ones.
    void rowsFollowTheFilter()
    {
        ClanScreen *details = shown(fixture::clan());
        QVERIFY(details);
        ClanRows &rows = *details->rows();
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto namesInRows = [&rows] {
            QStringList names;
            for (int i = 0; i < rows.rowCount(); ++i)
                names.append(rows.data(rows.index(i), ClanRows::CellRole).value<ShowCell>().text1.text);
            return names;
        };
        QCOMPARE(rows.rowCount(), details->flatRowCount());
        for (int i = 0; i < rows.rowCount(); ++i) {
            const int section = details->sectionOfFlatRow(i);
            QCOMPARE(rows.data(rows.index(i), ClanRows::SectionRole).toString(),
                     details->titleForHeaderInSection(section));
            QCOMPARE(rows.data(rows.index(i), ClanRows::RowInSectionRole).toInt(), details->rowOfFlatRow(i));
            QCOMPARE(rows.data(rows.index(i), ClanRows::EmblemRole).toBool(), details->isEmblemSection(section));
        }
        details->searchEdited(u"pri"_s);
        QCOMPARE(namesInRows(), QStringList{u"Privy"_s});
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        details->searchEdited(u"zarn"_s);
        QCOMPARE(namesInRows(), QStringList{u"Strange"_s});
        QCOMPARE(changes.count(), 1);
    }

    void filterDiacriticsAndHighlight()
    {
        QJsonObject record = fixture::clan();
        QJsonArray members = record.value(u"members"_s).toArray();
        members.append(fixture::member(9, u"Jiří_Tank"_s, u"recruit"_s, u"Recruit"_s));
        record.insert(u"members"_s, members);
        ClanScreen *details = shown(record);
        QVERIFY(details);
        details->searchEdited(u"jiri"_s);
        QCOMPARE(shownMembers(*details), QStringList{u"Jiří_Tank"_s});
        QVERIFY(!details->cellAt(0, 0).text1.shimmer);
        details->searchEdited(u"second boss"_s);
        const ShowCell exact = details->cellAt(0, 0);
        QVERIFY(exact.text1.shimmer);
        QCOMPARE(exact.text1.fontSize, 40.0);
        QCOMPARE(details->shimmerTextSearch(), u"SECOND BOSS"_s);
    }

    void memberTapOpensThePlayer()
    {
        registerPlayerStandIn(ts->factory);
        ClanScreen *details = shown(fixture::clan());
        QVERIFY(details);
        const int members = details->numberOfSections() - 1;
        QVERIFY(details->cellAt(members, 1).disclosure);
        QVERIFY(!details->isRowSelectable(0, 0));
        details->tapRowAt(0, 0); // the emblem: nothing
        QCOMPARE(ts->navigator.stack(4).size(), 2);
        details->tapRowAt(members, 1);
        auto *player = qobject_cast<PlayerStandIn *>(ts->navigator.top(4));
        QVERIFY(player);
        QCOMPARE(player->accountID, 4);
        QCOMPARE(player->shownName, u"Second Boss"_s);
        QCOMPARE(player->client, u"http://eu.test"_s);
        QCOMPARE(player->AppID, u"eu-key"_s);
        // Back from the profile: nothing changes.
        ts->navigator.pop(4);
        QCOMPARE(details->rowCountIn(members), 5);
    }
};

QTEST_MAIN(TstClanScreen)
#include "tst_clanscreen.moc"
