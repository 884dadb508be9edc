// The news, forum and guide lists against faked content server answers: the
// requests, the forum pinning, the arrows, the pictures, what a tap opens and
// the forum search by type.
#include "FeedScreen.h"
#include "FeedsFixture.h"
#include "FeedsScreens.h"
#include "ForumSourcesScreen.h"
#include "GuidesScreen.h"
#include "NewsSourcesScreen.h"
#include "ShellScreens.h"
#include "SourceRows.h"
#include "StoreWait.h"
#include "TestServices.h"
#include "BrowserScreen.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds one content server record: a full set of defaults, over which the fields in `more` are
// laid. `title` is a JSON value, not a string, so that a test can pass null. With the defaults, a
// record has a web link and `rss` 0, and its null `img` leaves the list to show its arrow.
QJsonObject source(const QString &section, const QJsonValue &title, const QJsonObject &more = {})
{
    QJsonObject r{{u"section"_s, section},
                  {u"title"_s, title},
                  {u"type"_s, u"Site"_s},
                  {u"cat"_s, u"site"_s},
                  {u"img"_s, QJsonValue::Null},
                  {u"rss"_s, 0},
                  {u"link"_s, u"https://site.example/"_s}};
    // insert() replaces the value of a key that is already there, so a `type` of "News" in `more`
    // takes the place of the default "Site". This goes for `section` and `title` too, even though
    // they are also arguments.
    for (auto it = more.begin(); it != more.end(); ++it) {
        if (it.value().isUndefined())
            r.remove(it.key());
        else
            r.insert(it.key(), it.value());
    }
    return r;
}

// What a test needs to open a source list by its class name and feed it an answer. Each test makes
// its own, so requests, tabs and rows start from nothing in every data row.
struct Lists
{
    // The screens must be registered before open() runs, because the factory is asked for them by
    // name.
    Lists()
    {
        registerShellScreens(t.factory);
        registerFeedsScreens(t.factory);
    }
    // The list `name` on the main menu's tab, answered with `records`.
    FeedSourceList *open(const QString &name, const QJsonArray &records, int tab = 0)
    {
        auto *list = qobject_cast<FeedSourceList *>(t.factory.create(name, t.services));
        // The list has to be on its tab, and the tab current, before the answer is given:
        // respondLast() answers the request that the list has made by then.
        t.navigator.setRoot(tab, list);
        t.navigator.setCurrentTab(tab);
        // The records travel in the `data` field of the answer. If there was no request to answer,
        // the caller gets null, which is why each caller checks the result with QVERIFY before
        // using it.
        if (!t.http.respondLast(QJsonObject{{u"data"_s, records}}))
            return nullptr;
        return list;
    }
    // The row titles of one section in the order the user sees them, read from the cells rather
    // than the records. After a search, `section` counts the sections still shown.
    QStringList titles(const FeedSourceList &list, int section) const
    {
        QStringList out;
        for (int i = 0; i < list.model().rowsInSection(section); ++i)
            out << list.cell(section, i).textBig1.text;
        return out;
    }
    TestServices t;
};
} // namespace

class TestSourceLists : public QObject
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("cacheFile");
        QTest::addColumn<qreal>("rowHeight");
        QTest::newRow("news") << u"NewsSourcesScreen"_s << u"News"_s << u"getRss.php"_s << u"type=News"_s
                              << u"news.dat"_s << 60.0;
        QTest::newRow("forums") << u"ForumSourcesScreen"_s << u"Forums"_s << u"getRss.php"_s << QString()
                                << u"forum.dat"_s << 56.0;
        QTest::newRow("guides") << u"GuidesScreen"_s << u"Guides"_s << u"getGuide.php"_s
                                << u"localization=en&type=link"_s << u"guides.dat"_s << 66.0;
    }
    void requests()
    {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, script);
        QFETCH(QString, body);
        QFETCH(QString, cacheFile);
        QFETCH(qreal, rowHeight);
        Lists l;
        FeedSourceList *list = l.open(screen, {source(u"EU"_s, u"A"_s)});
        QVERIFY(list);
        QCOMPARE(list->title(), title);
        const FakeHttpClient::Request &r = l.t.http.at(0);
        QCOMPARE(r.method, u"POST"_s);
        QVERIFY(r.path().endsWith(script));
        QCOMPARE(QString::fromLatin1(r.encoded), body);
        QCOMPARE(list->cell(0, 0).height, rowHeight);
        QVERIFY(!l.t.overlay.isVisible());
        // Stored: the next opening reads the file and asks nothing.
        QTRY_VERIFY(l.t.cache.exists(cacheFile));
        l.t.cache.waitForWrites();
        l.t.http.clear();
        auto *again = qobject_cast<FeedSourceList *>(l.t.factory.create(screen, l.t.services));
        l.t.navigator.push(again, false);
        QCOMPARE(l.t.http.count(), 0);
        QCOMPARE(again->rowCount(), 1);
    }

    void forumPinning()
    {
        Lists l;
        const QJsonArray records{
            source(u"EU"_s, u"Plain site"_s),
            source(u"EU"_s, u"OFFICIAL EUROPEAN FORUM"_s),
            source(u"EU"_s, u"Europe news"_s, {{u"type"_s, u"News"_s}}),
            source(u"EU"_s, u"Another site"_s),
            // Letter case decides: neither is pinned.
            source(u"NA"_s, u"Fan forum"_s),
            source(u"NA"_s, u"OFFICIAL FORUM OF THE AMMERICAS"_s),
            source(u"NA"_s, u"OFFICIAl FORUM OF THE AMMERICAS"_s),
            source(u"NA"_s, u"news"_s, {{u"type"_s, u"news"_s}}),
            source(u"RU"_s, u"Клуб"_s),
            source(u"RU"_s, u"ОФИЦИАЛЬНЫЙ ФОРУМ ИГРЫ"_s),
        };
        FeedSourceList *forums = l.open(u"ForumSourcesScreen"_s, records);
        QVERIFY(forums);
        QAbstractItemModelTester tester(forums->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(forums->sectionTitles(), (QStringList{u"EU"_s, u"NA"_s, u"RU"_s}));
        QCOMPARE(l.titles(*forums, 0), (QStringList{u"OFFICIAL EUROPEAN FORUM"_s, u"Europe news"_s,
                                                    u"Plain site"_s, u"Another site"_s}));
        QCOMPARE(l.titles(*forums, 1),
                 (QStringList{u"OFFICIAl FORUM OF THE AMMERICAS"_s, u"Fan forum"_s,
                              u"OFFICIAL FORUM OF THE AMMERICAS"_s, u"news"_s}));
        QCOMPARE(l.titles(*forums, 2), (QStringList{u"ОФИЦИАЛЬНЫЙ ФОРУМ ИГРЫ"_s, u"Клуб"_s}));

        // Search results are pinned the same way; searching "News" finds the
        // news entries by their type.
        forums->updateSearchResultsForSearchController(u"news"_s);
        QCOMPARE(forums->sectionTitles(), (QStringList{u"EU"_s, u"NA"_s}));
        QCOMPARE(l.titles(*forums, 0), QStringList{u"Europe news"_s});
        QCOMPARE(l.titles(*forums, 1), QStringList{u"news"_s});
    }

    void searchedFields_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        const QString forums = u"ForumSourcesScreen"_s, news = u"NewsSourcesScreen"_s,
                      guides = u"GuidesScreen"_s;
        QTest::newRow("forums by type") << forums << u"forum"_s << QStringList{u"Kind by type"_s};
        QTest::newRow("news not by type") << news << u"forum"_s << QStringList();
        QTest::newRow("guides not by type") << guides << u"forum"_s << QStringList();
        QTest::newRow("category across sections")
            << guides << u"GUNNERY"_s << QStringList{u"Aim"_s, u"Lead"_s};
        QTest::newRow("title, accents ignored")
            << news << u"\u00C9cole"_s << QStringList{u"ecole"_s};
        QTest::newRow("null title found by category")
            << news << u"gunnery"_s << QStringList{u"Aim"_s, u"Lead"_s};
    }
    void searchedFields()
    {
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        Lists l;
        FeedSourceList *list =
            l.open(screen, {source(u"tip"_s, u"Aim"_s, {{u"cat"_s, u"gunnery"_s}}),
                            source(u"guide"_s, u"Lead"_s, {{u"cat"_s, u"gunnery"_s}}),
                            source(u"tip"_s, u"Kind by type"_s, {{u"type"_s, u"Forum"_s}}),
                            source(u"tip"_s, u"ecole"_s),
                            source(u"tip"_s, QJsonValue::Null, {{u"cat"_s, u"maps"_s}})});
        QVERIFY(list);
        list->updateSearchResultsForSearchController(text);
        QStringList shown;
        for (int s = 0; s < list->sectionCount(); ++s)
            shown << l.titles(*list, s);
        shown.sort();
        QCOMPARE(shown, found);
    }

    void arrows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("arrow");
        const QString news = u"NewsSourcesScreen"_s, forums = u"ForumSourcesScreen"_s,
                      guides = u"GuidesScreen"_s;
        QTest::newRow("news RU") << news << QJsonObject{{u"section"_s, u"RU"_s}}
                                 << u"RedArrow.png"_s;
        QTest::newRow("news EU") << news << QJsonObject{{u"section"_s, u"EU"_s}}
                                 << u"BlueArrow.png"_s;
        QTest::newRow("news other")
            << news << QJsonObject{{u"section"_s, u"ru"_s}} << u"GreenArrow.png"_s;
        QTest::newRow("forum News, rss 1")
            << forums << QJsonObject{{u"type"_s, u"News"_s}, {u"rss"_s, 1}} << u"GreenArrow.png"_s;
        QTest::newRow("forum News, rss 0")
            << forums << QJsonObject{{u"type"_s, u"News"_s}, {u"rss"_s, 0}} << u"GreenArrow.png"_s;
        QTest::newRow("forum rss 1") << forums << QJsonObject{{u"rss"_s, 1}} << u"BlueArrow.png"_s;
        QTest::newRow("forum rss \"1\"")
            << forums << QJsonObject{{u"rss"_s, u"1"_s}} << u"BlueArrow.png"_s;
        QTest::newRow("forum rss 2") << forums << QJsonObject{{u"rss"_s, 2}} << u"RedArrow.png"_s;
        QTest::newRow("forum rss 0") << forums << QJsonObject{{u"rss"_s, 0}} << u"RedArrow.png"_s;
        QTest::newRow("forum rss null")
            << forums << QJsonObject{{u"rss"_s, QJsonValue::Null}} << u"RedArrow.png"_s;
        QTest::newRow("guide tip")
            << guides << QJsonObject{{u"section"_s, u"tip"_s}} << u"GreenArrow.png"_s;
        QTest::newRow("guide guide")
            << guides << QJsonObject{{u"section"_s, u"guide"_s}} << u"BlueArrow.png"_s;
        QTest::newRow("guide other")
            << guides << QJsonObject{{u"section"_s, u"video"_s}} << u"RedArrow.png"_s;
    }
    void arrows()
    {
        QFETCH(QString, screen);
        QFETCH(QJsonObject, fields);
        QFETCH(QString, arrow);
        Lists l;
        FeedSourceList *list =
            l.open(screen, {source(fields.value(u"section"_s).toString(u"X"_s), u"A"_s, fields)});
        QVERIFY(list);
        QCOMPARE(list->cell(0, 0).icon1.name, arrow);
        QVERIFY(list->cell(0, 0).icon1.url.isEmpty());
    }

    // A picture is either a bundled name or an address to download, so each row fills one of
    // `bundled` and `address` and leaves the other empty. Where neither can be had from `img`, the
    // arrow passed in by pictures() is expected.
    void pictures_data()
    {
        QTest::addColumn<QJsonValue>("img");
        QTest::addColumn<QString>("bundled");
        QTest::addColumn<QString>("address");
        QTest::newRow("bundled name") << QJsonValue(u"power.png"_s) << u"power.png"_s << QString();
        QTest::newRow("https address") << QJsonValue(u"https://img.example/a.png"_s) << QString()
                                       << u"https://img.example/a.png"_s;
        QTest::newRow("http address") << QJsonValue(u"http://img.example/a.png"_s) << QString()
                                      << u"http://img.example/a.png"_s;
        QTest::newRow("bare name not bundled")
            << QJsonValue(u"camo_tip.png"_s) << u"RedArrow.png"_s << QString();
        // The path is not cut down to its last part: "power.png" alone is found in the first row,
        // but with a folder before it the arrow is shown.
        QTest::newRow("a folder before a bundled name")
            << QJsonValue(u"../images/power.png"_s) << u"RedArrow.png"_s << QString();
        // Having a scheme is not enough to count as an address. The http and https rows are
        // downloaded, while this one falls back to the arrow.
        QTest::newRow("file address")
            << QJsonValue(u"file:///etc/passwd"_s) << u"RedArrow.png"_s << QString();
        QTest::newRow("empty") << QJsonValue(QString()) << u"RedArrow.png"_s << QString();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << u"RedArrow.png"_s << QString();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << u"RedArrow.png"_s
                                 << QString();
        QTest::newRow("a number") << QJsonValue(7) << u"RedArrow.png"_s << QString();
    }
    void pictures()
    {
        QFETCH(QJsonValue, img);
        QFETCH(QString, bundled);
        QFETCH(QString, address);
        const ImageState picture = SourceRows::picture(img, SourceRows::RedArrow);
        QCOMPARE(picture.name, bundled);
        // An empty `address` makes an empty QUrl, so this line also checks that bundled pictures
        // and arrows carry no address.
        QCOMPARE(picture.url, QUrl(address));
        // The placeholder and the activity sign belong to a picture that has yet to arrive. A
        // bundled one is there at once and has neither.
        QCOMPARE(picture.placeholder, address.isEmpty() ? QString() : u"placeholder.png"_s);
        QCOMPARE(picture.activity, !address.isEmpty());
    }

    void taps_data()
    {
        QTest::addColumn<QJsonValue>("rss");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opens"); // "" nothing, "reader" or "browser"
        const QString page = u"https://site.example/page"_s;
        QTest::newRow("1") << QJsonValue(1) << page << u"reader"_s;
        QTest::newRow("\"1\"") << QJsonValue(u"1"_s) << page << u"reader"_s;
        QTest::newRow("2") << QJsonValue(2) << page << u"reader"_s;
        QTest::newRow("0") << QJsonValue(0) << page << u"browser"_s;
        QTest::newRow("\"0\"") << QJsonValue(u"0"_s) << page << u"browser"_s;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << page << u"browser"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << page << QString();
        QTest::newRow("empty link") << QJsonValue(1) << QString() << QString();
        QTest::newRow("empty link, web page") << QJsonValue(0) << QString() << QString();
        QTest::newRow("javascript link") << QJsonValue(0) << u"javascript:alert(1)"_s << QString();
        QTest::newRow("relative link") << QJsonValue(1) << u"/feeds/a.rss"_s << QString();
    }
    void taps()
    {
        QFETCH(QJsonValue, rss);
        QFETCH(QString, link);
        QFETCH(QString, opens);
        // On the Guides tab: what a tap opens goes onto that tab's stack.
        Lists l;
        l.t.navigator.setRoot(0, new Screen(l.t.services, u"Menu"_s, u"Ironvale/Core"_s));
        FeedSourceList *guides = l.open(
            u"GuidesScreen"_s, {source(u"tip"_s, u"A"_s, {{u"rss"_s, rss}, {u"link"_s, link}})}, 1);
        QVERIFY(guides);
        l.t.navigator.setCurrentTab(0); // the user looks elsewhere meanwhile
        // The arrow only on a row that opens something.
        QCOMPARE(guides->cell(0, 0).disclosure, !opens.isEmpty());
        guides->tapRow(0);
        Screen *top = l.t.navigator.top(1);
        if (opens.isEmpty()) {
            QCOMPARE(top, guides);
            return;
        }
        QCOMPARE(l.t.navigator.stack(0).size(), 1);
        if (opens == u"reader"_s) {
            QVERIFY(qobject_cast<FeedScreen *>(top));
            QCOMPARE(top->className(), u"SourceFeedScreen"_s);
            QCOMPARE(top->property("feedAddress").toString(), link);
        } else {
            auto *page = qobject_cast<BrowserScreen *>(top);
            QVERIFY(page);
            QCOMPARE(page->link(), link);
        }
    }

    // A feed's row shows how many of its items are unopened once it was read,
    // and the count follows what was opened in the reader.
    void unreadCountsFollowTheReader()
    {
        Lists l;
        const QString feed = u"https://site.example/feed.rss"_s;
        FeedSourceList *news = l.open(u"NewsSourcesScreen"_s, {source(u"news"_s, u"Feed"_s, {{u"rss"_s, 1}, {u"link"_s, feed}}),
                                                         source(u"news"_s, u"Page"_s)});
        QVERIFY(news);
        StoreWait::settle(l.t.store);
        QVERIFY(news->cell(0, 0).text3.text.isEmpty()); // never read: no count
        news->tapRow(0);
        auto *reader = qobject_cast<FeedScreen *>(l.t.navigator.top());
        QVERIFY(reader);
        QVERIFY(l.t.http.respondRaw(l.t.http.pending().last(),
                                    rssOf({{u"a"_s, u"Wed, 17 Dec 2025 09:00:00 +0000"_s, u"https://site.example/a"_s},
                                           {u"b"_s, u"Tue, 16 Dec 2025 09:00:00 +0000"_s, u"https://site.example/b"_s},
                                           {u"c"_s, u"Mon, 15 Dec 2025 09:00:00 +0000"_s, u"https://site.example/c"_s}})));
        QTRY_VERIFY(!reader->feedParser()->isParsing());
        QCOMPARE(reader->sections()->count(), 3);
        StoreWait::settle(l.t.store);
        QVERIFY(!reader->sections()->at(0).read);
        reader->tapRow(0);
        QVERIFY(reader->sections()->at(0).read);
        l.t.navigator.pop(); // the browser
        l.t.navigator.pop(); // the reader
        QCOMPARE(l.t.navigator.top(), news);
        QTRY_COMPARE(news->cell(0, 0).text3.text, u"Unread: 2"_s);
        QVERIFY(news->cell(1, 0).text3.text.isEmpty() || news->model().rowsInSection(1) == 0);

        // The reader opened again shows the opened item read once the store answers.
        news->tapRow(0);
        reader = qobject_cast<FeedScreen *>(l.t.navigator.top());
        QVERIFY(reader);
        QVERIFY(l.t.http.respondRaw(l.t.http.pending().last(),
                                    rssOf({{u"a"_s, u"Wed, 17 Dec 2025 09:00:00 +0000"_s, u"https://site.example/a"_s},
                                           {u"b"_s, u"Tue, 16 Dec 2025 09:00:00 +0000"_s, u"https://site.example/b"_s}})));
        QTRY_VERIFY(reader->sections()->count() == 2 && reader->sections()->at(0).read);
        QVERIFY(!reader->sections()->at(1).read);
        l.t.navigator.pop();
        // The item gone from the feed no longer counts.
        QTRY_COMPARE(news->cell(0, 0).text3.text, u"Unread: 1"_s);

        // Another run of the program: the same store file still knows.
        l.t.store.waitForWrites();
        LocalStore again(l.t.store.fileName());
        QCOMPARE(StoreWait::answer<QStringList>([&](QObject *context, auto reply) {
                     again.readFeedItems(feed, context, reply);
                 }).value,
                 QStringList{u"https://site.example/a"_s});
        QCOMPARE(StoreWait::answer<int>([&](QObject *context, auto reply) {
                     again.unreadFeedItems(feed, context, reply);
                 }).value,
                 1);
    }

    // A locked store file answers "busy": the list shows no count until the
    // store answers, and the reader's marks are not lost.
    void aBusyStoreShowsTheCountOnceItAnswers()
    {
        Lists l;
        const QString feed = u"https://site.example/feed.rss"_s;
        l.t.store.setRetryInterval(20);
        QVERIFY(StoreWait::opened(l.t.store));
        l.t.store.setFeedItems(feed, {u"x"_s, u"y"_s});
        l.t.store.waitForWrites();
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"locker"_s);
        other.setDatabaseName(l.t.store.fileName());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(u"BEGIN EXCLUSIVE"_s));
        FeedSourceList *news =
            l.open(u"NewsSourcesScreen"_s, {source(u"news"_s, u"Feed"_s, {{u"rss"_s, 1}, {u"link"_s, feed}})});
        QVERIFY(news);
        StoreWait::settle(l.t.store);
        QVERIFY(news->cell(0, 0).text3.text.isEmpty());
        QVERIFY(QSqlQuery(other).exec(u"ROLLBACK"_s));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"locker"_s);
        QTRY_COMPARE(news->cell(0, 0).text3.text, u"Unread: 2"_s);
    }

    void failedRefreshKeepsRowsAndFile()
    {
        Lists l;
        FeedSourceList *news =
            l.open(u"NewsSourcesScreen"_s, {source(u"EU"_s, u"A"_s), source(u"RU"_s, u"B"_s)});
        QVERIFY(news);
        l.t.cache.waitForWrites();
        news->refresh();
        QVERIFY(l.t.overlay.isVisible());
        QVERIFY(l.t.http.failLast());
        QCOMPARE(news->rowCount(), 2);
        QVERIFY(!l.t.overlay.isVisible());
        QVERIFY(l.t.cache.exists(DataCache::News));
        // An error envelope is a failure too.
        news->refresh();
        QVERIFY(l.t.http.respondApiError(l.t.http.count() - 1));
        QCOMPARE(news->rowCount(), 2);
        QVERIFY(!l.t.overlay.isVisible());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it.
QTEST_MAIN(TestSourceLists)
#include "tst_sourcelists.moc"
