// The achievement catalogue and its detail against faked answers: the request,
// the row texts and pictures, the received filter, the taps into the two
// detail modes, the field view's subset, order and heights, nation pictures.
#include "AchievementsFixture.h"
#include "LogCapture.h"
#include "TestServices.h"

#include "AchievementDetailScreen.h"
#include "AchievementText.h"
#include "AchievementsScreens.h"
#include "AchievementListScreen.h"
#include "api/GameApi.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstAchievements : public QObject
{
    Q_OBJECT

    // The catalogue opened from the menu (or for `received`), answered with the fixture.
    AchievementListScreen *open(TestServices &ts, const QString &received = {})
    {
        registerAchievementsScreens(ts.factory);
        Screen *screen = ts.factory.create(u"AchievementListScreen"_s, ts.services);
        if (!received.isEmpty())
            screen->setProperty("medalKey", received);
        ts.navigator.setRoot(0, screen);
        if (!ts.http.respondLast(catalogueAnswer()))
            return nullptr;
        return qobject_cast<AchievementListScreen *>(screen);
    }
    static QStringList titles(const AchievementListScreen &c)
    {
        QStringList out;
        for (int i = 0; i < c.rowCount(); ++i)
            out << c.model().row(i).cell.text1.text;
        return out;
    }
    static int rowOf(const AchievementListScreen &c, const QString &key)
    {
        for (int i = 0; i < c.rowCount(); ++i) {
            if (c.model().row(i).record.value(u"name"_s).toString() == key)
                return i;
        }
        return -1;
    }
    // The detail on top, shown (its rows are built at the first appearance).
    static AchievementDetailScreen *topDetail(TestServices &ts)
    {
        return qobject_cast<AchievementDetailScreen *>(ts.navigator.top(0));
    }

private slots:
    void requestAndList()
    {
        TestServices ts;
        LogCapture log;
        auto *c = open(ts);
        QVERIFY(c);
        QAbstractItemModelTester tester(c->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto &request = ts.http.at(0);
        QCOMPARE(request.path(), GameApi::AchievementsPath);
        QVERIFY(request.hasParam(u"application_id"_s));
        QCOMPARE(request.param(u"language"_s), u"en"_s);
        QCOMPARE(c->title(), u"Achievements"_s);
        QVERIFY(log.all().contains(u"json meta = {\"count\":7}"_s));
        // Six records (42 is not one), under their sections; "lonely" has none.
        QCOMPARE(c->rootDataSource().size(), 6);
        QCOMPARE(c->sectionTitles(), (QStringList{QString(), u"battle"_s, u"class"_s, u"epic"_s}));
        QCOMPARE(c->cell(1, 0).height, 120.0);
        ts.cache.waitForWrites();
        QCOMPARE(ts.cache.load(DataCache::Achievements).document.toObject().size(), 7);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lower");
        QTest::newRow("break and condition") << u"warrior"_s << u"Top Gun"_s
                                             << u"Destroy them all. Condition: 6 kills"_s;
        QTest::newRow("no name_i18n: the split name") << u"sniper"_s << u"Sniper"_s << u"Héros at range"_s;
        QTest::newRow("nothing below") << u"medalKay"_s << u"Kay's Medal"_s << QString();
        QTest::newRow("number description") << u"evilEye"_s << u"Évil Eye"_s << u"5. Condition: Spot <br> twice"_s;
        QTest::newRow("no fields") << u"lonely"_s << u"Lonely"_s << QString();
    }
    void rowTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, lower);
        TestServices ts;
        AchievementListScreen c(ts.services);
        const ShowCell cell = c.cellForRecord(catalogueRecord(key));
        QCOMPARE(cell.text1.text, title);
        QCOMPARE(cell.textHalfDown.text, lower);
        QVERIFY(cell.disclosure);
    }

    void textRules()
    {
        // Each spelling of the tag, in upper or lower case and with or without a slash, becomes
        // one space.
        QCOMPARE(AchievementText::withoutBreaks(u"a<br>b<BR>c<br/>d<Br />e"_s), u"a b c d e"_s);
        // Without name_i18n the title is made from name, split before each capital and with its
        // first letter raised.
        QCOMPARE(AchievementText::title(QJsonObject{{u"name"_s, u"heroesOfRassenay"_s}}), u"Heroes Of Rassenay"_s);
        // A null name_i18n with no name beside it gives an empty title, not the word "null".
        QCOMPARE(AchievementText::title(QJsonObject{{u"name_i18n"_s, QJsonValue::Null}}), QString());
    }

    void pictures_data()
    {
        // A picture is either bundled or downloaded, so in each row exactly one of the last two
        // columns is filled.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("bundled");
        QTest::addColumn<QString>("url");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << u"BlueArrow.png"_s << QString();
        // The last part of the address names a bundled picture, so that one is used and no address
        // is kept.
        QTest::newRow("bundled by its exact name") << QJsonValue(u"http://img.test/big/markOfMastery4.png"_s)
                                                   << u"markOfMastery4.png"_s << QString();
        // Without the ending it matches no bundled picture, so the address is loaded.
        QTest::newRow("not the exact name") << QJsonValue(u"http://img.test/big/markOfMastery4"_s) << QString()
                                            << u"http://img.test/big/markOfMastery4"_s;
        QTest::newRow("https address") << QJsonValue(u"https://img.test/a.png"_s) << QString()
                                       << u"https://img.test/a.png"_s;
        QTest::newRow("ftp") << QJsonValue(u"ftp://img.test/a.png"_s) << u"BlueArrow.png"_s << QString();
        QTest::newRow("local path") << QJsonValue(u"/etc/a.png"_s) << u"BlueArrow.png"_s << QString();
        // The scheme is right but there is no host, so it counts as no web address and the
        // fallback is shown.
        QTest::newRow("no host") << QJsonValue(u"http:a.png"_s) << u"BlueArrow.png"_s << QString();
        QTest::newRow("number") << QJsonValue(7) << u"BlueArrow.png"_s << QString();
    }
    void pictures()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, bundled);
        QFETCH(QString, url);
        // BlueArrow is the fallback for values that give no usable picture.
        const ImageState image = AchievementText::picture(value, AchievementText::BlueArrow);
        QCOMPARE(image.name, bundled);
        QCOMPARE(image.url.toString(), url);
        // A placeholder is expected only where there is something to download.
        if (!url.isEmpty())
            QCOMPARE(image.placeholder, u"placeholder.png"_s);
    }

    // Opened for one medal: only records whose name or name_i18n holds the
    // text (case and accents ignored), also after a refresh; the search bar
    // then searches the whole list.
    void medalKey()
    {
        TestServices ts;
        auto *c = open(ts, u"EVIL"_s);
        QVERIFY(c);
        QCOMPARE(titles(*c), QStringList{u"Évil Eye"_s});
        QCOMPARE(c->searchText(), QString());
        c->pullToRefresh();
        QVERIFY(ts.http.respondLast(catalogueAnswer()));
        QCOMPARE(titles(*c), QStringList{u"Évil Eye"_s});

        // A second opening from the file keeps it too.
        AchievementListScreen again(ts.services);
        again.setMedalKey(u"kay"_s);
        ts.cache.waitForWrites();
        again.setUpOnce();
        QCOMPARE(ts.http.count(), 2);
        QCOMPARE(titles(again), QStringList{u"Kay's Medal"_s});

        // A section name in the search bar lists that whole section.
        c->updateSearchResultsForSearchController(u"Battle"_s);
        QCOMPARE(c->sectionTitles(), QStringList{u"battle"_s});
        QCOMPARE(c->rowCount(), 2);
        c->searchCancelled();
        QCOMPARE(c->rowCount(), 6);
    }

    void taps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fieldView");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("title");
        QTest::newRow("without options: its own fields") << u"warrior"_s << true << 5 << u"Top Gun"_s;
        QTest::newRow("with options: the option list") << u"medalKay"_s << false << 2 << u"Kay's Medal"_s;
        QTest::newRow("empty options: an empty list") << u"markOfMastery"_s << false << 0 << u"Ace Tanker"_s;
    }
    void taps()
    {
        QFETCH(QString, key);
        QFETCH(bool, fieldView);
        QFETCH(int, rows);
        QFETCH(QString, title);
        TestServices ts;
        auto *c = open(ts);
        QVERIFY(c);
        c->tapRow(rowOf(*c, key));
        AchievementDetailScreen *detail = topDetail(ts);
        QVERIFY(detail);
        QCOMPARE(detail->showsRecord(), fieldView);
        QCOMPARE(detail->title(), title);
        QCOMPARE(detail->rowEntrance(), 2);
        QCOMPARE(detail->rowCount(), rows);
    }

    // The field view of an achievement without options: name, picture, then
    // the other text fields, raw; never name, type, section, image, numbers or nulls.
    void fieldView()
    {
        TestServices ts;
        registerAchievementsScreens(ts.factory);
        AchievementDetailScreen detail(ts.services);
        QAbstractItemModelTester tester(detail.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        detail.setDataSource(QJsonArray{catalogueRecord(u"warrior"_s)});
        detail.setShowsRecord(true);
        detail.activate();
        QStringList keys;
        for (const auto &field : detail.shownFields())
            keys << field.first;
        QCOMPARE(keys, (QStringList{u"name_i18n"_s, u"image_big"_s, u"condition"_s, u"description"_s,
                                    u"hero_info"_s}));
        QCOMPARE(detail.cell(0).textBig2.text, u"Top Gun"_s);
        QCOMPARE(detail.cell(1).icon2.url.toString(), u"http://img.test/big/warrior.png"_s);
        QCOMPARE(detail.cell(1).textBig2.text, QString());
        QCOMPARE(detail.cell(3).textBig2.text, u"Destroy<br>them all"_s);
        QCOMPARE(detail.countChars(1), 240.0);
        QCOMPARE(detail.cell(1).height, 240.0);
        QCOMPARE(detail.rowTint(1), QColor(Qt::transparent));

        // Appearing again (back from a pushed screen) rebuilds nothing.
        QCoreApplication::processEvents();
        QSignalSpy animated(&detail, &AchievementDetailScreen::rowAnimationRequested);
        detail.activate();
        QCoreApplication::processEvents();
        QCOMPARE(animated.count(), 0);
    }

    void rowHeights_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qreal>("height");
        QTest::newRow("empty") << QJsonValue(QString()) << 40.0;
        QTest::newRow("48 characters") << QJsonValue(QString(48, u'a')) << 40.0;
        QTest::newRow("49 characters") << QJsonValue(QString(49, u'a')) << 80.0;
        QTest::newRow("98 characters") << QJsonValue(QString(98, u'a')) << 120.0;
        QTest::newRow("mentions x.png") << QJsonValue(u"Mentions x.png in passing"_s) << 40.0;
        QTest::newRow("bundled picture") << QJsonValue(u"markOfMastery4.png"_s) << 240.0;
    }
    void rowHeights()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qreal, height);
        TestServices ts;
        AchievementDetailScreen detail(ts.services);
        detail.setDataSource2(QJsonObject{{u"text"_s, value}});
        detail.setShowsRecord(true);
        detail.activate();
        QCOMPARE(detail.rowCount(), 1);
        QCOMPARE(detail.countChars(0), height);
        QCOMPARE(detail.countChars(1), 40.0); // beyond the last field
        QCOMPARE(detail.cell(0).icon2.isEmpty(), height != 240.0);
    }

    void optionRowsAndNationPictures()
    {
        TestServices ts;
        LogCapture log;
        auto *c = open(ts);
        QVERIFY(c);
        c->tapRow(rowOf(*c, u"medalKay"_s));
        AchievementDetailScreen *options = topDetail(ts);
        QVERIFY(options);
        const ShowCell first = options->cell(0);
        QCOMPARE(first.textHalfUp.text, u"Kay's Medal class 1"_s);
        QCOMPARE(first.textHalfDown.text, u"First degree. Condition: Win"_s);
        QCOMPARE(first.icon1.name, u"markOfMastery4.png"_s);
        // Nothing below: the name moves to the big right-aligned label.
        const ShowCell second = options->cell(1);
        QCOMPARE(second.textBig1.text, u"Medal Kay2"_s);
        QCOMPARE(second.textHalfUp.text, QString());
        QCOMPARE(second.textBig1.alignment & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        QCOMPARE(options->rowTint(0), QColor(Qt::transparent));
        QCOMPARE(qRound(options->rowTint(1).alphaF() * 100), 5);

        options->tapRow(0);
        AchievementDetailScreen *fields = topDetail(ts);
        QVERIFY(fields && fields != options);
        QVERIFY(fields->showsRecord());
        QCOMPARE(fields->title(), u"Kay's Medal"_s); // the achievement's, not the option's
        QStringList keys;
        for (const auto &field : fields->shownFields())
            keys << field.first;
        QVERIFY(keys.contains(u"ussr"_s));
        QVERIFY(!keys.contains(u"germany"_s));
        QVERIFY(!keys.contains(u"nation_images"_s));
        QVERIFY(!keys.contains(u"image"_s));
        QCOMPARE(fields->countChars(int(keys.indexOf(u"ussr"_s))), 240.0);
        QVERIFY(log.all().contains(u"hehe aKey = germany"_s));
    }

    void openedWithNothing()
    {
        TestServices ts;
        AchievementDetailScreen detail(ts.services);
        detail.setShowsRecord(true);
        detail.activate();
        QCOMPARE(detail.rowCount(), 0);
        detail.tapRow(0); // field rows do not react
        QCOMPARE(detail.countChars(0), 40.0);
    }
};

// Supplies main() with an application object, which the event processing in the tests needs. The
// include after it is required because a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TstAchievements)
#include "tst_achievements.moc"
