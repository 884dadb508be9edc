// The cached grouped list skeleton, through a small list screen of the kind the
// feed lists are (an array of records): cache first, refreshes that fail or
// bring no usable data, a corrupt file, search, grouping and the row tint.
#include "LogCapture.h"
#include "TestServices.h"

#include "lists/GroupedListScreen.h"
#include "lists/ListRules.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A list of `title` / `cat` records from "getRss.php", searched by both fields.
class ProbeListScreen : public GroupedListScreen
{
    Q_OBJECT
public:
    explicit ProbeListScreen(Services &services)
        : GroupedListScreen(services, u"ProbeListScreen"_s, u"Ironvale/Core"_s,
                            Member{u"Probe"_s, DataCache::News, 60, 1})
    {
    }
    int selected = 0;
    QJsonObject lastSelected;

protected:
    HttpRequest request() const override
    {
        return HttpRequest{HttpRequest::Method::Post, QUrl(u"http://content.test/getRss.php"_s), {}};
    }
    QStringList searchFields(int kind) const override
    {
        // Kinds other than 1 get an empty list, so they have no fields to search.
        return kind == 1 ? QStringList{u"title"_s, u"cat"_s} : QStringList{};
    }
    ShowCell cellForRecord(const QJsonObject &record) const override
    {
        ShowCell cell;
        // toString gives an empty string for anything but text, so the records titled null and 42
        // both show a blank title.
        cell.textBig1.text = record.value(u"title"_s).toString();
        return cell;
    }
    void didSelectRecord(const QJsonObject &record) override
    {
        ++selected;
        lastSelected = record;
    }
};

QJsonObject rec(const QJsonValue &title, const QJsonValue &section, const QJsonValue &cat = u"misc"_s)
{
    QJsonObject r{{u"title"_s, title}, {u"cat"_s, cat}};
    // An undefined section leaves the key out, while a null one is stored as null. The grouping
    // test needs both forms.
    if (!section.isUndefined())
        r.insert(u"section"_s, section);
    return r;
}

// Two sections, accents, a null and a number among the searched fields.
QJsonArray fixture()
{
    // Six records, three in EU, two in RU and one in US, already in section order. Row counts and
    // expected titles in the tests below depend on this content.
    return QJsonArray{rec(u"Steel news"_s, u"EU"_s), rec(u"Café corner"_s, u"EU"_s, QJsonValue::Null),
                      rec(QJsonValue::Null, u"EU"_s, u"steel"_s), rec(42, u"RU"_s, u"forum"_s),
                      rec(u"Iron week"_s, u"RU"_s), rec(u"Tank *week*"_s, u"US"_s)};
}

QJsonObject answer(const QJsonArray &data)
{
    return QJsonObject{{u"status"_s, u"ok"_s}, {u"data"_s, data}};
}

// Reads the shown rows from top to bottom across all sections, so comparing two results checks
// order as well as content.
QStringList titles(const GroupedListScreen &screen)
{
    QStringList out;
    for (int i = 0; i < screen.model().rowCount(); ++i)
        out << screen.model().row(i).cell.textBig1.text;
    return out;
}

} // namespace

class TstGroupedList : public QObject
{
    Q_OBJECT

    // A probe screen that has loaded `data` from the server and stored it.
    ProbeListScreen *loaded(TestServices &ts, const QJsonArray &data = fixture())
    {
        auto *screen = new ProbeListScreen(ts.services);
        ts.navigator.setRoot(0, screen);
        if (!ts.http.respondLast(answer(data)))
            return nullptr;
        ts.cache.waitForWrites();
        return screen;
    }

private slots:
    void firstStartRequestsThenCacheServes()
    {
        TestServices ts;
        LogCapture log;
        auto *first = loaded(ts);
        QVERIFY(first);
        QCOMPARE(ts.http.count(), 1);
        QVERIFY(log.all().contains(u" reload"_s));
        QVERIFY(ts.cache.exists(DataCache::News));
        QCOMPARE(first->rowCount(), 6);
        QVERIFY(!ts.overlay.isVisible());

        ProbeListScreen second(ts.services);
        second.setUpOnce();
        QCOMPARE(ts.http.count(), 1); // nothing sent
        QVERIFY(log.all().contains(u" load local "_s));
        QCOMPARE(titles(second), titles(*first));
        QCOMPARE(second.sectionTitles(), (QStringList{u"EU"_s, u"RU"_s, u"US"_s}));
    }

    // A refresh that fails, or brings an answer without usable data, changes
    // neither the rows nor the file, and the overlay and spinner go.
    void failedRefreshKeepsRowsAndFile_data()
    {
        QTest::addColumn<int>("kind"); // 0 transport, 1 API error, 2 data of the wrong kind, 3 no object
        QTest::newRow("offline") << 0;
        QTest::newRow("error envelope") << 1;
        QTest::newRow("data is an object") << 2;
        QTest::newRow("not an object") << 3;
    }
    void failedRefreshKeepsRowsAndFile()
    {
        QFETCH(int, kind);
        TestServices ts;
        auto *screen = loaded(ts);
        QVERIFY(screen);
        const QStringList before = titles(*screen);
        QFile file(ts.cache.path(DataCache::News));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();

        screen->pullToRefresh();
        QVERIFY(ts.overlay.isVisible());
        QVERIFY(screen->isRefreshing());
        QVERIFY(ts.cache.exists(DataCache::News)); // nothing removed before the answer
        switch (kind) {
        case 0: QVERIFY(ts.http.failLast()); break;
        case 1: QVERIFY(ts.http.respondApiError(ts.http.count() - 1)); break;
        case 2: QVERIFY(ts.http.respondLast(QJsonObject{{u"data"_s, QJsonObject{{u"a"_s, 1}}}})); break;
        default: QVERIFY(ts.http.respondLast(QJsonArray{1, 2})); break;
        }
        ts.cache.waitForWrites();
        QCOMPARE(titles(*screen), before);
        QVERIFY(!ts.overlay.isVisible());
        QVERIFY(!screen->isRefreshing());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);

        // The next start still opens from the file.
        ProbeListScreen again(ts.services);
        again.setUpOnce();
        QCOMPARE(ts.http.count(), 2);
        QCOMPARE(titles(again), before);
    }

    void corruptFileIsRemovedAndRequested()
    {
        TestServices ts;
        QDir().mkpath(ts.cache.directory());
        QFile file(ts.cache.path(DataCache::News));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xff\x00 not a document", 17);
        file.close();

        ProbeListScreen screen(ts.services);
        screen.setUpOnce();
        QCOMPARE(ts.http.count(), 1);
        QVERIFY(!ts.cache.exists(DataCache::News));
        QVERIFY(ts.http.respondLast(answer(fixture())));
        ts.cache.waitForWrites();
        QCOMPARE(screen.rowCount(), 6);
        QVERIFY(ts.cache.load(DataCache::News).ok());
    }

    // A file that decodes but is not a list counts as corrupt, too.
    void storedValueOfTheWrongKind()
    {
        TestServices ts;
        ts.cache.save(DataCache::News, QJsonObject{{u"a"_s, 1}});
        ts.cache.waitForWrites();
        ProbeListScreen screen(ts.services);
        screen.setUpOnce();
        QCOMPARE(ts.http.count(), 1);
    }

    void answerWhileSearchingShowsTheWholeList()
    {
        TestServices ts;
        auto *screen = loaded(ts);
        QVERIFY(screen);
        screen->updateSearchResultsForSearchController(u"iron"_s);
        QCOMPARE(titles(*screen), QStringList{u"Iron week"_s});

        screen->refresh();
        QJsonArray fresh = fixture();
        fresh.append(rec(u"Iron fresh"_s, u"US"_s));
        QVERIFY(ts.http.respondLast(answer(fresh)));
        // All seven rows are shown although the search text is still set: an answer replaces the
        // rows without applying the filter again.
        QCOMPARE(screen->rowCount(), 7);
        QCOMPARE(screen->searchText(), u"iron"_s);
        // The same text must filter again, so the screen may not skip a search because its text is
        // unchanged.
        screen->updateSearchResultsForSearchController(u"iron"_s);
        QCOMPARE(titles(*screen), (QStringList{u"Iron week"_s, u"Iron fresh"_s}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("three sections") << u"ee"_s
                                        << QStringList{u"Steel news"_s, QString(), u"Iron week"_s, u"Tank *week*"_s}
                                      << QStringList{u"EU"_s, u"RU"_s, u"US"_s};
        QTest::newRow("accent and case in the text") << u"CAFÉ"_s << QStringList{u"Café corner"_s}
                                                     << QStringList{u"EU"_s};
        QTest::newRow("accent in the field") << u"cafe"_s << QStringList{u"Café corner"_s} << QStringList{u"EU"_s};
        // A null title never matches, but its `cat` may; a number never matches.
        QTest::newRow("null title, matching cat") << u"steel"_s << QStringList{u"Steel news"_s, QString()}
                                                  << QStringList{u"EU"_s};
        QTest::newRow("number is not text") << u"42"_s << QStringList{} << QStringList{};
        QTest::newRow("literal, no pattern") << u"*week*"_s << QStringList{u"Tank *week*"_s}
                                             << QStringList{u"US"_s};
        QTest::newRow("nothing") << u"zzz"_s << QStringList{} << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, sections);
        TestServices ts;
        auto *screen = loaded(ts);
        QVERIFY(screen);
        QCoreApplication::processEvents();
        QSignalSpy animated(screen, &GroupedListScreen::rowAnimationRequested);
        screen->updateSearchResultsForSearchController(text);
        QCOMPARE(::titles(*screen), titles);
        QCOMPARE(screen->sectionTitles(), sections);
        QTRY_COMPARE(animated.count(), 1);

        // Clearing restores every section, without animation.
        screen->searchCancelled();
        QCOMPARE(screen->rowCount(), 6);
        QCOMPARE(screen->searchText(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(animated.count(), 1);
    }

    void groupingTintAndTaps()
    {
        TestServices ts;
        const QJsonArray data{rec(u"a"_s, u"S"_s), 7, rec(u"b"_s, u"S"_s), u"text"_s, rec(u"c"_s, u"S"_s),
                              rec(u"d"_s, 5), rec(u"e"_s, QJsonValue::Undefined), rec(u"f"_s, QJsonValue::Null)};
        auto *screen = loaded(ts, data);
        QVERIFY(screen);
        QAbstractItemModelTester tester(screen->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Non-objects skipped; a missing or null section under "", a number under its text.
        QCOMPARE(screen->rootDataSource().size(), 6);
        QCOMPARE(screen->sectionTitles(), (QStringList{QString(), u"5"_s, u"S"_s}));
        QCOMPARE(screen->model().rowsInSection(0), 2);
        // The tint restarts in each section: odd rows tinted, even rows clear.
        QCOMPARE(screen->cell(0, 0).backgroundColor, QColor(Qt::transparent));
        QCOMPARE(screen->cell(0, 1).backgroundColor, ListRules::rowTint(1));
        QCOMPARE(screen->cell(1, 0).backgroundColor, QColor(Qt::transparent));
        QCOMPARE(screen->cell(2, 1).backgroundColor, ListRules::rowTint(1));
        QCOMPARE(screen->cell(2, 2).backgroundColor, QColor(Qt::transparent));
        QCOMPARE(screen->cell(2, 0).height, 60.0);

        screen->tapRow(screen->model().flatRow(2, 1));
        QCOMPARE(screen->lastSelected.value(u"title"_s).toString(), u"b"_s);
        screen->tapRow(99);
        QCOMPARE(screen->selected, 1);
    }

    void onlyTheLatestLoadApplies()
    {
        TestServices ts;
        auto *screen = loaded(ts);
        QVERIFY(screen);
        screen->refresh();
        screen->refresh();
        // The first load was request 0 and the two refreshes are 1 and 2. The later one is
        // answered first, so the older answer arrives last and must not win.
        QVERIFY(ts.http.respond(2, answer(QJsonArray{rec(u"newest"_s, u"N"_s)})));
        // The overlay may stay only while the older request is still open.
        QVERIFY(!ts.overlay.isVisible() || ts.http.pending().size() == 1);
        QVERIFY(ts.http.respond(1, answer(QJsonArray{rec(u"older"_s, u"O"_s)})));
        QCOMPARE(titles(*screen), QStringList{u"newest"_s});
        QVERIFY(!ts.overlay.isVisible());
        ts.cache.waitForWrites();
        // One record instead of the fixture's six shows that the refresh replaced the stored list.
        QCOMPARE(ts.cache.load(DataCache::News).document.toArray().size(), 1);
    }

    void closingTheScreenDismissesTheOverlay()
    {
        TestServices ts;
        {
            ProbeListScreen screen(ts.services);
            screen.setUpOnce();
            QVERIFY(ts.overlay.isVisible());
        }
        QVERIFY(!ts.overlay.isVisible());
        ts.http.respondLast(answer(fixture())); // its answer reaches nobody
        QVERIFY(!ts.cache.exists(DataCache::News));
    }
};

QTEST_MAIN(TstGroupedList)
#include "tst_groupedlist.moc"
