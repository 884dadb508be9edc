// FeedScreen in its humour and source styles: order, row heights, picture items, failures, refresh
// and the tap that opens the browser.
#include "FeedParser.h"
#include "FeedRows.h"
#include "FeedsFixture.h"
#include "BrowserScreen.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// One day apart at the same hour, so only the day decides the order.
const QString Old = u"Mon, 15 Dec 2025 09:00:00 +0000"_s;
const QString Middle = u"Tue, 16 Dec 2025 09:00:00 +0000"_s;
const QString New = u"Wed, 17 Dec 2025 09:00:00 +0000"_s;
} // namespace

class TestFeedReader : public QObject
{
    Q_OBJECT
private slots:
    void newestFirstUndatedLast()
    {
        ReaderFixture f(u"SourceFeedScreen"_s);
        QAbstractItemModelTester tester(f.screen->sections());
        QVERIFY(f.t.overlay.isVisible());
        QCOMPARE(f.screen->title(), u"Loading..."_s);
        QVERIFY(f.answer(rssOf({{u"u1"_s, {}, u"https://x.example/u1"_s},
                                {u"old"_s, Old, u"https://x.example/old"_s},
                                {u"new"_s, New, u"https://x.example/new"_s},
                                {u"u2"_s, {}, u"https://x.example/u2"_s},
                                {u"middle"_s, Middle, u"https://x.example/middle"_s}})));
        QCOMPARE(f.linksShown(), (QStringList{u"https://x.example/new"_s, u"https://x.example/middle"_s,
                                              u"https://x.example/old"_s, u"https://x.example/u1"_s,
                                              u"https://x.example/u2"_s}));
        QCOMPARE(f.screen->title(), u"Feed"_s);
        QVERIFY(!f.t.overlay.isVisible());
        QCOMPARE(f.screen->sections()->count(), 5);
        // SourceFeedScreen: headers black with cyan text, the arrow, the date below.
        const FeedSection &first = f.screen->sections()->at(0);
        QCOMPARE(first.header.text, u"new"_s);
        QCOMPARE(first.header.color, QColor(Qt::cyan));
        QCOMPARE(first.headerTint, QColor(Qt::black));
        QVERIFY(first.cell.disclosure);
        QCOMPARE(first.cell.textBig1.fontSize, 20.0);
        QCOMPARE(first.footer.color, QColor(255, 249, 184));
        QVERIFY(!first.footer.text.isEmpty());
        QVERIFY(f.screen->sections()->at(4).footer.text.isEmpty());
    }

    // Text rows take the height of their laid-out text (the view's work, up
    // to six lines): their least height here, whatever the text and window;
    // a resize rebuilds no row.
    void textRowsFollowTheirText_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("length");
        QTest::newRow("phone, short") << 390.0 << 48;
        QTest::newRow("phone, long") << 390.0 << 1000;
        QTest::newRow("tablet, long") << 1024.0 << 1000;
    }
    void textRowsFollowTheirText()
    {
        QFETCH(qreal, width);
        QFETCH(int, length);
        ReaderFixture f(u"SourceFeedScreen"_s);
        f.t.device.setScreenSize(width, 800);
        RssItem item{u"t"_s, Old, u"https://x.example/1"_s, QString(length, u'x')};
        QVERIFY(f.answer(rssOf({item})));
        QCOMPARE(f.screen->countChars(0), FeedRows::LineHeight);
        const ShowCell &cell = f.screen->sections()->at(0).cell;
        QCOMPARE(cell.textBig1.lines, FeedRows::MaxSummaryLines);
        QCOMPARE(cell.textBig1.text.size(), length); // the whole text: the view elides
        QSignalSpy resets(f.screen->sections(), &QAbstractItemModel::modelReset);
        f.t.device.setScreenSize(width * 2, 800);
        f.t.device.setScreenSize(width, 800);
        QCOMPARE(resets.size(), 0);
    }

    void pictureItems_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("header");
        const QString img = u"<p>Caption<img src=\"http://pics.example/a.png\" height=\"300\" width=\"400\" /></p>"_s;
        QTest::newRow("Картинка, height 300") << u"HumourFeedScreen"_s << u"Картинка дня"_s << img << true << 320
                                              << u"http://pics.example/a.png"_s << u"Caption"_s;
        QTest::newRow("Пост") << u"HumourFeedScreen"_s << u"Пост: шутка"_s << img << true << 320
                              << u"http://pics.example/a.png"_s << u"Caption"_s;
        QTest::newRow("lower case is text") << u"HumourFeedScreen"_s << u"картинка дня"_s << img << false << 20
                                            << QString() << u"картинка дня"_s;
        QTest::newRow("no height attribute") << u"HumourFeedScreen"_s << u"Картинка"_s
                                             << u"<img src=\"https://pics.example/b.png\" width=\"4\" />"_s << true << 20
                                             << u"https://pics.example/b.png"_s << u"Картинка"_s;
        QTest::newRow("no address") << u"HumourFeedScreen"_s << u"Картинка"_s << u"<p>lost</p>"_s << true << 20
                                    << QString() << u"lost"_s;
        QTest::newRow("address not http") << u"HumourFeedScreen"_s << u"Картинка"_s
                                          << u"<img src=\"httpx:bad\" height=\"50\" alt=\"\">"_s << true << 70
                                          << QString() << u"Картинка"_s;
        QTest::newRow("huge height clamped") << u"HumourFeedScreen"_s << u"Картинка"_s
                                             << u"<img src=\"http://p.example/c.png\" height=\"99999999999999\" />"_s << true
                                             << 2020 << u"http://p.example/c.png"_s << u"Картинка"_s;
        QTest::newRow("height without digits") << u"HumourFeedScreen"_s << u"Картинка"_s
                                               << u"<img src=\"http://p.example/d.png\" height=\"auto\" />"_s << true << 20
                                               << u"http://p.example/d.png"_s << u"Картинка"_s;
        QTest::newRow("SourceFeedScreen shows text") << u"SourceFeedScreen"_s << u"Картинка дня"_s << img << false << 20
                                          << QString() << u"Картинка дня"_s;
    }
    void pictureItems()
    {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, summary);
        QFETCH(bool, picture);
        QFETCH(int, height);
        QFETCH(QString, address);
        QFETCH(QString, header);
        ReaderFixture f(screen);
        f.t.device.setScreenSize(390, 800);
        QVERIFY(f.answer(rssOf({{title, Old, u"https://x.example/1"_s, summary}})));
        const FeedSection &s = f.screen->sections()->at(0);
        QCOMPARE(s.picture, picture);
        QCOMPARE(f.screen->countChars(0), height);
        QCOMPARE(s.cell.icon2.url, QUrl(address));
        QCOMPARE(s.header.text, header);
        if (!picture)
            QVERIFY(!s.cell.textBig1.text.isEmpty());
    }

    void failureBeforeAnyItem()
    {
        ReaderFixture f;
        QVERIFY(f.t.http.fail(0));
        QTest::qWait(0);
        QCOMPARE(f.screen->title(), u"Failed"_s);
        QCOMPARE(f.screen->sections()->count(), 0);
        // With no items to show, the title alone reports the failure. The alert is for a list that
        // is shown incomplete.
        QVERIFY(!f.t.alerts.isShowing());
        QVERIFY(!f.t.overlay.isVisible());
    }

    // Giving up the wait (Esc, Cancel) is no failure: the reader does not say "Failed".
    void givingUpIsNoFailure()
    {
        ReaderFixture f;
        QVERIFY(f.t.overlay.isVisible());
        f.t.overlay.cancel();
        QTRY_VERIFY(!f.screen->feedParser()->isParsing());
        QTRY_COMPARE(f.screen->title(), u"humour.example"_s);
        QVERIFY(!f.t.alerts.isShowing());
        QVERIFY(!f.t.overlay.isVisible());
    }

    void failureAfterThreeItems()
    {
        ReaderFixture f(u"HumourFeedScreen"_s, u"https://broken.example/feed"_s);
        QVERIFY(f.answer(feedFixture(u"broken-after-three.xml"_s)));
        QCOMPARE(f.screen->sections()->count(), 3);
        QCOMPARE(f.screen->sections()->at(0).header.text, u"Three"_s);
        QVERIFY(f.t.alerts.isShowing());
        QCOMPARE(f.t.alerts.title(), u"Parsing Incomplete"_s);
        QCOMPARE(f.t.alerts.buttonTitles(), QStringList{u"Dismiss"_s});
        QCOMPARE(f.screen->title(), u"Broken"_s);
        QVERIFY(!f.t.overlay.isVisible());
    }

    void untitledFeedShowsItsHost()
    {
        ReaderFixture f(u"HumourFeedScreen"_s, u"https://humour.example/feed.rss"_s);
        QVERIFY(f.answer(rssOf({{u"a"_s, Old, u"https://x.example/a"_s}}, QString())));
        QCOMPARE(f.screen->title(), u"humour.example"_s);
    }

    void refreshDuringParse_data()
    {
        QTest::addColumn<bool>("whileFetching");
        QTest::newRow("while fetching") << true;
        QTest::newRow("while reading the items") << false;
    }
    void refreshDuringParse()
    {
        QFETCH(bool, whileFetching);
        ReaderFixture f;
        QList<RssItem> many;
        for (int i = 0; i < FeedParser::ItemsPerTurn * 3; ++i)
            many.append({u"old %1"_s.arg(i), Old, u"https://x.example/old-%1"_s.arg(i)});
        if (!whileFetching) {
            // Refreshed as the first turn of items arrives; the rest would come later.
            bool refreshed = false;
            auto once = connect(f.screen->feedParser(), &FeedParser::parsedItem, f.screen, [&] {
                if (!refreshed && f.screen->parsedItems().size() == 1) {
                    refreshed = true;
                    QVERIFY(f.screen->feedParser()->isParsing());
                    f.screen->refresh();
                }
            });
            QVERIFY(f.t.http.respondRaw(0, rssOf(many)));
            QTRY_VERIFY(refreshed);
            disconnect(once);
        } else {
            f.screen->refresh();
        }
        QCOMPARE(f.screen->title(), u"Refreshing..."_s);
        QCOMPARE(f.screen->tableOpacity(), 0.3);
        QVERIFY(!f.screen->tableEnabled());
        QVERIFY(f.screen->parsedItems().isEmpty());
        QCOMPARE(f.t.http.count(), 2); // read again from the start
        if (whileFetching)
            f.t.http.respondRaw(0, rssOf(many)); // the old answer arrives late: ignored
        QTest::qWait(10);
        QVERIFY(f.screen->parsedItems().isEmpty());
        QVERIFY(f.answer(rssOf({{u"fresh"_s, New, u"https://x.example/fresh"_s},
                                {u"second"_s, Middle, u"https://x.example/second"_s}})));
        QCOMPARE(f.linksShown(), (QStringList{u"https://x.example/fresh"_s, u"https://x.example/second"_s}));
        QCOMPARE(f.screen->tableOpacity(), 1.0);
        QVERIFY(f.screen->tableEnabled());
    }

    void tapOpensTheItemInTheBrowser()
    {
        ReaderFixture f;
        QVERIFY(f.answer(rssOf({{u"a"_s, New, u"https://x.example/first"_s},
                                {u"b"_s, Middle, u"https://x.example/second"_s},
                                {u"c"_s, Old, u"https://x.example/third"_s}})));
        f.screen->tapRow(2);
        auto *page = qobject_cast<BrowserScreen *>(f.t.navigator.top());
        QVERIFY(page);
        QCOMPARE(page->link(), u"https://x.example/third"_s);
        QCOMPARE(page->pageUrl(), QUrl(u"https://x.example/third"_s));
    }

    void tapOnAnUnopenableLinkSaysSo_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("none") << QString();
        QTest::newRow("script") << u"javascript:alert(1)"_s;
        QTest::newRow("mail") << u"mailto:crew@x.example"_s;
    }
    void tapOnAnUnopenableLinkSaysSo()
    {
        QFETCH(QString, link);
        ReaderFixture f;
        QVERIFY(f.answer(rssOf({{u"a"_s, New, link}})));
        f.screen->tapRow(0);
        QCOMPARE(f.t.navigator.top(), f.screen); // no empty browser
        QVERIFY(f.t.alerts.isShowing());
        QCOMPARE(f.t.alerts.title(), u"Cannot Open This Item"_s);
        QCOMPARE(f.t.alerts.message(), u"This item has no web address that can be opened."_s);
    }

    void closingWhileLoadingDismissesTheOverlay()
    {
        ReaderFixture f;
        QVERIFY(f.t.overlay.isVisible());
        // The second tab needs a root screen before it can be switched to.
        f.t.navigator.setRoot(1, new Screen(f.t.services, u"Root"_s, u"Ironvale/Core"_s));
        f.t.navigator.setCurrentTab(1); // hidden behind another tab
        QVERIFY(!f.t.overlay.isVisible());
        // Back to the reader's own tab, so that the pop closes the reader and not the other tab's
        // screen.
        f.t.navigator.setCurrentTab(0);
        f.t.navigator.pop(); // closed before its answer
        // One turn of the event loop, so that deferred work of the closing is done before the
        // answer comes.
        QTest::qWait(0);
        // The request is still pending after the screen has closed. Its answer must neither reach
        // the closed screen nor bring the overlay back.
        QVERIFY(f.t.http.respondRaw(0, rssOf({})));
        QVERIFY(!f.t.overlay.isVisible());
    }
};

QTEST_MAIN(TestFeedReader)
#include "tst_feedreader.moc"
