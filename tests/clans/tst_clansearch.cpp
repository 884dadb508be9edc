// The clan search: its requests, the rows (member counts, highlight, emblem),
// only the latest answer applied with its region pair, Cancel, and a row tap
// opening clan details.
#include "ClanSearchScreen.h"
#include "ClanScreen.h"
#include "ClansFixtures.h"

#include "lists/ListRules.h"
#include "services/AlertPresenter.h"
#include "services/MenuPresenter.h"
#include "services/ProgressOverlay.h"
#include "services/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QJsonObject clanRecord(qint64 id, const QJsonValue &name, const QString &tag, const QJsonValue &count)
{
    QJsonObject c{{u"clan_id"_s, id},
                  {u"name"_s, name},
                  {u"tag"_s, tag},
                  {u"emblems"_s, QJsonObject{{u"x64"_s, QJsonObject{{u"portal"_s,
                                                                     u"http://e.test/x64/%1.png"_s.arg(id)}}}}}};
    if (!count.isUndefined())
        c.insert(u"members_count"_s, count);
    return c;
}

QJsonObject listAnswer(const QJsonArray &data)
{
    return QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

} // namespace

class TstClanSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServices> ts;
    ClanSearchScreen *screen = nullptr;

private slots:
    void init()
    {
        ts = std::make_unique<TestServices>();
        registerClansScreens(ts->factory);
        screen = qobject_cast<ClanSearchScreen *>(ts->factory.create(u"ClanSearchScreen"_s, ts->services));
        ts->navigator.setRoot(4, screen);
        ts->navigator.setCurrentTab(4);
    }
    void cleanup() { ts.reset(); }

    void requests()
    {
        // Opening searches once with the empty text on the stored region.
        QCOMPARE(screen->title(), u"Clans"_s);
        QCOMPARE(ts->http.count(), 1);
        QCOMPARE(ts->http.at(0).path(), u"/pbn/clans/list/"_s);
        QCOMPARE(ts->http.at(0).param(u"search"_s), QString());
        QCOMPARE(ts->http.at(0).param(u"language"_s), u"en"_s);
        QVERIFY(ts->http.at(0).hasParam(u"application_id"_s));
        QVERIFY(ts->overlay.isVisible());
        ts->http.respondApiError(0);
        QVERIFY(!ts->overlay.isVisible());
        QCOMPARE(screen->rowCount(), 0);

        // Every change of a non-empty text sends its own request.
        screen->searchEdited(u"i"_s);
        screen->searchEdited(u"ir"_s);
        QCOMPARE(ts->http.count(), 3);
        QCOMPARE(ts->http.at(2).param(u"search"_s), u"ir"_s);
        QVERIFY(screen->showsCancelButton());
        screen->searchEdited(QString());
        QCOMPARE(ts->http.count(), 3);
        QVERIFY(!screen->showsCancelButton());

        // Cancel sends one request with the empty text.
        screen->searchEdited(u"ir"_s);
        ts->http.respondLast(listAnswer({clanRecord(1, u"Iron"_s, u"IR"_s, 3)}));
        QCOMPARE(screen->rowCount(), 1);
        const int before = ts->http.count();
        screen->searchCancelled();
        QCOMPARE(ts->http.count(), before + 1);
        QCOMPARE(ts->http.last().param(u"search"_s), QString());
        QCOMPARE(ts->http.last().param(u"language"_s), u"en"_s);
        QCOMPARE(screen->searchText(), QString());
        QVERIFY(!screen->showsCancelButton());
        ts->http.respondApiError(ts->http.count() - 1);
        QCOMPARE(screen->rowCount(), 0);
        QVERIFY(!ts->overlay.isVisible());
    }

    void regionMenuUsesTheClanLabels()
    {
        screen->presentMenuFromNav();
        QVERIFY(ts->menus.isOpen());
        QStringList titles;
        for (const MenuItem &item : ts->menus.request().items)
            titles.append(item.text);
        QCOMPARE(titles, (QStringList{u"North American Server"_s, u"European Server"_s, u"Russian Server"_s,
                                      u"Asian Server"_s}));
    }

    void memberCounts_data()
    {
        QTest::addColumn<QJsonValue>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << QJsonValue(1) << u"1 member"_s;
        QTest::newRow("2") << QJsonValue(2) << u"2 members"_s;
        QTest::newRow("42") << QJsonValue(42) << u"42 members"_s;
        QTest::newRow("0") << QJsonValue(0) << u" No members"_s;
        QTest::newRow("negative") << QJsonValue(-3) << u" No members"_s;
        QTest::newRow("missing") << QJsonValue() << u" No members"_s;
    }

    void memberCounts()
    {
        QFETCH(QJsonValue, count);
        QFETCH(QString, text);
        ts->http.respondLast(listAnswer({clanRecord(5, u"Five"_s, u"FV"_s, count)}));
        QCOMPARE(screen->cellAt(0).text2.text, text);
    }

    void rows()
    {
        screen->searchEdited(u"ironl"_s);
        ts->http.respondLast(listAnswer({clanRecord(1, u"Iron Legion"_s, u"IRONL"_s, 40),
                                         clanRecord(2, u"IronL"_s, u"IRL"_s, 2),
                                         clanRecord(3, QJsonValue::Null, u"IRONL2"_s, 1)}));
        QCOMPARE(screen->rowCount(), 3);
        // The tag alone matching the text does not highlight.
        const ShowCell byTag = screen->cellAt(0);
        QCOMPARE(byTag.text1.text, u"Iron Legion"_s);
        QCOMPARE(byTag.text3.text, u"IRONL"_s);
        QVERIFY(!byTag.text1.shimmer);
        QCOMPARE(byTag.text1.fontSize, 22.0);
        QCOMPARE(byTag.icon1.url, QUrl(u"http://e.test/x64/1.png"_s));
        QCOMPARE(byTag.icon1.placeholder, u"placeholder.png"_s);
        QCOMPARE(byTag.height, 100.0);
        QVERIFY(byTag.disclosure);
        // The name matching, in any case, shimmers at 30 points.
        const ShowCell byName = screen->cellAt(1);
        QVERIFY(byName.text1.shimmer);
        QCOMPARE(byName.text1.fontSize, 30.0);
        QCOMPARE(byName.backgroundColor, ListRules::rowTint(1));
        QCOMPARE(screen->shimmerTextSearch(), u"IRONL"_s);
        // A null name: no name, no tag, never highlighted, yet count and emblem.
        const ShowCell nameless = screen->cellAt(2);
        QCOMPARE(nameless.text1.text, QString());
        QCOMPARE(nameless.text3.text, QString());
        QVERIFY(!nameless.text1.shimmer);
        QCOMPARE(nameless.text2.text, u"1 member"_s);
        QCOMPARE(nameless.icon1.url, QUrl(u"http://e.test/x64/3.png"_s));
    }

    void tabletNameSizeAndMissingEmblem()
    {
        ts->device.setScreenSize(1024, 768);
        QJsonObject bare{{u"clan_id"_s, 9}, {u"name"_s, u"Bare"_s}, {u"tag"_s, u"BR"_s}};
        ts->http.respondLast(listAnswer({bare}));
        const ShowCell cell = screen->cellAt(0);
        QCOMPARE(cell.text1.fontSize, 26.0);
        QVERIFY(cell.icon1.url.isEmpty());
        QCOMPARE(cell.icon1.name, u"placeholder.png"_s);
    }

    // The list model the view draws holds the cells of the latest rows.
    void rowsModelFollowsTheAnswers()
    {
        CellRows &rows = *screen->rows();
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto cellOf = [&rows](int row) {
            return rows.data(rows.index(row), CellRows::CellRole).value<ShowCell>();
        };
        screen->searchEdited(u"iron"_s);
        ts->http.respondLast(listAnswer({clanRecord(1, u"Iron Legion"_s, u"IRONL"_s, 40),
                                         clanRecord(2, u"Iron"_s, u"IRN"_s, 2)}));
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(cellOf(0), screen->cellAt(0));
        QVERIFY(cellOf(1).text1.shimmer);
        QCOMPARE(cellOf(0).text1.fontSize, 22.0);
        screen->searchEdited(u"steel"_s);
        ts->http.respondLast(listAnswer({clanRecord(3, u"Steel"_s, u"STL"_s, 5)}));
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(cellOf(0).text1.text, u"Steel"_s);
    }

    void onlyTheLatestAnswerApplies()
    {
        ts->http.respondApiError(0);
        screen->searchEdited(u"a"_s);
        const int first = ts->http.count() - 1;
        screen->chooseRegion(u"EU"_s);
        const int second = ts->http.count() - 1;
        QVERIFY(second > first);
        const QString euHost = ts->http.at(second).url.toString(QUrl::RemovePath);
        ts->http.respond(second, listAnswer({clanRecord(2, u"Second"_s, u"SC"_s, 2)}));
        ts->http.fail(first);
        QVERIFY(!ts->alerts.isShowing());
        QCOMPARE(screen->rowCount(), 1);
        QCOMPARE(screen->cellAt(0).text1.text, u"Second"_s);
        QVERIFY(!ts->overlay.isVisible());

        // The tap opens clan details with the region pair of the rows.
        screen->tapRow(0);
        const auto &info = ts->http.last();
        QCOMPARE(info.path(), u"/pbn/clans/info/"_s);
        QCOMPARE(info.param(u"clan_id"_s), u"2"_s);
        QCOMPARE(info.url.toString(QUrl::RemovePath), euHost);
        QCOMPARE(info.param(u"application_id"_s), ts->http.at(second).param(u"application_id"_s));
        QVERIFY(ts->overlay.isVisible());
        QJsonObject record = fixture::clan(2);
        ts->http.respondLast(fixture::infoAnswer(record));
        auto *details = qobject_cast<ClanScreen *>(ts->navigator.top(4));
        QVERIFY(details);
        QCOMPARE(details->client(), screen->rowsClient());
        QVERIFY(!ts->overlay.isVisible());
    }

    void failedSearchKeepsTheRows()
    {
        ts->http.respondLast(listAnswer({clanRecord(1, u"Kept"_s, u"KP"_s, 2)}));
        screen->searchEdited(u"k"_s);
        ts->http.failLast();
        QCOMPARE(screen->rowCount(), 1);
        QVERIFY(ts->alerts.isShowing());
        QCOMPARE(ts->alerts.message(), u"Can not load data"_s);
        QVERIFY(!ts->overlay.isVisible());
    }

    void entranceKindsOfTheFirstNine()
    {
        QSet<int> kinds;
        for (int i = 0; i < 60; ++i) {
            screen->searchEdited(u"x"_s + QString::number(i));
            ts->http.respondLast(listAnswer({}));
            QVERIFY(screen->entranceKind() >= 0 && screen->entranceKind() <= 8);
            kinds.insert(screen->entranceKind());
        }
        QVERIFY(kinds.size() > 1);
    }
};

QTEST_MAIN(TstClanSearch)
#include "tst_clansearch.moc"
