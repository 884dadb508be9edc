/*
 * Fetches a feed and turns it into signals: the feed's info at most once, then its items, then a
 * finish or a failure. parse() starts a run, read() gives the whole body to the XML reader, and
 * readSome() walks it in turns, passing elements to readItem() and readChannelElement(). The
 * object in m_run stands for the run: deleting it cancels the waiting turn, and finding it null
 * after a signal means a slot stopped the parsing.
 */
#include "FeedParser.h"

#include "FeedsLog.h"
#include "services/HttpClient.h"
#include "vocabulary/Helper.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// RFC 822 dates of RSS ("Thu, 18 Dec 2025 09:00:00 +0000", also with "GMT"),
// ISO 8601 dates of Atom and Dublin Core. Invalid when neither reads.
QDateTime parseDate(QString text)
{
    text = text.simplified();
    if (text.isEmpty())
        return {};
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (date.isValid())
        return date;
    // The RFC 822 reading below gets a numeric offset in place of a zone name: "18 Dec 2025
    // 09:00:00 GMT" becomes "18 Dec 2025 09:00:00 +0000".
    for (const QString &zone : {u" GMT"_s, u" UTC"_s, u" UT"_s, u" Z"_s}) {
        if (text.endsWith(zone)) {
            text = text.chopped(zone.size()) + u" +0000"_s;
            break;
        }
    }
    date = QDateTime::fromString(text, Qt::RFC2822Date);
    return date;
}

} // namespace

FeedParser::FeedParser(HttpClient &http, const QUrl &url, QObject *parent)
    : QObject(parent), m_http(http), m_url(url)
{
}

FeedParser::~FeedParser()
{
    // Ends the run while m_xml and m_bytes still exist; as a child object it would otherwise be
    // deleted only after them.
    delete m_run.data();
}

void FeedParser::parse()
{
    // A call during a run drops that run first, so its queued turn cannot go on reading the new
    // run's state.
    delete m_run.data();
    m_run = new QObject(this);
    m_stopped = false;
    m_xml.clear();
    m_bytes.clear();
    m_atom = false;
    m_sawRoot = false;
    m_info = {};
    m_infoReported = false;
    emit parsingStarted();

    QObject *run = m_run;
    // The failure is queued, so parsingFailed comes after parse() has returned. The message names
    // the scheme, such as "file:", or the full address when it has none.
    if (!Helper::isWebAddress(m_url)) {
        // Nothing is read from an address that is not http or https.
        QTimer::singleShot(0, run, [this] {
            fail(u"Not an http or https address: %1"_s.arg(m_url.scheme().isEmpty()
                                                                ? m_url.toString()
                                                                : m_url.scheme() + u':'));
        });
        return;
    }
    m_http.fetch(
        m_url, MaxFeedBytes, run, [this](const RawResponse &response) { read(response.body); },
        [this](const HttpError &error) { fail(error.message); });
}

// Ends the run without a signal; does nothing when no run is active.
void FeedParser::stopParsing()
{
    if (!m_run)
        return;
    m_stopped = true;
    delete m_run.data();
    m_xml.clear();
    m_bytes.clear();
}

void FeedParser::read(const QByteArray &bytes)
{
    m_bytes = bytes; // the reader reads from this copy
    m_xml.addData(m_bytes);
    readSome();
}

void FeedParser::fail(const QString &error)
{
    // The run is cleared before the signal, so a slot may call parse() again without its new state
    // being wiped here.
    finishRun();
    emit parsingFailed(error);
}

void FeedParser::finishRun()
{
    delete m_run.data();
    m_xml.clear();
    m_bytes.clear();
}

QString FeedParser::readText()
{
    // Text inside nested tags is kept, so "A <b>B</b>" reads as "A B"; by default a child element
    // would be an error.
    return m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

void FeedParser::readSome()
{
    int items = 0;
    // Only items count towards the limit. m_run is tested each time because readItem() emits
    // signals whose slots may stop the run.
    while (m_run && items < ItemsPerTurn && !m_xml.atEnd()) {
        if (m_xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = m_xml.name();
        if (!m_sawRoot) {
            m_sawRoot = true;
            m_atom = name == u"feed";
            if (!m_atom && name != u"rss" && name != u"RDF")
                return fail(u"Not an RSS or Atom feed (root element %1)"_s.arg(name));
            continue;
        }
        // The channel is entered, not read as a unit, so items are found both inside it and beside
        // it, as under an RDF root.
        if (!m_atom && name == u"channel")
            continue; // its children are read one by one
        if (name == (m_atom ? u"entry" : u"item")) {
            readItem(m_atom);
            ++items;
            continue;
        }
        readChannelElement(m_atom);
    }
    if (!m_run)
        return; // stopped from a callback
    // Comes before the end test because atEnd() is also true after an error.
    if (m_xml.hasError())
        return fail(u"Feed not readable: %1 (line %2)"_s.arg(m_xml.errorString())
                        .arg(m_xml.lineNumber()));
    if (m_xml.atEnd()) {
        if (!m_sawRoot)
            return fail(u"The feed is empty"_s);
        // Still unreported here when the feed had no items.
        if (!m_infoReported) {
            m_infoReported = true;
            emit parsedFeedInfo(m_info);
            if (!m_run)
                return;
        }
        finishRun();
        emit parsingFinished();
        return;
    }
    // Gives the event loop a turn before the next batch; the reader keeps its position, and the
    // timer dies with m_run.
    QTimer::singleShot(0, m_run.data(), [this] { readSome(); });
}

void FeedParser::readChannelElement(bool atom)
{
    // In RSS the channel's own elements have no namespace (an atom:link is not its link).
    const bool own = atom || m_xml.namespaceUri().isEmpty();
    const QStringView name = m_xml.name();
    // The first non-empty value wins. Each branch consumes its element up to the end tag, which
    // the loop in readSome() relies on.
    if (own && name == u"title" && m_info.title.isEmpty()) {
        m_info.title = readText().simplified();
    } else if (own && name == u"link" && m_info.link.isEmpty()) {
        m_info.link = atom ? m_xml.attributes().value(u"href"_s).toString() : readText().trimmed();
        if (atom)
            m_xml.skipCurrentElement();
    } else {
        m_xml.skipCurrentElement();
    }
}

void FeedParser::readItem(bool atom)
{
    FeedItem item;
    std::optional<QString> content;
    QString guid;
    QDateTime published;
    // Fallback values are collected apart and applied after the loop, so the order of elements
    // within an item does not matter.
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        const bool own = atom || m_xml.namespaceUri().isEmpty();
        if (own && name == u"title") {
            item.title = readText();
        } else if (own && name == (atom ? u"summary" : u"description")) {
            item.summary = readText();
        } else if (name == (atom ? u"content" : u"encoded")) {
            // Matched without a namespace test, since RSS writes this element as content:encoded.
            content = readText();
        } else if (own && name == u"link") {
            if (atom) {
                const QXmlStreamAttributes a = m_xml.attributes();
                const QStringView rel = a.value(u"rel"_s);
                // A link without rel counts as "alternate"; others, such as rel="self", are passed
                // over.
                if ((rel.isEmpty() || rel == u"alternate") && item.link.isEmpty())
                    item.link = a.value(u"href"_s).toString().trimmed();
                m_xml.skipCurrentElement();
            } else {
                item.link = readText().trimmed();
            }
        } else if (!atom && own && name == u"guid") {
            // Read before readText() moves past the start tag. A missing attribute differs from
            // "false", so a plain guid counts as a link.
            const bool permalink = m_xml.attributes().value(u"isPermaLink"_s) != u"false";
            const QString text = readText().trimmed();
            if (permalink)
                guid = text;
        } else if (own && name == (atom ? u"updated" : u"pubDate")) {
            item.date = parseDate(readText());
        } else if (name == (atom ? u"published" : u"date")) {
            published = parseDate(readText());
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError())
        return; // the caller reports the failure; a broken item is not reported
    // Tests presence, not length: an empty description still keeps the content out.
    if (!item.summary && content)
        item.summary = content;
    if (item.link.isEmpty())
        item.link = guid;
    if (!item.date.isValid())
        item.date = published;
    // The info goes out ahead of the first item, holding what was read so far; channel elements
    // after that item are not in it.
    if (!m_infoReported) {
        m_infoReported = true;
        emit parsedFeedInfo(m_info);
        if (!m_run)
            return;
    }
    emit parsedItem(item);
}
