// The demo backend's feeds through the real HTTP client: the humour feed with
// its pictures, the unsorted one without a title, a truncated feed, and the
// size limit of a raw fetch.
#include "DemoServer.h"
#include "FeedRows.h"
#include "FeedsFixture.h"
#include "services/NetworkAccess.h"
#include "services/QtHttpClient.h"

#include <QTest>

using namespace Qt::StringLiterals;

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
        // The server outlives a row, so a fault set by an earlier one has to be cleared first.
        m_server.clearFaults();
        if (!fault.isEmpty())
            QVERIFY(m_server.addFault(fault));

        TestServices t;
        t.config.pointAt(m_server.baseUrl());
        QtHttpClient http(NetworkAccess::manager(), t.config.secrets());
        // The fixture's own services hold the fake client. This set shares everything else with
        // them but carries the real client, and the reader has to be built with it to reach the
        // server.
        Services services(t.config, t.localizer, http, t.defaults, t.cache, t.overlay, t.alerts,
                          t.navigator, t.menus, t.device, t.system, t.factory, t.store);
        registerShellScreens(t.factory);
        registerFeedsScreens(t.factory);
        auto *reader = new GrinboxRSS(services);
        reader->setProperty("uurl", QString(m_server.baseUrl().toString() + path));
        t.navigator.push(reader, false);
        // The overlay goes away on success and on failure alike, so it marks the end of loading
        // without saying how it ended.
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
        // A dated item needs a dated neighbour before it that is not older. Equal dates pass, and
        // an undated item can only be followed by undated ones.
        for (int i = 1; i < items.size(); ++i) {
            if (items.at(i).date.isValid())
                QVERIFY(items.at(i - 1).date.isValid() && items.at(i - 1).date >= items.at(i).date);
        }
        QVERIFY(reader->title() != u"Loading..."_s);
        int pictures = 0, withAddress = 0;
        for (int i = 0; i < items.size(); ++i) {
            const FeedSection &s = reader->sections()->at(i);
            // A bool adds 0 or 1, so both sums are counts of sections.
            pictures += s.picture;
            withAddress += s.picture && !s.cell.icon2.url.isEmpty();
            // Only the mixed feed may show a < in a header, as decoded text.
            QVERIFY(!s.header.text.contains(u'<') || path.contains(u"mixed"));
        }
        // The path of the mixed feed contains this word too, so that feed goes through both blocks
        // and the Atom feed through neither.
        if (path.contains(u"humour")) {
            QVERIFY(pictures > 0);
            QVERIFY(withAddress > 0);
        }
        if (path.contains(u"mixed")) {
            QCOMPARE(reader->title(), m_server.baseUrl().host());
            QVERIFY(withAddress < pictures);                       // one without an address
            QVERIFY(!items.last().date.isValid());                 // undated last
            // The newest item's picture: a stated height of 200 plus the 20 that picture rows add.
            QCOMPARE(FeedRows::pictureRowHeight(items.at(0).summary.value_or(QString())), 220);
        }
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
