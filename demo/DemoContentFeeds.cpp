#include "DemoContentFeeds.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

constexpr qint64 Epoch = 1766048400; // 2025-12-18 09:00 UTC

QByteArray utf8(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QString iso(qint64 secs, int offsetMinutes)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::OffsetFromUTC, offsetMinutes * 60).toString(Qt::ISODate);
}

// An RFC 822 date at the given zone, written with that zone's name.
QByteArray rfc822(qint64 secs, int offsetHours, const char *zone, bool twoDigitYear = false)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()).addSecs(qint64(offsetHours) * 3600);
    const QString format = twoDigitYear ? u"ddd, d MMM yy hh:mm:ss "_s : u"ddd, dd MMM yyyy hh:mm:ss "_s;
    return QLocale::c().toString(local, format).toUtf8() + zone;
}

QByteArray radio(const QString &base)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"\n"
                     "         xmlns=\"http://purl.org/rss/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                     "<channel rdf:about=\"" + utf8(base + u"/web/radio"_s) + "\">\n"
                     "<title>Ironvale Radio</title>\n<link>" + utf8(base + u"/web/radio"_s) + "</link>\n"
                     "<description>Shows about armour, maps and the people who play</description>\n"
                     "</channel>\n";
    static const char16_t *const shows[] = {
        u"Hull-down positions, explained", u"Interview: the map makers of Dry Ford",
        u"Listener questions: when to retreat", u"Crew skills round table", u"Tournament recap"};
    for (int i = 0; i < 5; ++i) {
        const QString link = base + u"/web/radio/show-"_s + QString::number(i + 1);
        xml += "<item rdf:about=\"" + utf8(link) + "\">\n<title>" + utf8(QString::fromUtf16(shows[i]))
               + "</title>\n<link>" + utf8(link) + "</link>\n<description>Episode " + QByteArray::number(i + 1)
               + " of the weekly show &lt;b&gt;live&lt;/b&gt; from the garage.</description>\n<dc:date>"
               + iso(Epoch - qint64(i) * 86400 - 3600, 60).toUtf8() + "</dc:date>\n</item>\n";
    }
    return xml + "</rdf:RDF>\n";
}

QByteArray podcast(const QString &base)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n"
                     "<rss version=\"2.0\" xmlns=\"http://backend.userland.com/rss2\"\n"
                     "     xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"\n"
                     "     xmlns:media=\"http://search.yahoo.com/mrss/\" xmlns:atom=\"http://www.w3.org/2005/Atom\">\n"
                     "<channel>\n<atom:link href=\"" + utf8(base + u"/feeds/podcast.rss"_s) + "\" rel=\"self\"/>\n"
                     "<title>Tank Talk</title>\n<link>" + utf8(base + u"/web/podcast"_s) + "</link>\n"
                     "<itunes:image href=\"" + utf8(base + u"/images/feeds/podcast.png"_s) + "\"/>\n";
    struct Zone
    {
        int hours;
        const char *name;
        bool twoDigits;
    };
    static const Zone zones[] = {{-8, "PST", false}, {-5, "EST", false}, {-4, "EDT", true},
                                 {-7, "PDT", false}, {0, "GMT", true},   {-6, "CST", false}};
    for (int i = 0; i < 6; ++i) {
        const QByteArray n = QByteArray::number(12 - i);
        const Zone &z = zones[i];
        xml += "<item>\n<itunes:summary>Show notes live on the site.</itunes:summary>\n<media:title>Episode "
               + n + " (audio)</media:title>\n<title>Episode " + n + ": " + (i % 2 ? "angles and armour" : "scouting the flanks")
               + "</title>\n<link>" + utf8(base + u"/web/podcast/episode-"_s) + n + "</link>\n<guid isPermaLink=\"false\">tank-talk-"
               + n + "</guid>\n<description>Two veterans &amp;amp; a newcomer talk through episode " + n
               + ".</description>\n<pubDate>" + rfc822(Epoch - qint64(i) * 3 * 86400, z.hours, z.name, z.twoDigits)
               + "</pubDate>\n<enclosure url=\"" + utf8(base + u"/media/episode-"_s) + n
               + ".mp3\" type=\"audio/mpeg\" length=\"1000\"/>\n<itunes:image href=\""
               + utf8(base + u"/images/feeds/episode-"_s) + n + ".png\"/>\n</item>\n";
    }
    return xml + "</channel>\n</rss>\n";
}

QByteArray latin1(const QString &base)
{
    // Declared ISO-8859-1 while the bytes are Windows-1252 (curly quotes, the
    // euro sign), as many older sites still send.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss version=\"2.0\">\n<channel>\n<title>Caf\xE9 des Chars</title>\n<link>"
                     + utf8(base + u"/web/fans"_s) + "</link>\n";
    static const char *const titles[] = {"R\xE9sum\xE9 de la saison \x96 \x93les lourds\x94",
                                         "Prix: 5 \x80 le t-shirt", "Na\xEFve strat\xE9gies \xE0 \xE9viter",
                                         "\xC7" "a roule \x85 ou pas"};
    for (int i = 0; i < 4; ++i) {
        xml += "<item>\n<title>" + QByteArray(titles[i]) + "</title>\n<link>" + utf8(base + u"/web/fans/"_s)
               + QByteArray::number(i) + "</link>\n<description>Fran\xE7" "ais, \xE9" "crit \xE0 la main.</description>\n<pubDate>"
               + rfc822(Epoch - qint64(i) * 86400 - 7200, 1, "+0100") + "</pubDate>\n</item>\n";
    }
    return xml + "</channel>\n</rss>\n";
}

QByteArray releases(const QString &base)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:base=\"" + utf8(base + u"/web/"_s) + "\">\n"
                     "<title>Companion releases</title>\n<link href=\"releases\"/>\n<id>urn:demo:releases</id>\n";
    static const char *const versions[] = {"3.9.0", "3.8.1", "3.8.0", "3.7.2"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray v(versions[i]);
        xml += "<entry>\n<title>v" + v + "</title>\n<link href=\"" + QByteArray(i % 2 ? "releases/tag/v" : "/web/releases/tag/v") + v
               + "\"/>\n<id>urn:demo:release:" + v + "</id>\n<published>" + iso(Epoch - qint64(i) * 7 * 86400, 0).toUtf8()
               + "</published>\n<updated>" + iso(Epoch, 0).toUtf8() + "</updated>\n<summary type=\"html\">&lt;ul&gt;&lt;li&gt;Fixes for version "
               + v + "&lt;/li&gt;&lt;/ul&gt;</summary>\n</entry>\n";
    }
    return xml + "</feed>\n";
}

QByteArray gallery(const QString &base)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\" "
                     "xmlns:media=\"http://search.yahoo.com/mrss/\">\n<channel>\n<title>Screenshot Gallery</title>\n<link>"
                     + utf8(base + u"/web/gallery"_s) + "</link>\n";
    for (int i = 0; i < 6; ++i) {
        const QString picture = base + u"/images/feeds/gallery-"_s + QString::number(i) + u".png"_s;
        xml += "<item>\n<title>Screenshot of the week #" + QByteArray::number(40 - i) + "</title>\n<link>"
               + utf8(base + u"/web/gallery/"_s + QString::number(i)) + "</link>\n<description>Sent in by a reader: "
               "evening light over the river crossing, taken from the commander's hatch.</description>\n<pubDate>"
               + rfc822(Epoch - qint64(i) * 43200, 0, "GMT") + "</pubDate>\n";
        switch (i % 3) {
        case 0: xml += "<enclosure url=\"" + utf8(picture) + "\" type=\"image/png\" length=\"1000\"/>\n"; break;
        case 1: xml += "<media:thumbnail url=\"" + utf8(picture) + "\" width=\"120\" height=\"90\"/>\n"; break;
        default:
            xml += "<media:group><media:content url=\"" + utf8(picture) + "\" medium=\"image\"/></media:group>\n";
        }
        xml += "</item>\n";
    }
    return xml + "</channel>\n</rss>\n";
}

} // namespace

std::optional<QByteArray> publishedFeed(const QString &name, const QString &base)
{
    if (name == u"radio")
        return radio(base);
    if (name == u"podcast")
        return podcast(base);
    if (name == u"fans-latin1")
        return latin1(base);
    if (name == u"releases")
        return releases(base);
    if (name == u"gallery")
        return gallery(base);
    return std::nullopt;
}

} // namespace demo
