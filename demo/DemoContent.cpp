#include "DemoContent.h"

#include "DemoContentFeeds.h"

#include "DemoHttp.h"
#include "DemoRandom.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Item dates count back from this fixed moment and not from the clock, so feeds stay the same from
// one run to the next.
constexpr qint64 FeedEpoch = 1766048400; // 2025-12-18 09:00 UTC

// Callers pass a row index, so the five forms repeat down a list: rows 0 and 2 are on (1 and "1"),
// rows 1 and 3 are off (0 and "0"), and row 4 is null.
QJsonValue rssFlag(int variant)
{
    // The content server sends the flag as a number, a numeric string or null.
    switch (variant % 5) {
    case 0: return 1;
    case 1: return 0;
    case 2: return u"1"_s;
    case 3: return u"0"_s;
    default: return QJsonValue::Null;
    }
}

// Reads the mixed forms back to one truth value: 1 and "1" are on, while 0, "0" and null are off.
// A string is compared with "0" and not parsed, so every other string counts as on.
bool flagOn(const QJsonValue &flag)
{
    return flag.isDouble() ? flag.toInt() != 0 : flag.isString() && flag.toString() != u"0";
}

// Cycles through four kinds of picture value: a bare file name, a full address, an empty string
// and null. The name moves on once per full cycle, so variants 0, 4 and 8 give the three names in
// order and 12 starts again. Lists pass their row index with a different offset, so their cycles
// do not start alike.
QJsonValue imageFor(int variant, const QString &address)
{
    static const QStringList bundled = {u"Gun1Img.png"_s, u"RadioImg.png"_s, u"power.png"_s};
    switch (variant % 4) {
    case 0: return bundled.at((variant / 4) % bundled.size());
    case 1: return address;
    case 2: return QString();
    default: return QJsonValue::Null;
    }
}

// Escapes <, >, & and the double quote but not the apostrophe, so attributes filled from it must
// be double-quoted.
QByteArray escapeXml(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Only the title is escaped here. The body goes in as markup, so callers must escape any plain
// text they put in it, and a title escaped beforehand would show its entities to the reader.
QByteArray htmlPage(const QString &title, const QString &body, const QString &base)
{
    return (u"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            u"<meta name=\"viewport\" content=\"width=device-width\"><title>"_s
            + title.toHtmlEscaped() + u"</title><style>body{background:#111;color:#eee;font-family:sans-serif;"
            u"margin:2em}a{color:#7cf}</style></head><body><h1>"_s + title.toHtmlEscaped() + u"</h1>"_s + body
            + u"<p><img src=\""_s + base + u"/images/web/banner.png\" alt=\"\" width=\"400\" height=\"240\"></p>"
            u"<p><a href=\""_s + base + u"/web/official\">Ironvale</a></p></body></html>\n"_s)
        .toUtf8();
}

// An unset optional makes the feed writer leave the whole element out instead of writing an empty
// one.
struct FeedItem
{
    // Held with its entities already in place, such as &amp;amp;, so the RSS and Atom writers must
    // treat it differently.
    std::optional<QString> title;
    std::optional<QString> summary; // HTML
    std::optional<qint64> date;
    // Set on each item, because the writers also use it as the item's unique id.
    QString link;
};

// The name comes without its extension, so news-eu.rss and news-eu.atom list the same items. Draws
// happen in a fixed order from one generator: adding, removing or moving a draw changes everything
// generated after it.
QList<FeedItem> feedItems(const QString &name, quint64 seed, const QString &base)
{
    Rng rng(mixText(seed, name));
    QList<FeedItem> items;
    const bool humour = name == u"humour";
    // The humour feed has a fixed length and takes no draw here; other feeds spend their first
    // draw on the count.
    const int count = humour ? 15 : rng.range(8, 14);
    static const QStringList headlines = {
        u"Update 1.%1 is live: new vehicles &amp; maps"_s, u"Weekend special: double XP on %1 battles"_s,
        u"Developer diary #%1 &#8212; balancing the heavies"_s, u"Tournament &quot;Iron Cup %1&quot; announced"_s,
        u"Known issues after patch %1"_s, u"Community spotlight: %1 screenshots"_s};
    static const QStringList texts = {
        u"<p>The new update brings <b>new vehicles</b>, reworked maps and many fixes.</p>"_s,
        u"<p>Play this weekend &amp; earn <i>double experience</i> for the first victory of the day.</p>"_s,
        u"<p>We looked at the heavy tanks &#8212; here is what changes.</p><!-- internal note: draft 3 -->"_s,
        u"<div><script type=\"text/javascript\">var tracking = 1;</script><p>Sign up before Friday.</p></div>"_s,
        u"<p>Thanks for the reports. We are working on it.&nbsp;Stay tuned.</p>"_s,
    };
    for (int i = 0; i < count; ++i) {
        FeedItem item;
        // Items step back two hours each, and the random part is at most 3000 seconds, so it can't
        // swap neighbours: item 1 lies 7200 to 10200 seconds before the epoch and item 2 at least
        // 14400. The feed therefore runs newest first.
        const qint64 date = FeedEpoch - qint64(i) * 7200 - rng.range(0, 3000);
        item.date = date;
        item.link = base + (humour ? u"/web/humour/"_s : u"/web/news/"_s) + name + u'-' + QString::number(i);
        // Humour items go in threes: a picture with a fixed height of 300, a post with a drawn
        // height, then an ordinary headline. Item 3 is picture №103, item 4 a post and item 5
        // falls through to the plain texts.
        if (humour && i % 3 != 2) {
            const bool picture = i % 3 == 0;
            const int height = picture ? 300 : rng.range(180, 420);
            item.title = picture ? u"Картинка дня №%1"_s.arg(100 + i) : u"Пост: танкисты шутят #%1"_s.arg(i);
            item.summary = u"<p><img src=\""_s + base + u"/images/feeds/humour-"_s + QString::number(i)
                           + u".png\" height=\""_s + QString::number(height) + u"\" width=\"400\" alt=\"\" /></p>"_s;
        } else {
            item.title = rng.pick(headlines).arg(rng.range(2, 99));
            item.summary = rng.pick(texts);
        }
        // Every feed carries an HTML comment and a script block somewhere.
        if (i == 2)
            item.summary = texts.at(2);
        // These overrides replace finished items after their draws are spent, so the items that
        // follow keep their values.
        if (i == 5)
            item.summary = texts.at(3);
        // Some items lack a part.
        if (i == 4)
            item.title.reset();
        // In the humour feed item 6 is a picture entry, so there this leaves a picture title with
        // no picture behind it.
        if (i == 6)
            item.summary.reset();
        // Takes effect only in feeds long enough to have a tenth item.
        if (i == 9)
            item.date.reset();
        items.append(item);
    }
    return items;
}

// A humour feed as a careless site writes it: no channel title, items out of
// date order (old, new, middle, ...), a picture item without a height and one
// without any picture address.
QByteArray mixedHumourFeed(const QString &base)
{
    auto stamp = [](qint64 secs) {
        return QLocale::c()
            .toString(QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()),
                      u"ddd, dd MMM yyyy hh:mm:ss +0000"_s)
            .toUtf8();
    };
    struct Row
    {
        const char16_t *title;
        const char16_t *summary; // %1: the server's base address
        qint64 age;              // seconds before the epoch; < 0: no date
    };
    static const Row rows[] = {
        {u"Картинка: старая, но добрая", u"<p><img src=\"%1/images/feeds/humour-0.png\" height=\"240\" width=\"400\" alt=\"\" /></p>", qint64(3) * 86400},
        {u"Пост: свежий анекдот", u"<p><img src=\"%1/images/feeds/humour-1.png\" height=\"200\" width=\"400\" alt=\"\" /></p>", 600},
        {u"Картинка без высоты", u"<p><img src=\"%1/images/feeds/humour-3.png\" width=\"400\" alt=\"\" /></p>", 86400},
        {u"Картинка без адреса", u"<p>Картинка потерялась по дороге.</p>", qint64(2) * 86400},
        {u"Ночная смена &amp;amp; &amp;lt;b&amp;gt;разметка&amp;lt;/b&amp;gt;", u"<p>Текст с &lt;b&gt;разметкой&lt;/b&gt;, показанной как есть.</p>", qint64(4) * 3600},
        {u"картинка в строчных буквах — это текст", u"<p>Обычный пост, без картинки.</p>", qint64(5) * 86400},
        {u"Без даты", u"<p>У этой записи нет даты.</p>", -1},
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n<link>"
                     + escapeXml(base + u"/web/official"_s) + "</link>\n<description>Ironvale humour, unsorted</description>\n";
    int i = 0;
    for (const Row &r : rows) {
        const QString link = i == 1 ? QString(base + u"/web/links"_s)
                                      : QString(base + u"/web/humour/mixed-"_s + QString::number(i));
        xml += "<item>\n<title>" + QString::fromUtf16(r.title).toUtf8() + "</title>\n<link>" + escapeXml(link)
               + "</link>\n";
        if (r.age >= 0)
            xml += "<pubDate>" + stamp(FeedEpoch - r.age) + "</pubDate>\n";
        xml += "<description><![CDATA[" + QString::fromUtf16(r.summary).replace(u"%1"_s, base).toUtf8() + "]]></description>\n</item>\n";
        ++i;
    }
    xml += "</channel>\n</rss>\n";
    return xml;
}

// Links the in-app browser must not follow, beside ones it must.
QString awkwardLinks(const QString &base)
{
    // The last link has no host and resolves against the page it is shown on, while the blog and
    // window.open links carry the full base address. The data: link's own markup is escaped so
    // that it stays inside the href.
    return u"<p>Links of every kind, for the in-app browser:</p><ul>"
           u"<li><a href=\"javascript:alert('hello')\">javascript: link</a></li>"
           u"<li><a href=\"file:///etc/passwd\">file: link</a></li>"
           u"<li><a href=\"data:text/html,&lt;h1&gt;data&lt;/h1&gt;\">data: link</a></li>"
           u"<li><a href=\"mailto:someone@example.com\">mailto: link</a></li>"
           u"<li><a href=\""_s + base + u"/web/blog\" target=\"_blank\">target=_blank link (the blog)</a></li>"
           u"<li><a href=\"#\" onclick=\"window.open('"_s + base + u"/web/twitter'); return false;\">window.open link</a></li>"
           u"<li><a href=\"#\" onclick=\"window.open('file:///etc/hosts'); return false;\">window.open to file:</a></li>"
           u"<li><a href=\"/web/official\">relative link</a></li></ul>"_s;
}

} // namespace

// The row index i drives three things at once: the id (100 + i), the flag form (i % 5) and the
// picture form (i % 4). As 5 and 4 share no factor, the first 20 rows cover every pairing of the
// two. Inserting a row shifts all of these for the rows after it.
QJsonArray ContentWorld::guides(bool ru, const QString &base) const
{
    struct Row
    {
        const char16_t *section;
        const char16_t *cat;
        const char16_t *en;
        const char16_t *ru;
    };
    static const Row rows[] = {
        {u"tip", u"basics", u"Use cover and keep moving", u"Используйте укрытия и не стойте на месте"},
        {u"tip", u"basics", u"Angle your armour", u"Ставьте броню под углом"},
        {u"tip", u"gunnery", u"Aim at weak spots", u"Цельтесь в уязвимые места"},
        {u"tip", u"scouting", u"Spot first, shoot later", u"Сначала засвет, потом выстрел"},
        {u"tip", u"economy", u"Earning credits with premium vehicles", u"Заработок кредитов на премиум-технике"},
        {u"tip", u"crew", u"Which crew skills first", u"Какие навыки экипажа учить первыми"},
        {u"tip", u"gunnery", u"Leading moving targets", u"Стрельба с упреждением"},
        {u"tip", u"maps", u"Know the map before the battle", u"Изучите карту до боя"},
        {u"guide", u"vehicles", u"Heavy tanks: holding the line", u"Тяжёлые танки: удержание позиции"},
        {u"guide", u"vehicles", u"Light tanks: the art of scouting", u"Лёгкие танки: искусство разведки"},
        {u"guide", u"vehicles", u"Tank destroyers from ambush", u"Истребители танков из засады"},
        {u"guide", u"vehicles", u"Artillery for beginners", u"Артиллерия для новичков"},
        {u"guide", u"economy", u"Research and the tech tree", u"Исследования и ветки развития"},
        {u"guide", u"crew", u"Crew training explained", u"Обучение экипажа"},
        {u"guide", u"maps", u"Map guide: Ironvale Pass", u"Гайд по карте «Перевал Айронвейл»"},
        {u"guide", u"clans", u"Joining a clan", u"Как вступить в клан"},
        {u"video", u"video", u"Video: first ten battles", u"Видео: первые десять боёв"},
        {u"video", u"video", u"Video: platoon tactics", u"Видео: тактика взвода"},
        {u"video", u"video", u"Video: reading the minimap", u"Видео: как читать миникарту"},
        {u"patch", u"news", u"Patch notes feed", u"Лента изменений"},
        {u"patch", u"news", u"Balance changes", u"Изменения баланса"},
        {u"patch", u"news", nullptr, nullptr},
    };
    QJsonArray list;
    int i = 0;
    const QString lang = ru ? u"ru"_s : u"en"_s;
    for (const Row &r : rows) {
        // Row 5 gets the number 1, so it links to the language's feed and has picture 5.png; row 6
        // gets 0, so it links to its own web page and has an empty picture. Flagged rows of one
        // language share a single feed.
        const QJsonValue flag = rssFlag(i);
        const QString link = flagOn(flag) ? QString(base + u"/feeds/guides-"_s + lang + u".rss"_s)
                                          : QString(base + u"/web/guides/"_s + lang + u'-' + QString::number(i));
        // The English title decides for both languages: when it is nullptr the title is JSON null,
        // even if Russian was asked for.
        list.append(QJsonObject{
            {u"id"_s, QString::number(100 + i)},
            {u"title"_s, r.en ? QJsonValue(QString::fromUtf16(ru ? r.ru : r.en)) : QJsonValue(QJsonValue::Null)},
            {u"section"_s, QString::fromUtf16(r.section)},
            {u"type"_s, u"link"_s},
            {u"cat"_s, QString::fromUtf16(r.cat)},
            {u"img"_s, imageFor(i, base + u"/images/guides/"_s + QString::number(i) + u".png"_s)},
            {u"rss"_s, flag},
            {u"link"_s, link},
            {u"localization"_s, lang},
        });
        ++i;
    }
    // A picture named bare that the app does not bundle (it shows the arrow),
    // and a record whose link is empty (a tap opens nothing).
    list.append(QJsonObject{
        {u"id"_s, QString::number(100 + i)},
        {u"title"_s, ru ? u"Камуфляж и окраска"_s : u"Camouflage and paint"_s},
        {u"section"_s, u"tip"_s},
        {u"type"_s, u"link"_s},
        {u"cat"_s, u"vehicles"_s},
        {u"img"_s, u"camo_tip.png"_s},
        {u"rss"_s, 0},
        {u"link"_s, QString(base + u"/web/guides/"_s + lang + u'-' + QString::number(i))},
        {u"localization"_s, lang},
    });
    // i still holds the row count here, 22, so the two extra records take ids 122 and 123 and
    // continue the numbering without a clash.
    list.append(QJsonObject{
        {u"id"_s, QString::number(101 + i)},
        {u"title"_s, ru ? u"Скоро: гайд по взводам"_s : u"Coming soon: platoon guide"_s},
        {u"section"_s, u"guide"_s},
        {u"type"_s, u"link"_s},
        {u"cat"_s, u"clans"_s},
        {u"img"_s, QString()},
        {u"rss"_s, 0},
        {u"link"_s, QString()},
        {u"localization"_s, lang},
    });
    return list;
}

QJsonArray ContentWorld::newsSources(const QString &base) const
{
    struct Row
    {
        const char16_t *section;
        const char16_t *title;
        const char16_t *feed; // empty: a web page
    };
    static const Row rows[] = {
        {u"RU", u"Новости Айронвейла", u"news-ru.rss"},
        {u"RU", u"Обновления игры", u"updates-ru.atom"},
        {u"RU", u"Киберспорт", u""},
        {u"EU", u"Ironvale News Europe", u"news-eu.rss"},
        {u"EU", u"Ironvale Esports EU", u"esports-eu.atom"},
        {u"EU", u"Nachrichten", u""},
        {u"NA", u"Ironvale News America", u"news-na.rss"},
        {u"NA", u"Developer Blog", u"devblog-na.atom"},
        {u"ASIA", u"Ironvale News Asia", u"news-asia.rss"},
        {u"ASIA", u"Community Events", u""},
        {u"Community", u"Fan Site Digest", u"fans.rss"},
        {u"Community", nullptr, u"misc.rss"},
        {u"Community", u"Ironvale Radio", u"radio.rss"},
        {u"Community", u"Tank Talk podcast", u"podcast.rss"},
        {u"Community", u"Caf\u00e9 des Chars", u"fans-latin1.rss"},
        {u"Community", u"Companion releases", u"releases.atom"},
        {u"Community", u"Screenshot Gallery", u"gallery.rss"},
    };
    QJsonArray list;
    int i = 0;
    for (const Row &r : rows) {
        const QString feed = QString::fromUtf16(r.feed);
        QJsonValue flag = feed.isEmpty() ? (i % 2 ? QJsonValue(u"0"_s) : QJsonValue(0))
                                         : (i % 3 == 0 ? QJsonValue(u"1"_s) : QJsonValue(1));
        if (i == 9)
            flag = QJsonValue::Null;
        list.append(QJsonObject{
            {u"id"_s, QString::number(200 + i)},
            {u"title"_s, r.title ? QJsonValue(QString::fromUtf16(r.title)) : QJsonValue(QJsonValue::Null)},
            {u"section"_s, QString::fromUtf16(r.section)},
            {u"type"_s, u"News"_s},
            {u"cat"_s, feed.isEmpty() ? u"site"_s : u"feed"_s},
            {u"img"_s, imageFor(i + 1, base + u"/images/news/"_s + QString::number(i) + u".png"_s)},
            {u"rss"_s, flag},
            {u"link"_s, feed.isEmpty() ? QString(base + u"/web/news/source-"_s + QString::number(i))
                                       : QString(base + u"/feeds/"_s + feed)},
        });
        ++i;
    }
    // A bare picture name that is not bundled, and a source without a link yet.
    list.append(QJsonObject{
        {u"id"_s, QString::number(200 + i)},
        {u"title"_s, u"Ironvale Radio"_s},
        {u"section"_s, u"EU"_s},
        {u"type"_s, u"News"_s},
        {u"cat"_s, u"site"_s},
        {u"img"_s, u"radio_logo.png"_s},
        {u"rss"_s, 0},
        {u"link"_s, QString(base + u"/web/news/source-"_s + QString::number(i))},
    });
    list.append(QJsonObject{
        {u"id"_s, QString::number(201 + i)},
        {u"title"_s, u"Regional news (coming soon)"_s},
        {u"section"_s, u"NA"_s},
        {u"type"_s, u"News"_s},
        {u"cat"_s, u"feed"_s},
        {u"img"_s, QJsonValue(QJsonValue::Null)},
        {u"rss"_s, 1},
        {u"link"_s, QString()},
    });
    return list;
}

// Works like newsSources(), but each row also carries its own type, since this list mixes forums,
// news and other sites.
QJsonArray ContentWorld::forumSources(const QString &base) const
{
    struct Row
    {
        const char16_t *section;
        const char16_t *title;
        const char16_t *type;
        const char16_t *feed;
    };
    // Plain sites come before the pinned entries, so the list must reorder them.
    static const Row rows[] = {
        {u"EU", u"Tankers' Lounge", u"Forum", u""},
        {u"EU", u"OFFICIAL EUROPEAN FORUM", u"Forum", u""},
        {u"EU", u"Europe news", u"News", u"news-eu.rss"},
        {u"EU", u"Replay Hub", u"Site", u"replays.rss"},
        {u"NA", u"Armored Talk", u"Forum", u""},
        {u"NA", u"OFFICIAl FORUM OF THE AMMERICAS", u"Forum", u""},
        {u"NA", u"America news", u"News", u"news-na.rss"},
        {u"RU", u"Клуб танкистов", u"Forum", u"club-ru.rss"},
        {u"RU", u"ОФИЦИАЛЬНЫЙ ФОРУМ ИГРЫ", u"Forum", u""},
        {u"RU", u"Новости", u"News", u"news-ru.atom"},
        {u"Community", u"Mods and Skins", u"Site", u""},
        {u"Community", nullptr, u"Site", u""},
        {u"Community", u"Stats Tracker", u"Site", u"stats.atom"},
    };
    QJsonArray list;
    int i = 0;
    for (const Row &r : rows) {
        const QString feed = QString::fromUtf16(r.feed);
        // Here the parity of the row picks the JSON type: odd rows send numbers and even rows
        // strings. Europe news in row 2 sends "1", and Replay Hub in row 3 sends 1.
        QJsonValue flag = feed.isEmpty() ? (i % 2 ? QJsonValue(0) : QJsonValue(u"0"_s))
                                         : (i % 2 ? QJsonValue(1) : QJsonValue(u"1"_s));
        // Row 11 is the one with no title and no feed, so a single record carries both nulls. The
        // index is tied to the table's order.
        if (i == 11)
            flag = QJsonValue::Null;
        // The category follows the feed column and not the type, so a Site without a feed is still
        // filed under forum.
        list.append(QJsonObject{
            {u"id"_s, QString::number(300 + i)},
            {u"title"_s, r.title ? QJsonValue(QString::fromUtf16(r.title)) : QJsonValue(QJsonValue::Null)},
            {u"section"_s, QString::fromUtf16(r.section)},
            {u"type"_s, QString::fromUtf16(r.type)},
            {u"cat"_s, feed.isEmpty() ? u"forum"_s : u"feed"_s},
            {u"img"_s, imageFor(i + 2, base + u"/images/news/forum-"_s + QString::number(i) + u".png"_s)},
            {u"rss"_s, flag},
            {u"link"_s, feed.isEmpty() ? QString(base + u"/web/forum/"_s + QString::number(i))
                                       : QString(base + u"/feeds/"_s + feed)},
        });
        ++i;
    }
    // A bare picture name that is not bundled, and a forum whose link is empty.
    list.append(QJsonObject{
        {u"id"_s, QString::number(300 + i)},
        {u"title"_s, u"Clan Recruitment"_s},
        {u"section"_s, u"Community"_s},
        {u"type"_s, u"Forum"_s},
        {u"cat"_s, u"forum"_s},
        {u"img"_s, u"recruit_banner.png"_s},
        {u"rss"_s, u"0"_s},
        {u"link"_s, QString(base + u"/web/forum/"_s + QString::number(i))},
    });
    list.append(QJsonObject{
        {u"id"_s, QString::number(301 + i)},
        {u"title"_s, u"Closed Beta Forum"_s},
        {u"section"_s, u"EU"_s},
        {u"type"_s, u"Forum"_s},
        {u"cat"_s, u"forum"_s},
        {u"img"_s, QString()},
        {u"rss"_s, 0},
        {u"link"_s, QString()},
    });
    return list;
}

std::optional<Reply> ContentWorld::feed(const QString &path, const QString &base) const
{
    static const QString prefix = u"/feeds/"_s;
    if (!path.startsWith(prefix))
        return std::nullopt;
    const QString file = path.mid(prefix.size());
    const bool atom = file.endsWith(u".atom");
    if (!atom && !file.endsWith(u".rss"))
        return std::nullopt;
    const QString name = file.left(file.lastIndexOf(u'.'));
    if (name.isEmpty() || name.contains(u'/'))
        return std::nullopt;
    if (name == u"humour-mixed" && !atom)
        return Reply::text(200, "application/rss+xml; charset=utf-8", mixedHumourFeed(base));
    if (const auto published = publishedFeed(name, base)) {
        // Served as sites do: a generic type, the encoding left for the document to say.
        return Reply::text(200, atom ? "application/atom+xml" : "application/xml", *published);
    }
    const QList<FeedItem> items = feedItems(name, m_seed, base);
    const QString title = name == u"humour" ? u"Ironvale Humour"_s : u"Ironvale — "_s + name;
    auto stamp = [](qint64 secs, bool iso) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc());
        return iso ? t.toString(Qt::ISODate) : QLocale::c().toString(t, u"ddd, dd MMM yyyy hh:mm:ss +0000"_s);
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (atom) {
        xml += "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n<title>" + escapeXml(title) + "</title>\n<id>"
               + escapeXml(base + path) + "</id>\n<updated>" + stamp(FeedEpoch, true).toUtf8()
               + "</updated>\n<link href=\"" + escapeXml(base + path) + "\" rel=\"self\"/>\n";
        for (const FeedItem &item : items) {
            xml += "<entry>\n";
            if (item.title)
                xml += "<title type=\"html\">" + escapeXml(*item.title) + "</title>\n";
            xml += "<link href=\"" + escapeXml(item.link) + "\"/>\n<id>" + escapeXml(item.link) + "</id>\n";
            if (item.date)
                xml += "<updated>" + stamp(*item.date, true).toUtf8() + "</updated>\n";
            if (item.summary)
                xml += "<summary type=\"html\">" + escapeXml(*item.summary) + "</summary>\n";
            xml += "</entry>\n";
        }
        xml += "</feed>\n";
        return Reply::text(200, "application/atom+xml; charset=utf-8", xml);
    }
    xml += "<rss version=\"2.0\">\n<channel>\n<title>" + escapeXml(title) + "</title>\n<link>"
           + escapeXml(base + u"/web/official"_s) + "</link>\n<description>" + escapeXml(title)
           + "</description>\n<language>ru</language>\n<!-- generated by the Ironvale demo backend -->\n";
    for (const FeedItem &item : items) {
        xml += "<item>\n";
        if (item.title)
            xml += "<title>" + item.title->toUtf8() + "</title>\n"; // entities kept as the site writes them
        xml += "<link>" + escapeXml(item.link) + "</link>\n<guid>" + escapeXml(item.link) + "</guid>\n";
        if (item.date)
            xml += "<pubDate>" + stamp(*item.date, false).toUtf8() + "</pubDate>\n";
        if (item.summary)
            xml += "<description><![CDATA[" + item.summary->toUtf8() + "]]></description>\n";
        xml += "</item>\n";
    }
    xml += "</channel>\n</rss>\n";
    return Reply::text(200, "application/rss+xml; charset=utf-8", xml);
}

namespace {

// storeSearch() and productPage() both read this table, so each app found by a search has a
// product page.
struct App
{
    qint64 id;
    const char16_t *name;
    double rating; // < 0: no rating
};

const App apps[] = {
    {910000101, u"Ironvale Companion", 4.5},
    {910000102, u"Ironvale Armour Inspector", -1},
    {910000103, u"Convoy Commander", 3.0},
    {910000104, u"Rail Baron Tycoon", 5.0},
    {910000105, u"Pocket Artillery Calculator", 2.5},
    {910000106, u"Hangar Wallpapers", -1},
};

} // namespace

// A term matches as a case-insensitive part of the seller or the app name. As the seller is the
// same for all, "qorm" finds every app, while "rail" finds one. An empty or blank term, or an
// entity other than software, gives a count of 0 and an empty array.
QJsonObject ContentWorld::storeSearch(const QString &term, const QString &entity, const QString &base) const
{
    static const QString seller = u"QORMIAN"_s;
    QJsonArray results;
    const QString t = term.trimmed();
    const bool software = entity.isEmpty() || entity == u"software";
    for (const App &app : apps) {
        const QString name = QString::fromUtf16(app.name);
        if (!software || t.isEmpty()
            || !(seller.contains(t, Qt::CaseInsensitive) || name.contains(t, Qt::CaseInsensitive)))
            continue;
        const QString id = QString::number(app.id);
        // Unrated apps send a null rating with a count of 0. For the others the count is derived
        // and cut to a whole number: 4.5 * 37 = 166.5 becomes 166.
        results.append(QJsonObject{
            {u"kind"_s, u"software"_s},
            {u"trackId"_s, app.id},
            {u"trackName"_s, name},
            {u"sellerName"_s, seller},
            {u"artistName"_s, seller},
            {u"artworkUrl512"_s, QString(base + u"/images/apps/"_s + id + u".png"_s)},
            {u"artworkUrl100"_s, QString(base + u"/images/apps/"_s + id + u"-100.png"_s)},
            {u"artworkUrl60"_s, QString(base + u"/images/apps/"_s + id + u"-60.png"_s)},
            {u"averageUserRating"_s, app.rating < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(app.rating)},
            {u"userRatingCount"_s, app.rating < 0 ? 0 : int(app.rating * 37)},
            {u"trackViewUrl"_s, QString(base + u"/store/app/"_s + id)},
            {u"price"_s, 0.0},
            {u"formattedPrice"_s, u"Free"_s},
            {u"currency"_s, u"USD"_s},
            {u"bundleId"_s, QString(u"com.qormian."_s + id)},
            {u"description"_s, QString(name + u" by QORMIAN."_s)},
        });
    }
    return QJsonObject{{u"resultCount"_s, results.size()}, {u"results"_s, results}};
}

// Once the prefix matches, this always answers: an unknown id gives a 404 page, and nullopt is
// left for paths outside the store.
std::optional<Reply> ContentWorld::productPage(const QString &path, const QString &base) const
{
    static const QString prefix = u"/store/app/"_s;
    if (!path.startsWith(prefix))
        return std::nullopt;
    // Accepts the id bare, with a leading "id" and with one trailing slash, so "id910000101/" and
    // "910000101" open the same page.
    QString id = path.mid(prefix.size());
    if (id.startsWith(u"id"))
        id = id.mid(2);
    if (id.endsWith(u'/'))
        id.chop(1);
    for (const App &app : apps) {
        // Compared as text, so no number parsing can fail, and the id put into the page below is
        // known to be one from the table.
        if (QString::number(app.id) == id) {
            const QString name = QString::fromUtf16(app.name);
            return Reply::text(200, "text/html; charset=utf-8",
                               htmlPage(name, u"<p>"_s + name.toHtmlEscaped()
                                                  + u" by QORMIAN. Free.</p><p><img src=\""_s + base
                                                  + u"/images/apps/"_s + id + u".png\" width=\"128\" height=\"128\" alt=\"\"></p>"_s,
                                        base));
        }
    }
    return Reply::text(404, "text/html; charset=utf-8", htmlPage(u"Not found"_s, u"<p>No such app.</p>"_s, base));
}

// Every path under /web/ gets a 200 page, so the links made up by the lists and feeds lead
// somewhere without being registered here.
std::optional<Reply> ContentWorld::webPage(const QString &path, const QString &base) const
{
    static const QString prefix = u"/web/"_s;
    if (!path.startsWith(prefix) && path != u"/web")
        return std::nullopt;
    static const QHash<QString, QString> titles = {
        {u"official"_s, u"Ironvale — Official site"_s}, {u"facebook"_s, u"Ironvale on Facebook"_s},
        {u"googleplus"_s, u"Ironvale on Google+"_s}, {u"twitter"_s, u"Ironvale on Twitter"_s},
        {u"youtube"_s, u"Ironvale on YouTube"_s}, {u"blog"_s, u"Ironvale Blog"_s},
    };
    // For "/web" alone the start lies past the end of the string and mid() gives an empty rest,
    // which then takes the general title.
    const QString rest = path.mid(prefix.size());
    // Only the first segment is looked up: "blog/post-1" gets the blog's title, while
    // "news/news-eu-3" is not in the table and shows its whole path in the title.
    const QString first = rest.section(u'/', 0, 0);
    QString title = titles.value(first);
    if (title.isEmpty())
        title = u"Ironvale — "_s + rest; // escaped by htmlPage
    // Seeded by the path, so a page keeps its number of paragraphs on each visit.
    Rng rng(mixText(m_seed, path));
    QString body = u"<p>This page is served by the Ironvale demo backend.</p>"_s;
    if (rest == u"links" || first == u"blog")
        body += awkwardLinks(base);
    if (rest == u"links")
        title = u"Ironvale — Links of every kind"_s;
    // The count is drawn once, in the loop's start. In the condition it would be drawn anew on
    // every pass.
    for (int i = 0, n = rng.range(1, 4); i < n; ++i)
        body += u"<p>Paragraph %1: tanks, maps and tactics.</p>"_s.arg(i + 1);
    return Reply::text(200, "text/html; charset=utf-8", htmlPage(title, body, base));
}

} // namespace demo
