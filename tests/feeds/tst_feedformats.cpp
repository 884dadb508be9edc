// The feed reader on the forms real feeds take: namespaces, dates, encodings,
// entities, relative links, pictures, and hostile documents that must end
// like damaged ones, with the items read so far.
#include "FeedDates.h"
#include "FeedDocument.h"
#include "FeedParser.h"
#include "FeedRows.h"
#include "FeedsFixture.h"
#include "HtmlText.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
const QUrl Address(u"https://feeds.example/dir/feed.xml"_s);

FeedDocument::Result readFeed(const QByteArray &bytes)
{
    return FeedDocument::read(bytes, Address, FeedParser::textLimit(bytes.size()));
}

QStringList titles(const FeedDocument::Result &r)
{
    QStringList out;
    for (const FeedItem &i : r.items)
        out.append(FeedRows::titleText(i));
    return out;
}

QByteArray rssWith(const QByteArray &items, const QByteArray &declaration = "<?xml version=\"1.0\"?>")
{
    return declaration + "<rss version=\"2.0\"><channel><title>T</title>" + items + "</channel></rss>";
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}
} // namespace

class TestFeedFormats : public QObject
{
    Q_OBJECT
private slots:
    // Each fixture: the titles, links and summaries a reader must see.
    void documents_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("feedTitle");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("summaries");
        QTest::addColumn<QList<QDateTime>>("dates");

        QTest::newRow("RSS 1.0 (RDF)") << feedFixture(u"rss1.rdf"_s) << u"Radio Ironvale"_s
            << QStringList{u"Show one"_s, u"Show two"_s}
            << QStringList{u"https://radio.example/show/1"_s, u"https://radio.example/show/2"_s} // the second from rdf:about
            << QStringList{u"First show"_s, u"Second show"_s}
            << QList<QDateTime>{utc(2025, 12, 18, 8, 0), utc(2025, 12, 19, 10, 30)};
        QTest::newRow("RSS 2.0 in a default namespace, blank line first") << feedFixture(u"rss2-namespaced.xml"_s)
            << u"Tank Talk"_s << QStringList{u"Episode 12"_s} << QStringList{u"https://pod.example/12"_s}
            << QStringList{u"Armour & angles"_s} << QList<QDateTime>{utc(2025, 12, 18, 17, 0)};
        QTest::newRow("relative links, xml:base, published before updated") << feedFixture(u"relative-links.xml"_s)
            << u"Releases"_s << QStringList{u"v3.9.0"_s, u"v3.8.1"_s, u"notes"_s}
            << QStringList{u"https://code.example/ironvale/releases/tag/v3.9.0"_s,
                           u"https://code.example/other/tag/v3.8.1"_s, u"https://docs.example/notes.html"_s}
            << QStringList{u"[No Summary]"_s, u"[No Summary]"_s, u"[No Summary]"_s}
            << QList<QDateTime>{utc(2025, 12, 18, 9, 0), utc(2025, 12, 10, 9, 0), QDateTime()};
        QTest::newRow("link relative to the feed's address")
            << rssWith("<item><title>a</title><link>/releases/tag/v3.9.0</link></item>"
                       "<item><title>b</title><link>page.html</link></item>")
            << u"T"_s << QStringList{u"a"_s, u"b"_s}
            << QStringList{u"https://feeds.example/releases/tag/v3.9.0"_s, u"https://feeds.example/dir/page.html"_s}
            << QStringList{u"[No Summary]"_s, u"[No Summary]"_s} << QList<QDateTime>{QDateTime(), QDateTime()};
        QTest::newRow("content:encoded only when there is no description")
            << rssWith("<item xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"><title>a</title>"
                       "<content:encoded>&lt;p&gt;full&lt;/p&gt;</content:encoded></item>"
                       "<item xmlns:x=\"urn:other\"><title>b</title><description>short</description>"
                       "<x:encoded>other</x:encoded><x:date>2020-01-01</x:date></item>")
            << u"T"_s << QStringList{u"a"_s, u"b"_s} << QStringList{QString(), QString()}
            << QStringList{u"full"_s, u"short"_s} << QList<QDateTime>{QDateTime(), QDateTime()};
        QTest::newRow("BOM and blanks before the declaration")
            << "\xEF\xBB\xBF\r\n  " + rssWith("<item><title>a</title></item>") << u"T"_s << QStringList{u"a"_s}
            << QStringList{QString()} << QStringList{u"[No Summary]"_s} << QList<QDateTime>{QDateTime()};
        QTest::newRow("undeclared 8-bit bytes are Windows-1252")
            << rssWith("<item><title>Caf\xE9 \x93quoted\x94 \x80</title></item>", "") << u"T"_s
            << QStringList{u"Café “quoted” €"_s} << QStringList{QString()} << QStringList{u"[No Summary]"_s}
            << QList<QDateTime>{QDateTime()};
        QTest::newRow("declared ISO-8859-1 read as browsers do")
            << rssWith("<item><title>Caf\xE9 \x96 ok</title></item>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
            << u"T"_s << QStringList{u"Café – ok"_s} << QStringList{QString()} << QStringList{u"[No Summary]"_s}
            << QList<QDateTime>{QDateTime()};
        QTest::newRow("declared windows-1251")
            << rssWith("<item><title>\xD2\xE0\xED\xEA</title></item>", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>")
            << u"T"_s << QStringList{u"Танк"_s} << QStringList{QString()} << QStringList{u"[No Summary]"_s}
            << QList<QDateTime>{QDateTime()};
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xFF\xFE") + [] {
                   const QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><rss><channel><title>T</title>"
                                       u"<item><title>Ж</title></item></channel></rss>"_s;
                   return QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
               }()
            << u"T"_s << QStringList{u"Ж"_s} << QStringList{QString()} << QStringList{u"[No Summary]"_s}
            << QList<QDateTime>{QDateTime()};
        QTest::newRow("UTF-16 declared on 8-bit bytes")
            << rssWith("<item><title>Caf\xC3\xA9</title></item>", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>")
            << u"T"_s << QStringList{u"Café"_s} << QStringList{QString()} << QStringList{u"[No Summary]"_s}
            << QList<QDateTime>{QDateTime()};
        QTest::newRow("one bad byte in UTF-8: U+FFFD, the rest read")
            << rssWith("<item><title>one</title></item><item><title>b\xFFsad</title></item><item><title>three</title></item>",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
            << u"T"_s << QStringList{u"one"_s, u"b\uFFFDsad"_s, u"three"_s} << QStringList{QString(), QString(), QString()}
            << QStringList{u"[No Summary]"_s, u"[No Summary]"_s, u"[No Summary]"_s}
            << QList<QDateTime>{QDateTime(), QDateTime(), QDateTime()};
        QTest::newRow("control characters XML forbids")
            << rssWith("<item><title>one\x0Ctwo\x1B</title></item><item><title>three</title></item>") << u"T"_s
            << QStringList{u"one two"_s, u"three"_s} << QStringList{QString(), QString()}
            << QStringList{u"[No Summary]"_s, u"[No Summary]"_s} << QList<QDateTime>{QDateTime(), QDateTime()};
        QTest::newRow("HTML entities XML does not declare")
            << rssWith("<item><title>a&nbsp;b &ograve; &ntilde;</title><description>&amp;hellip; &amp;NotEqualTilde; &amp;#146;</description></item>")
            << u"T"_s << QStringList{u"a b ò ñ"_s} << QStringList{QString()} << QStringList{u"… ≂̸ ’"_s}
            << QList<QDateTime>{QDateTime()};
        QTest::newRow("entities of the document's own type")
            << "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY team \"Iron &amp; Vale\"><!ENTITY t2 '&team; &#x41;'>]>"
               + rssWith("<item><title>&t2;</title></item>", "") << u"T"_s << QStringList{u"Iron & Vale A"_s}
            << QStringList{QString()} << QStringList{u"[No Summary]"_s} << QList<QDateTime>{QDateTime()};
        QTest::newRow("atom xhtml content parts its words")
            << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title type=\"html\">A &amp;amp; B</title>"
                          "<entry><title>x</title><content type=\"xhtml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">"
                          "<p>one</p><p>two &lt;3</p></div></content></entry></feed>")
            << u"A &amp; B"_s << QStringList{u"x"_s} << QStringList{QString()} << QStringList{u"one two <3"_s}
            << QList<QDateTime>{QDateTime()};
    }
    void documents()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, feedTitle);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, links);
        QFETCH(QStringList, summaries);
        QFETCH(QList<QDateTime>, dates);
        const FeedDocument::Result r = readFeed(bytes);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.info.title, feedTitle);
        QCOMPARE(::titles(r), titles);
        QStringList gotLinks, gotSummaries;
        QList<QDateTime> gotDates;
        for (const FeedItem &i : r.items) {
            gotLinks.append(i.link);
            gotSummaries.append(FeedRows::summaryText(i));
            gotDates.append(i.date);
        }
        QCOMPARE(gotLinks, links);
        QCOMPARE(gotSummaries, summaries);
        QCOMPARE(gotDates, dates);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("date");
        const QDateTime nine = utc(2025, 12, 18, 9, 0);
        QTest::newRow("numeric offset") << u"Thu, 18 Dec 2025 09:00:00 +0000"_s << nine;
        QTest::newRow("offset with colon") << u"Thu, 18 Dec 2025 10:00:00 +01:00"_s << nine;
        QTest::newRow("negative offset") << u"Thu, 18 Dec 2025 04:00:00 -0500"_s << nine;
        for (const auto &[zone, hours] : std::initializer_list<std::pair<const char *, int>>{
                 {"UT", 0}, {"GMT", 0}, {"Z", 0}, {"EST", -5}, {"EDT", -4}, {"CST", -6}, {"CDT", -5},
                 {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}, {"A", -1}, {"M", -12}, {"N", 1}, {"Y", 12}}) {
            const QDateTime local = nine.addSecs(hours * 3600);
            QTest::addRow("zone %s", zone) << u"%1 Dec 2025 %2:00:00 %3"_s.arg(local.date().day())
                                                  .arg(local.time().hour(), 2, 10, QLatin1Char('0'))
                                                  .arg(QLatin1StringView(zone))
                                           << nine;
        }
        QTest::newRow("lower-case zone") << u"Thu, 18 Dec 2025 01:00:00 pst"_s << nine;
        QTest::newRow("two-digit year 25") << u"Thu, 18 Dec 25 09:00:00 GMT"_s << nine;
        QTest::newRow("two-digit year 99") << u"Sat, 18 Dec 99 09:00:00 GMT"_s << utc(1999, 12, 18, 9, 0);
        QTest::newRow("two-digit year 49") << u"18 Dec 49 09:00 GMT"_s << utc(2049, 12, 18, 9, 0);
        QTest::newRow("full names, any case") << u"THURSDAY, 18 december 2025 09:00:00 GMT"_s << nine;
        QTest::newRow("Sept") << u"Thu, 18 Sept 2025 09:00:00 GMT"_s << utc(2025, 9, 18, 9, 0);
        QTest::newRow("wrong weekday") << u"Mon, 18 Dec 2025 09:00:00 GMT"_s << nine;
        QTest::newRow("no weekday, no seconds") << u"18 Dec 2025 09:00 +0000"_s << nine;
        QTest::newRow("no blank after the comma") << u"Thu,18 Dec 2025 09:00:00 GMT"_s << nine;
        QTest::newRow("single-digit day") << u"Mon, 1 Dec 2025 09:00:00 GMT"_s << utc(2025, 12, 1, 9, 0);
        QTest::newRow("trailing comment") << u"Thu, 18 Dec 2025 09:00:00 +0000 (UTC)"_s << nine;
        QTest::newRow("no zone") << u"Thu, 18 Dec 2025 09:00:00"_s << nine;
        QTest::newRow("ISO with zone") << u"2025-12-18T10:00:00+01:00"_s << nine;
        QTest::newRow("ISO Z") << u"2025-12-18T09:00:00Z"_s << nine;
        QTest::newRow("ISO fraction") << u"2025-12-18T09:00:00.250Z"_s << nine.addMSecs(250);
        QTest::newRow("ISO long fraction, offset without colon") << u"2025-12-18T10:00:00.123456+0100"_s << nine.addMSecs(123);
        QTest::newRow("ISO no zone") << u"2025-12-18T09:00:00"_s << nine;
        QTest::newRow("ISO no seconds") << u"2025-12-18T09:00Z"_s << nine;
        QTest::newRow("ISO lower case") << u"2025-12-18t09:00:00z"_s << nine;
        QTest::newRow("date only") << u"2025-12-18"_s << utc(2025, 12, 18, 0, 0);
        QTest::newRow("nonsense") << u"soon"_s << QDateTime();
        QTest::newRow("bad day") << u"Thu, 32 Dec 2025 09:00:00 GMT"_s << QDateTime();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, date);
        const QDateTime got = FeedDates::parse(text);
        QCOMPARE(got.isValid(), date.isValid());
        if (date.isValid())
            QCOMPARE(got.toUTC(), date);
        // The same through a feed.
        const FeedDocument::Result r =
            readFeed(rssWith("<item><title>a</title><pubDate>" + text.toUtf8() + "</pubDate></item>"));
        QCOMPARE(r.items.size(), 1);
        QCOMPARE(r.items.at(0).date, got);
    }

    void thumbnails()
    {
        const FeedDocument::Result r = readFeed(feedFixture(u"thumbnails.xml"_s));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QList<QUrl> got;
        for (const FeedItem &i : r.items)
            got.append(i.thumbnail);
        QCOMPARE(got, (QList<QUrl>{QUrl(u"https://p.example/1.jpg"_s), QUrl(u"https://p.example/2.jpg"_s),
                                   QUrl(u"https://p.example/3.png"_s), QUrl(u"https://feeds.example/4.jpg"_s),
                                   QUrl(u"https://p.example/5.jpg"_s), QUrl()}));
    }

    void htmlText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("quoted > in an attribute") << u"<img alt=\"a > b\" src='x>y'>after"_s << u"after"_s;
        QTest::newRow("every HTML5 name") << u"&ograve;&ntilde;&Uuml;&hearts;&rarr;&CounterClockwiseContourIntegral;"_s
                                          << u"òñÜ♥→∳"_s;
        QTest::newRow("numeric in the Windows-1252 range") << u"&#150;&#x92;"_s << u"–’"_s;
        QTest::newRow("unknown name stays") << u"&notaname;"_s << u"&notaname;"_s;
    }
    void htmlText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(HtmlText::toPlainText(html), text);
    }

    // Documents that must end early, with the items before the damage.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles");
        const QByteArray first = "<item><title>first</title></item>";
        QByteArray deep = first + "<item><title>deep</title><description>";
        for (int i = 0; i < 60000; ++i)
            deep += "<b>";
        QTest::newRow("60,000 nested elements") << rssWith(deep + "x</description></item>") << QStringList{u"first"_s};

        QByteArray nested;
        for (int i = 0; i < 300; ++i)
            nested += "<x>";
        QTest::newRow("nesting past the limit") << rssWith(first + "<item><title>n</title>" + nested + "</item>")
                                                << QStringList{u"first"_s};

        const QByteArray entity = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY e \"" + QByteArray(4000, 'a') + "\">]>";
        QByteArray many;
        for (int i = 0; i < 20000; ++i)
            many += "&e;";
        QTest::newRow("one large entity referenced 20,000 times")
            << entity + rssWith(first + "<item><title>" + many + "</title></item>", "") << QStringList{u"first"_s};

        QTest::newRow("entity naming itself")
            << "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY s \"x&s;\">]>" + rssWith(first + "<item><title>&s;</title></item>", "")
            << QStringList{u"first"_s};
        QTest::newRow("external entity is not read")
            << "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
               + rssWith(first + "<item><title>&x;</title></item>", "")
            << QStringList{u"first"_s};
    }
    void hostile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        const FeedDocument::Result r = readFeed(bytes);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(::titles(r), titles);
    }

    // Through the parser: read away from the calling thread, reported on it,
    // and a damaged feed ends with the items read so far.
    void parserReportsWhatWasRead()
    {
        TestServices t;
        FeedParser parser(t.http, Address);
        QList<FeedItem> items;
        connect(&parser, &FeedParser::parsedItem, this, [&](const FeedItem &i) {
            QCOMPARE(QThread::currentThread(), thread());
            items.append(i);
        });
        QSignalSpy failed(&parser, &FeedParser::parsingFailed);
        parser.parse();
        QByteArray nested;
        for (int i = 0; i < 5000; ++i)
            nested += "<x>";
        QVERIFY(t.http.respondRaw(0, rssWith("<item><title>a</title></item><item><title>b</title>" + nested)));
        QVERIFY(failed.wait());
        QCOMPARE(items.size(), 1);
        QVERIFY(!parser.isParsing());
    }
};

QTEST_MAIN(TestFeedFormats)
#include "tst_feedformats.moc"
