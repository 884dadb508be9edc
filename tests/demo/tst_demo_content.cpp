// The content server's lists, the feeds they point at, the store search with
// its product pages, the web pages the app opens, and the pictures named in
// all of these.

#include "DemoClient.h"
#include "DemoKinds.h"
#include "DemoServer.h"

#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace kinds;

namespace {

// What parseFeed counts in one feed. The without... counters are kept per item, while the two
// lists grow per element found, so a list index is not an item number.
struct ParsedFeed
{
    bool ok = false;
    bool atom = false;
    int items = 0;
    // Only title elements inside items are added, so the list can be shorter than the number of
    // items. The feed's own title is left out.
    QStringList titles; // "" for an item without title
    QStringList summaries;
    int withoutTitle = 0, withoutSummary = 0, withoutDate = 0;
};

// Reads RSS and Atom with one loop, by treating item and entry alike. The three flags are cleared
// when an item opens and turned into counts when it closes, so an item must be closed to be
// counted at all.
ParsedFeed parseFeed(const QByteArray &xml)
{
    ParsedFeed feed;
    QXmlStreamReader r(xml);
    // Keeps titles and descriptions of the channel itself out of the lists, since RSS uses the
    // same element names there.
    bool inItem = false;
    bool title = false, summary = false, date = false;
    // atEnd() is also true after a parse error, so broken XML ends the loop and is noticed by
    // hasError() below.
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.name().toString();
        if (r.isStartElement()) {
            if (name == u"feed")
                feed.atom = true;
            if (name == u"item" || name == u"entry") {
                inItem = true;
                title = summary = date = false;
            } else if (inItem && name == u"title") {
                title = true;
                // readElementText() leaves the reader on the closing tag and raises an error if
                // the element has child elements. Markup in a title or summary therefore has to be
                // escaped or in CDATA, or the whole feed is not ok.
                feed.titles.append(r.readElementText());
            } else if (inItem && (name == u"description" || name == u"summary")) {
                summary = true;
                feed.summaries.append(r.readElementText());
            } else if (inItem && (name == u"pubDate" || name == u"updated")) {
                // Only the presence of a date matters here; its text is not read.
                date = true;
            }
        } else if (r.isEndElement() && (name == u"item" || name == u"entry")) {
            inItem = false;
            ++feed.items;
            // A missing element adds 1. An item with a title but no summary or date gives +0, +1,
            // +1.
            feed.withoutTitle += !title;
            feed.withoutSummary += !summary;
            feed.withoutDate += !date;
        }
    }
    // A well-formed feed without a single closed item is not ok either.
    feed.ok = !r.hasError() && feed.items > 0;
    return feed;
}

} // namespace

// One server and one client serve all the tests. Qt Test calls initTestCase() first and each _data
// slot before its test. Most checks start from an answer, take an address out of it and open that
// on the same server, so lists and their targets are tested together.
class TestDemoContent : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server{DemoOptions{}};
    // Made in initTestCase(), because it needs the port of the started server. Being declared
    // after the server, it is destroyed before it.
    std::unique_ptr<DemoClient> m_client;

    // Posts to a content script and returns its "data" array. An answer without such an array
    // comes back as an empty one, so callers have to check for emptiness.
    QJsonArray list(const QString &script, const DemoPairs &form)
    {
        const DemoAnswer a = m_client->post(u"/api/IVL/"_s + script, form);
        return a.json.value(u"data"_s).toArray();
    }
    // Fetches an absolute address taken from an answer. An address outside this server is not
    // requested and gives a default DemoAnswer. Only the path is sent, still percent-encoded; a
    // query or fragment would be dropped.
    DemoAnswer open(const QString &address)
    {
        const QUrl url(address);
        const QString base = m_server.baseUrl().toString();
        if (!address.startsWith(base))
            return {};
        return m_client->getRaw(url.path(QUrl::FullyEncoded).toUtf8());
    }
    // Checks the record shape shared by guides, news and forums, then opens the targets. QVERIFY
    // returns from this helper only: the test is marked failed, but the caller goes on with its
    // next line.
    void checkSourceRecords(const QJsonArray &records)
    {
        QVERIFY(!records.isEmpty());
        int bundled = 0, address = 0, empty = 0, nullImage = 0, numberFlag = 0, textFlag = 0, nullFlag = 0;
        int emptyLink = 0;
        for (const QJsonValue &v : records) {
            const QJsonObject r = v.toObject();
            QVERIFY(r.value(u"title"_s).isString() || r.value(u"title"_s).isNull());
            QVERIFY(r.value(u"section"_s).isString());
            QVERIFY(r.value(u"cat"_s).isString());
            QVERIFY(r.value(u"link"_s).isString());
            const QJsonValue img = r.value(u"img"_s);
            QVERIFY(img.isString() || img.isNull());
            nullImage += img.isNull();
            // Empty text and null are counted apart, as a reader of the list has to cope with
            // both.
            empty += img.isString() && img.toString().isEmpty();
            address += img.toString().startsWith(u"http"_s);
            bundled += img.isString() && !img.toString().isEmpty() && !img.toString().contains(u'/');
            const QJsonValue rss = r.value(u"rss"_s);
            QVERIFY(rss.isDouble() || rss.isString() || rss.isNull());
            numberFlag += rss.isDouble();
            textFlag += rss.isString();
            nullFlag += rss.isNull();
            // What a tap opens is there: a feed or a page.
            const bool feed = rss.isDouble() ? rss.toInt() != 0 : rss.isString() && rss.toString() != u"0";
            // With a null flag the kind of target is unknown, so the link is neither opened nor
            // counted as empty.
            if (rss.isNull())
                continue;
            // A record without a link yet: nothing to open.
            if (r.value(u"link"_s).toString().isEmpty()) {
                ++emptyLink;
                continue;
            }
            const DemoAnswer target = open(r.value(u"link"_s).toString());
            QCOMPARE(target.status, 200);
            if (feed)
                QVERIFY2(parseFeed(target.body).ok, qPrintable(r.value(u"link"_s).toString()));
            else
                QVERIFY(target.contentType.startsWith("text/html"));
        }
        // The list has to hold each of these odd forms at least once. Demo data that loses one of
        // them fails here, even if all its records are valid.
        QVERIFY(bundled > 0 && address > 0 && empty > 0 && nullImage > 0);
        QVERIFY(numberFlag > 0 && textFlag > 0 && nullFlag > 0);
        QVERIFY(emptyLink > 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_client = std::make_unique<DemoClient>(m_server.port());
    }

    // The English list gets the full record check. The Russian one only has to have as many
    // records and differ in content.
    void guides()
    {
        const QJsonArray en = list(u"getGuide.php"_s, {{u"localization"_s, u"en"_s}, {u"type"_s, u"link"_s}});
        checkSourceRecords(en);
        QSet<QString> sections;
        for (const QJsonValue &r : en)
            sections.insert(r.toObject().value(u"section"_s).toString());
        // Both named sections and at least one more must occur.
        QVERIFY(sections.contains(u"tip"_s) && sections.contains(u"guide"_s) && sections.size() > 2);
        const QJsonArray ru = list(u"getGuide.php"_s, {{u"localization"_s, u"ru"_s}, {u"type"_s, u"link"_s}});
        QCOMPARE(ru.size(), en.size());
        QVERIFY(ru != en);
    }

    void newsSources()
    {
        const QJsonArray news = list(u"getRss.php"_s, {{u"type"_s, u"News"_s}});
        checkSourceRecords(news);
        QSet<QString> sections;
        for (const QJsonValue &r : news) {
            sections.insert(r.toObject().value(u"section"_s).toString());
            QCOMPARE(r.toObject().value(u"type"_s).toString(), u"News"_s);
        }
        QVERIFY(sections.contains(u"RU"_s) && sections.contains(u"EU"_s) && sections.size() > 2);
    }

    // Without a type the script returns forums mixed with news. The test looks at which records
    // are pinned, meaning official forums and news, and where they stand among the others.
    void forumSources()
    {
        const QJsonArray forums = list(u"getRss.php"_s, {});
        checkSourceRecords(forums);
        // Compared with the record titles letter for letter, so the unusual spellings and capitals
        // have to stay as they are.
        const QStringList official = {u"OFFICIAL EUROPEAN FORUM"_s, u"OFFICIAl FORUM OF THE AMMERICAS"_s,
                                      u"ОФИЦИАЛЬНЫЙ ФОРУМ ИГРЫ"_s};
        QStringList titles;
        int news = 0;
        bool plainBeforePinned = false;
        QSet<QString> sectionsWithPlain;
        for (const QJsonValue &v : forums) {
            const QJsonObject r = v.toObject();
            const QString title = r.value(u"title"_s).toString();
            const bool pinned = official.contains(title) || r.value(u"type"_s).toString() == u"News";
            titles.append(title);
            news += r.value(u"type"_s).toString() == u"News";
            // Tracks order within a section. A plain record followed by a pinned one of the same
            // section sets the flag; pinned first, then plain, does not. One such case proves that
            // the list does not come with pinned records on top.
            if (!pinned)
                sectionsWithPlain.insert(r.value(u"section"_s).toString());
            else if (sectionsWithPlain.contains(r.value(u"section"_s).toString()))
                plainBeforePinned = true;
        }
        for (const QString &t : official)
            QVERIFY(titles.contains(t));
        QVERIFY(news > 0);
        QVERIFY(plainBeforePinned);
    }

    // Checks the feed in two ways: parsed, for titles, pictures and missing parts, and as raw
    // bytes, for markup that parsing would change.
    void humourFeed()
    {
        const DemoAnswer a = m_client->get(u"/feeds/humour.rss"_s);
        QCOMPARE(a.status, 200);
        QVERIFY(a.contentType.contains("xml"));
        const ParsedFeed feed = parseFeed(a.body);
        QVERIFY(feed.ok);
        QVERIFY(!feed.atom);
        int pictures = 0, posts = 0;
        for (int i = 0; i < feed.titles.size(); ++i) {
            const QString &t = feed.titles.at(i);
            pictures += t.contains(u"Картинка"_s);
            posts += t.contains(u"Пост"_s);
        }
        QVERIFY(pictures > 0 && posts > 0);
        int images = 0;
        for (const QString &s : feed.summaries) {
            if (!s.contains(u"<img src=\"http"_s))
                continue;
            ++images;
            QVERIFY(s.contains(u"height=\""_s));
            const qsizetype from = s.indexOf(u"http"_s);
            const QString address = s.mid(from, s.indexOf(u"\" "_s, from) - from);
            QImage picture;
            QVERIFY(picture.loadFromData(open(address).body, "PNG"));
        }
        // Titles with either word are counted above, and there must be at least as many summaries
        // with a picture.
        QVERIFY(images >= pictures + posts);
        QVERIFY(feed.withoutTitle > 0 && feed.withoutSummary > 0 && feed.withoutDate > 0);
        // Searched in the raw body, because the parser has already decoded the entities in the
        // summaries.
        QVERIFY(a.body.contains("&amp;") || a.body.contains("&#8212;"));
        QVERIFY(a.body.contains("<!--") && a.body.contains("<script"));
    }

    void newsFeeds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("atom");
        QTest::newRow("rss") << u"/feeds/news-eu.rss"_s << false;
        QTest::newRow("atom") << u"/feeds/updates-ru.atom"_s << true;
    }
    // Runs once for each format and checks that the parser sees the expected one.
    void newsFeeds()
    {
        QFETCH(QString, path);
        QFETCH(bool, atom);
        const DemoAnswer a = m_client->get(path);
        QCOMPARE(a.status, 200);
        const ParsedFeed feed = parseFeed(a.body);
        QVERIFY(feed.ok);
        QCOMPARE(feed.atom, atom);
        QVERIFY(feed.withoutTitle > 0);
        // A second request must give the same bytes, so nothing in the feed may depend on the
        // moment or number of the request.
        QCOMPARE(m_client->get(path).body, a.body);
        // A path that climbs out of the feeds may fail with any status but 200, while an unknown
        // name inside them must give 404.
        QVERIFY(m_client->get(u"/feeds/../etc.rss"_s).status != 200);
        QCOMPARE(m_client->get(u"/feeds/news.txt"_s).status, 404);
    }

    // The term is matched against the seller without regard to case, and country and entity may be
    // left out. Asking for another entity finds nothing, even with the right seller.
    void storeSearch_data()
    {
        QTest::addColumn<DemoPairs>("query");
        QTest::addColumn<bool>("found");
        QTest::newRow("seller") << DemoPairs{{u"term"_s, u"QORMIAN"_s}, {u"country"_s, u"us"_s},
                                             {u"entity"_s, u"software"_s}} << true;
        QTest::newRow("seller, lower case") << DemoPairs{{u"term"_s, u"qormian"_s}} << true;
        QTest::newRow("another seller") << DemoPairs{{u"term"_s, u"Someone Else"_s}} << false;
        QTest::newRow("no term") << DemoPairs{} << false;
        QTest::newRow("music") << DemoPairs{{u"term"_s, u"QORMIAN"_s}, {u"entity"_s, u"song"_s}} << false;
    }
    // Finding nothing is still a 200 answer with a count of 0. Each result is followed to its icon
    // and its product page.
    void storeSearch()
    {
        QFETCH(DemoPairs, query);
        QFETCH(bool, found);
        const DemoAnswer a = m_client->get(u"/store/search"_s, query);
        QCOMPARE(a.status, 200);
        QVERIFY(a.isJson);
        const QJsonArray results = a.json.value(u"results"_s).toArray();
        // Checked before the comparison, since toInt() gives 0 for a missing or textual count,
        // which would match an empty list.
        QVERIFY(a.json.value(u"resultCount"_s).isDouble());
        QCOMPARE(a.json.value(u"resultCount"_s).toInt(), results.size());
        QCOMPARE(!results.isEmpty(), found);
        int unrated = 0;
        for (const QJsonValue &v : results) {
            const QJsonObject r = v.toObject();
            QVERIFY(r.value(u"trackName"_s).isString());
            QVERIFY(r.value(u"sellerName"_s).isString());
            QVERIFY(r.value(u"trackId"_s).isDouble());
            QVERIFY(r.value(u"trackViewUrl"_s).isString());
            QVERIFY(r.value(u"averageUserRating"_s).isDouble() || r.value(u"averageUserRating"_s).isNull());
            unrated += r.value(u"averageUserRating"_s).isNull();
            QImage icon;
            QVERIFY(icon.loadFromData(open(r.value(u"artworkUrl512"_s).toString()).body, "PNG"));
            const DemoAnswer page = m_client->get(u"/store/app/"_s + QString::number(r.value(u"trackId"_s).toInteger()));
            QCOMPARE(page.status, 200);
            // The name is searched as plain UTF-8 bytes, so it has to stand in the page exactly as
            // in the result.
            QVERIFY(page.body.contains(r.value(u"trackName"_s).toString().toUtf8()));
        }
        // A search that finds something must include an app without a rating. With no results the
        // loop never runs, so 0 > 0 is false and equals found.
        QCOMPARE(unrated > 0, found);
        QCOMPARE(m_client->get(u"/store/app/123"_s).status, 404);
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *p : {"/web/official", "/web/facebook", "/web/googleplus", "/web/twitter", "/web/youtube",
                              "/web/blog", "/web/guides/en-1", "/web/news/source-2"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    // Each page must be HTML with a title and contain the address of the running server, port
    // included.
    void webPages()
    {
        QFETCH(QString, path);
        const DemoAnswer a = m_client->get(path);
        QCOMPARE(a.status, 200);
        QVERIFY(a.contentType.startsWith("text/html"));
        QVERIFY(a.body.contains("<title>"));
        QVERIFY(a.body.contains(m_server.baseUrl().toString().toUtf8())); // its picture comes from here too
    }

    void picturesOfAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("emblem x64") << u"emblem"_s;
        QTest::newRow("medal") << u"medal"_s;
        QTest::newRow("guide") << u"guide"_s;
        QTest::newRow("flag") << u"flag"_s;
    }
    // Takes each picture's address from the kind of answer that names it, except the flag, whose
    // address is put together here. If none is found, address stays empty, open() requests nothing
    // and the status check fails.
    void picturesOfAnswers()
    {
        QFETCH(QString, kind);
        QString address;
        if (kind == u"emblem") {
            address = at(m_client->api(u"/pbn/clans/list/"_s, {{u"search"_s, u"iron"_s}}).json.value(u"data"_s)
                             .toArray().at(0), u"emblems.x64.portal"_s).toString();
        } else if (kind == u"medal") {
            address = at(m_client->api(u"/ivl/encyclopedia/achievements/"_s).json, u"data.warrior.image_big"_s)
                          .toString();
        } else if (kind == u"guide") {
            // There is no break, so the last guide with a web address is used; bundled names and
            // empty pictures are passed over.
            for (const QJsonValue &r : list(u"getGuide.php"_s, {{u"localization"_s, u"en"_s}}))
                if (r.toObject().value(u"img"_s).toString().startsWith(u"http"_s))
                    address = r.toObject().value(u"img"_s).toString();
        } else {
            address = m_server.baseUrl().toString() + u"/api/IVL/images/Icons/nRU"_s; // no extension
        }
        const DemoAnswer a = open(address);
        QCOMPARE(a.status, 200);
        // The type must be right for the flag too, where the path gives no hint of it.
        QCOMPARE(a.contentType, "image/png");
        QImage image;
        QVERIFY(image.loadFromData(a.body, "PNG"));
    }
};

// Runs without a GUI application; decoding a QImage does not need one.
QTEST_GUILESS_MAIN(TestDemoContent)
#include "tst_demo_content.moc"
