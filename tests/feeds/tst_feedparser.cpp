// The feed parser on small RSS and Atom documents, and the HTML-to-text
// conversion its items go through.
#include "FeedParser.h"
#include "FeedRows.h"
#include "FeedsFixture.h"
#include "HtmlText.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QTest>

using namespace Qt::StringLiterals;

// Needed for a test column of this type. No value means that no answer is given, while a value
// holding an empty array is an answer without content.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {
// Runs one parse of `body` through the fake client; the items, the feed's
// title and the error (empty when it finished).
struct Run
{
    QList<FeedItem> items;
    QString feedTitle;
    QString error;
    // Kept apart from the error, so a parse that never ends is told from both outcomes: it leaves
    // this false and the error empty.
    bool finished = false;
    int requests = 0;
    // Stays -1 when no request was made, so it can't be mistaken for a real limit.
    qint64 maxBytes = -1;
};

Run parse(const QString &address, const std::optional<QByteArray> &body)
{
    TestServices t;
    FeedParser parser(t.http, QUrl(address));
    Run run;
    // The handlers are connected before the parse starts, so a signal sent from inside the call,
    // such as the refusal of an address, is caught too.
    QObject::connect(&parser, &FeedParser::parsedItem, [&](const FeedItem &i) { run.items.append(i); });
    QObject::connect(&parser, &FeedParser::parsedFeedInfo, [&](const FeedInfo &i) { run.feedTitle = i.title; });
    QObject::connect(&parser, &FeedParser::parsingFinished, [&] { run.finished = true; });
    QObject::connect(&parser, &FeedParser::parsingFailed, [&](const QString &e) { run.error = e; });
    parser.parse();
    // Counted right after the call, with no turn of the event loop between: the parser has to send
    // its request at once. A refused address leaves the count at 0, and then there is nothing to
    // answer.
    run.requests = t.http.count();
    if (run.requests > 0) {
        run.maxBytes = t.http.at(0).maxBytes;
        if (body)
            t.http.respondRaw(0, *body);
    }
    // The items are read over several turns of the event loop, so the loop has to run until the
    // parser is done. After 2000 waits it gives up and returns what has arrived by then.
    for (int i = 0; i < 2000 && parser.isParsing(); ++i)
        QTest::qWait(1);
    return run;
}
} // namespace

class TestFeedParser : public QObject
{
    Q_OBJECT
private slots:
    void htmlToText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags and blanks") << u"<p>Hello  <b>big</b>\n\tworld</p>"_s << u"Hello big world"_s;
        // A tag counts as a blank between words, and a run of blanks shrinks to one: </p><p> gives
        // a single space, and so does <br/>.
        QTest::newRow("paragraphs part words") << u"<p>one</p><p>two</p>two<br/>three"_s << u"one two two three"_s;
        // Unlike a tag, a comment leaves no blank behind, so the letters around it join.
        QTest::newRow("comment") << u"a<!-- <b>hidden</b> -->b"_s << u"ab"_s;
        // The content of a script or style element goes with its tags, whatever the case of the
        // tag name. The < and the quoted <p> inside the script must not be taken for markup.
        QTest::newRow("script and style") << u"a<script type=\"x\">if (1 < 2) alert('<p>')</script><STYLE>p{}</STYLE>b"_s << u"a b"_s;
        QTest::newRow("entities") << u"Tom &amp; Jerry &#8212; &#x41;&quot;&nbsp;&laquo;x&raquo;"_s << u"Tom & Jerry — A\" «x»"_s;
        // Tags have to be removed before entities are decoded. In the other order the decoded <b>
        // would be taken for a tag and lost.
        QTest::newRow("decoded markup stays text") << u"&lt;b&gt;bold&lt;/b&gt;"_s << u"<b>bold</b>"_s;
        // Entities are decoded in one pass: &amp;lt; becomes &lt; and is not decoded again to <.
        QTest::newRow("double escaped") << u"&amp;lt;b&amp;gt;"_s << u"&lt;b&gt;"_s;
        // What is no known entity or tag is kept as written, here a < followed by a blank and an &
        // on its own.
        QTest::newRow("unknown entity, lone signs") << u"a &bogus; 1 < 2 & 3"_s << u"a &bogus; 1 < 2 & 3"_s;
        // Zero, a surrogate and a number above 0x10FFFF are no characters. The last one also
        // doesn't fit 32 bits, so the conversion has to notice overflow instead of wrapping round
        // to some valid code.
        QTest::newRow("bad code points") << u"&#0;&#xD800;&#99999999999;"_s << u"&#0;&#xD800;&#99999999999;"_s;
        // A tag that never closes swallows the rest of the text, and the blank before it is
        // trimmed.
        QTest::newRow("unclosed tag") << u"text <img src=\"x"_s << u"text"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void htmlToText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(HtmlText::toPlainText(html), text);
    }

    void rssFixture()
    {
        const Run run = parse(u"https://feeds.example/rss.xml"_s, feedFixture(u"rss.xml"_s));
        QVERIFY2(run.finished, qPrintable(run.error));
        // The parser passes its own limit along with the request, so the client can refuse a body
        // that is too large.
        QCOMPARE(run.maxBytes, FeedParser::MaxFeedBytes);
        // The channel's own title, not the image's; entities decoded once.
        QCOMPARE(run.feedTitle, u"Ironvale & Friends"_s);
        QCOMPARE(run.items.size(), 5);
        // In the order of the document.
        const FeedItem &old = run.items.at(0);
        QCOMPARE(old.link, u"https://ironvale.example/old"_s);
        // QDateTime compares moments, so a date read with another offset would match too if it
        // names the same instant.
        QCOMPARE(old.date, QDateTime(QDate(2025, 12, 15), QTime(9, 0), QTimeZone::utc()));
        QCOMPARE(FeedRows::summaryText(old), u"Old news"_s); // comment and script gone
        // An item without a usable date is still delivered. The parser neither drops it nor makes
        // up a date.
        QVERIFY(!run.items.at(1).date.isValid());
        const FeedItem &fresh = run.items.at(2);
        QCOMPARE(fresh.link, u"https://ironvale.example/new"_s); // from the guid
        QCOMPARE(fresh.date, QDateTime(QDate(2025, 12, 18), QTime(9, 0), QTimeZone::utc()));
        // The <b> was escaped in the feed's text, so it is shown as characters and not removed as
        // a tag.
        QCOMPARE(FeedRows::titleText(fresh), u"New <b> text"_s);
        QCOMPARE(FeedRows::summaryText(fresh), u"Tom & Jerry <b>bold</b>"_s);
        const FeedItem &middle = run.items.at(3);
        // The parser reports missing texts as missing. The placeholders come from FeedRows, so
        // code that reads an item directly must expect empty optionals.
        QVERIFY(!middle.title && !middle.summary);
        QCOMPARE(FeedRows::titleText(middle), u"[No Title]"_s);
        QCOMPARE(FeedRows::summaryText(middle), u"[No Summary]"_s);
        QCOMPARE(middle.date, QDateTime(QDate(2025, 12, 16), QTime(11, 30), QTimeZone::utc()));
    }

    void atomFixture()
    {
        const Run run = parse(u"https://feeds.example/atom.xml"_s, feedFixture(u"atom.xml"_s));
        QVERIFY2(run.finished, qPrintable(run.error));
        // The feed's title arrives with its markup still in it, while the item texts below are
        // compared after FeedRows has made them plain.
        QCOMPARE(run.feedTitle, u"Atom <i>news</i>"_s);
        QCOMPARE(run.items.size(), 2);
        QCOMPARE(run.items.at(0).link, u"https://ironvale.example/entry-1"_s); // not the enclosure
        QCOMPARE(FeedRows::titleText(run.items.at(0)), u"First & only"_s);
        QCOMPARE(FeedRows::summaryText(run.items.at(0)), u"Body text"_s); // from the content
        QCOMPARE(run.items.at(0).date, QDateTime(QDate(2025, 12, 18), QTime(9, 0), QTimeZone::utc()));
        QCOMPARE(run.items.at(1).date, QDateTime(QDate(2025, 12, 17), QTime(9, 0), QTimeZone::utc()));
        QCOMPARE(FeedRows::summaryText(run.items.at(1)), u"Plain summary"_s);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QByteArray>>("body");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("items");
        // In the first three rows the address is refused before the client is asked, which the
        // request count of 0 proves. They have no body because there is no request to answer.
        QTest::newRow("file address, nothing read") << u"file:///etc/passwd"_s << std::optional<QByteArray>() << 0 << 0;
        QTest::newRow("relative address") << u"feeds/humour.rss"_s << std::optional<QByteArray>() << 0 << 0;
        QTest::newRow("javascript address") << u"javascript:alert(1)"_s << std::optional<QByteArray>() << 0 << 0;
        // From here on the request is made and it is the answer that fails. Well-formed XML with a
        // foreign root element, as in the next row, is a failure too and not an empty feed.
        QTest::newRow("not xml") << u"https://f.example/a"_s << std::optional<QByteArray>("<html><body>no"_ba) << 1 << 0;
        QTest::newRow("other xml") << u"https://f.example/a"_s << std::optional<QByteArray>("<svg/>"_ba) << 1 << 0;
        QTest::newRow("empty body") << u"https://f.example/a"_s << std::optional<QByteArray>(QByteArray()) << 1 << 0;
        // The first 700 bytes of the fixture hold one whole item, so that item is delivered before
        // the error. Changing the start of rss.xml can change this count.
        QTest::newRow("cut off") << u"https://f.example/a"_s
                                 << std::optional<QByteArray>(feedFixture(u"rss.xml"_s).left(700)) << 1 << 1;
        QTest::newRow("broken after three") << u"https://f.example/a"_s
                                            << std::optional<QByteArray>(feedFixture(u"broken-after-three.xml"_s)) << 1 << 3;
        QTest::newRow("larger than 10 MB") << u"https://f.example/a"_s
                                           << std::optional<QByteArray>(QByteArray(FeedParser::MaxFeedBytes + 1, ' ')) << 1 << 0;
    }
    void failures()
    {
        QFETCH(QString, address);
        QFETCH(std::optional<QByteArray>, body);
        QFETCH(int, requests);
        QFETCH(int, items);
        const Run run = parse(address, body);
        // A failed parse reports its error and must not also report that it finished.
        QVERIFY(!run.finished);
        QVERIFY(!run.error.isEmpty());
        QCOMPARE(run.requests, requests);
        // Items read before the error have already been delivered and are not taken back.
        QCOMPARE(run.items.size(), items);
    }

    void entityExpansionStaysLimited()
    {
        // A "billion laughs" document: refused, not expanded.
        QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\">";
        // Each entity is ten references to the one before it. The first is 10 characters long, b
        // is 100, and k, ten steps on, would be 10 to the power of 11 characters if it were
        // expanded.
        for (char c = 'b'; c <= 'k'; ++c) {
            QByteArray value;
            // The name used is the letter before c: for b the value is &a; ten times over.
            for (int i = 0; i < 10; ++i)
                value += '&' + QByteArray(1, char(c - 1)) + ';';
            xml += "<!ENTITY " + QByteArray(1, c) + " \"" + value + "\">";
        }
        xml += "]><rss><channel><item><title>&k;</title></item></channel></rss>";
        const Run run = parse(u"https://f.example/a"_s, xml);
        QVERIFY(!run.finished);
        // The reference stands in the title of the only item, so the parse has to end before that
        // item is delivered.
        QVERIFY(run.items.isEmpty());
    }

    void stopEndsTheRun()
    {
        TestServices t;
        FeedParser parser(t.http, QUrl(u"https://f.example/a"_s));
        // All three signals are watched, because a stopped parse must end in silence: no items, no
        // finish and no failure.
        QSignalSpy items(&parser, &FeedParser::parsedItem);
        QSignalSpy ends(&parser, &FeedParser::parsingFinished);
        QSignalSpy failures(&parser, &FeedParser::parsingFailed);
        parser.parse();
        // Stopped after the request has gone out and before its answer, so there is a late answer
        // for the parser to ignore.
        parser.stopParsing();
        QVERIFY(parser.isStopped());
        // The late answer reaches no one.
        t.http.respondRaw(0, feedFixture(u"rss.xml"_s));
        // Gives work queued by the answer time to run. Without the wait, a signal sent in a later
        // turn would go unnoticed.
        QTest::qWait(20);
        QCOMPARE(items.size() + ends.size() + failures.size(), 0);
    }
};

QTEST_MAIN(TestFeedParser)
#include "tst_feedparser.moc"
