// The demo backend's feeds through the real HTTP client: the humour feed with
// its pictures, the unsorted one without a title, a truncated feed, and the
// size limit of a raw fetch.
#include "DemoServer.h"
#include "FeedRows.h"
#include "FeedsFixture.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"
#include "vocabulary/Helper.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A reader (`screen`: HumourFeedScreen or SourceFeedScreen) on the demo server's feed at `path`,
// through the real client.
struct DemoReader
{
    DemoReader(DemoServer &server, const QString &path, const QString &screen)
    {
        t.config.pointAt(server.baseUrl());
        registerShellScreens(t.factory);
        registerFeedsScreens(t.factory);
        reader = qobject_cast<FeedScreen *>(t.factory.create(screen, services));
        reader->setProperty("feedAddress", QString(server.baseUrl().toString() + path));
        t.navigator.push(reader, false);
    }
    TestServices t;
    QtHttpClient http{NetworkAccess::manager(), t.config.secrets()};
    Services services{t.config, t.localizer, http, t.defaults, t.cache, t.overlay, t.alerts,
                      t.navigator, t.menus, t.device, t.system, t.factory, t.store};
    FeedScreen *reader = nullptr;
};
} // namespace

class TestFeedsDemo : public QObject
{
    Q_OBJECT
private slots:
    // One server serves all the tests. If it doesn't start, Qt Test runs none of them.
    void initTestCase() { QVERIFY(m_server.start()); }

    void feeds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fault");
        QTest::newRow("humour") << u"/feeds/humour.rss"_s << QString();
        QTest::newRow("unsorted, untitled") << u"/feeds/humour-mixed.rss"_s << QString();
        QTest::newRow("atom") << u"/feeds/updates-ru.atom"_s << QString();
        QTest::newRow("truncated") << u"/feeds/humour.rss"_s << u"route=/feeds/humour.rss;kind=truncate;count=1"_s;
    }
    void feeds()
    {
        QFETCH(QString, path);
        QFETCH(QString, fault);
        m_server.clearFaults();
        if (!fault.isEmpty())
            QVERIFY(m_server.addFault(fault));

        DemoReader demo(m_server, path, u"HumourFeedScreen"_s);
        TestServices &t = demo.t;
        FeedScreen *reader = demo.reader;
        QTRY_VERIFY_WITH_TIMEOUT(!t.overlay.isVisible(), 20000);

        const QList<FeedItem> &items = reader->itemsToDisplay();
        if (!fault.isEmpty()) {
            // Cut off: never a complete list; the alert when some items came first.
            QVERIFY(reader->title() == u"Failed"_s || t.alerts.isShowing());
            QVERIFY(items.size() < 15);
            return;
        }
        QVERIFY(!t.alerts.isShowing());
        QVERIFY(items.size() >= 2);
        for (int i = 1; i < items.size(); ++i) {
            if (items.at(i).date.isValid())
                QVERIFY(items.at(i - 1).date.isValid() && items.at(i - 1).date >= items.at(i).date);
        }
        QVERIFY(reader->title() != u"Loading..."_s);
        int pictures = 0, withAddress = 0;
        for (int i = 0; i < items.size(); ++i) {
            const FeedSection &s = reader->sections()->at(i);
            pictures += s.picture;
            withAddress += s.picture && !s.cell.icon2.url.isEmpty();
            QVERIFY(!s.header.text.contains(u'<') || path.contains(u"mixed"));
        }
        if (path.contains(u"humour")) {
            QVERIFY(pictures > 0);
            QVERIFY(withAddress > 0);
        }
        if (path.contains(u"mixed")) {
            QCOMPARE(reader->title(), m_server.baseUrl().host());
            QVERIFY(withAddress < pictures);                       // one without an address
            QVERIFY(!items.last().date.isValid());                 // undated last
            QCOMPARE(FeedRows::pictureRowHeight(items.at(0).summary.value_or(QString())), 220);
        }
    }

    // The feeds written as real sites publish them, read through the real
    // client: every item with its title, web link and date, the pictures the
    // feed carries, the texts in their own characters.
    void publishedFeeds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("feedTitle");
        QTest::addColumn<QString>("titleText"); // in every title, or in the first one
        QTest::addColumn<int>("thumbnails");
        QTest::addColumn<QString>("oldestTitle"); // the last item's whole title, when checked
        QTest::newRow("RSS 1.0") << u"/feeds/radio.rss"_s << u"Ironvale Radio"_s << u"Hull-down"_s << 0 << QString();
        QTest::newRow("zoned dates, namespaced") << u"/feeds/podcast.rss"_s << u"Tank Talk"_s << u"Episode 12: "_s << 6 << QString();
        QTest::newRow("Windows-1252") << u"/feeds/fans-latin1.rss"_s << u"Café des Chars"_s
                                      << u"Résumé de la saison – “les lourds”"_s << 0 << u"Ça roule … ou pas"_s;
        QTest::newRow("relative links") << u"/feeds/releases.atom"_s << u"Companion releases"_s << u"v3.9.0"_s << 0 << QString();
        QTest::newRow("media pictures") << u"/feeds/gallery.rss"_s << u"Screenshot Gallery"_s << u"Screenshot"_s << 6 << QString();
    }
    void publishedFeeds()
    {
        QFETCH(QString, path);
        QFETCH(QString, feedTitle);
        QFETCH(QString, titleText);
        QFETCH(int, thumbnails);
        QFETCH(QString, oldestTitle);
        m_server.clearFaults();
        DemoReader demo(m_server, path, u"SourceFeedScreen"_s);
        TestServices &t = demo.t;
        FeedScreen *reader = demo.reader;
        QTRY_VERIFY_WITH_TIMEOUT(!t.overlay.isVisible(), 20000);
        QVERIFY(!t.alerts.isShowing());
        QCOMPARE(reader->title(), feedTitle);
        const QList<FeedItem> &items = reader->itemsToDisplay();
        QVERIFY(items.size() >= 4);
        QVERIFY2(FeedRows::titleText(items.at(0)).contains(titleText), qPrintable(FeedRows::titleText(items.at(0))));
        int pictures = 0;
        for (const FeedItem &item : items) {
            QVERIFY2(item.date.isValid(), qPrintable(FeedRows::titleText(item)));
            QVERIFY2(Helper::isWebAddress(QUrl(item.link)), qPrintable(item.link));
            QVERIFY(QUrl(item.link).host() == m_server.baseUrl().host());
            QVERIFY(FeedRows::summaryText(item) != u"[No Summary]"_s);
            QVERIFY(!FeedRows::titleText(item).contains(u'\uFFFD'));
            pictures += !item.thumbnail.isEmpty();
        }
        QCOMPARE(pictures, thumbnails);
        if (!oldestTitle.isEmpty())
            QCOMPARE(FeedRows::titleText(items.last()), oldestTitle);
    }

    void rawFetchStopsPastItsLimit()
    {
        QtHttpClient http(NetworkAccess::manager());
        const QUrl url(m_server.baseUrl().toString() + u"/feeds/humour.rss"_s);
        std::optional<HttpError> error;
        std::optional<RawResponse> response;
        QObject context;
        // The feed is longer than 1000 bytes, so the fetch has to end in an error and not in a
        // shortened body.
        http.fetch(url, 1000, &context, [&](const RawResponse &r) { response = r; },
                   [&](const HttpError &e) { error = e; });
        QTRY_VERIFY_WITH_TIMEOUT(error || response, 10000);
        QVERIFY(error);
        QCOMPARE(error->kind, HttpError::Kind::TooLarge);

        // Without the reset the next wait would end at once on the old error.
        error.reset();
        // The same address with the parser's own limit succeeds, which shows that the limit caused
        // the first failure and not the server.
        http.fetch(url, FeedParser::MaxFeedBytes, &context, [&](const RawResponse &r) { response = r; },
                   [&](const HttpError &e) { error = e; });
        QTRY_VERIFY_WITH_TIMEOUT(error || response, 10000);
        QVERIFY(response);
        QVERIFY(response->contentType.startsWith("application/rss+xml"));
        QVERIFY(response->body.startsWith("<?xml"));
    }

private:
    DemoServer m_server{DemoOptions{}};
};

QTEST_MAIN(TestFeedsDemo)
#include "tst_feeds_demo.moc"
