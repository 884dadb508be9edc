#include "FeedDocument.h"

#include "FeedDates.h"
#include "FeedRows.h"
#include "HtmlText.h"
#include "vocabulary/Helper.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamEntityResolver>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const QString Rss1Ns = u"http://purl.org/rss/1.0/"_s;
const QString AtomNs = u"http://www.w3.org/2005/Atom"_s;
const QString Atom03Ns = u"http://purl.org/atom/ns#"_s;
const QString ContentNs = u"http://purl.org/rss/1.0/modules/content/"_s;
const QString DcNs = u"http://purl.org/dc/elements/1.1/"_s;
const QString RdfNs = u"http://www.w3.org/1999/02/22-rdf-syntax-ns#"_s;
const QString ItunesNs = u"http://www.itunes.com/dtds/podcast-1.0.dtd"_s;
const QString XmlNs = u"http://www.w3.org/XML/1998/namespace"_s;

bool isMediaNs(QStringView ns)
{
    return ns == u"http://search.yahoo.com/mrss/" || ns == u"http://search.yahoo.com/mrss";
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Removes byte order marks and blanks in front of the document.
void trimFront(QByteArray &bytes)
{
    qsizetype at = 0;
    for (;;) {
        if (bytes.size() >= at + 3 && bytes.at(at) == '\xEF' && bytes.at(at + 1) == '\xBB'
            && bytes.at(at + 2) == '\xBF')
            at += 3;
        else if (at < bytes.size() && isBlank(bytes.at(at)))
            ++at;
        else
            break;
    }
    if (at > 0)
        bytes.remove(0, at); // in place: no second copy of a large feed
}

// The span of the declaration's encoding value, or {-1, 0}.
std::pair<qsizetype, qsizetype> declaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {-1, 0};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {-1, 0};
    const QByteArray declaration = bytes.left(end);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0)
        return {-1, 0};
    qsizetype i = key + 8;
    while (i < end && (isBlank(declaration.at(i)) || declaration.at(i) == '='))
        ++i;
    if (i >= end || (declaration.at(i) != '"' && declaration.at(i) != '\''))
        return {-1, 0};
    const qsizetype close = declaration.indexOf(declaration.at(i), i + 1);
    if (close < 0)
        return {-1, 0};
    return {i + 1, close - i - 1};
}

QByteArray reencoded(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    trimFront(utf8);
    // The declaration (unchanged in length up to its value) now says UTF-8.
    const auto newSpan = declaredEncoding(utf8);
    if (newSpan.first >= 0)
        utf8.replace(newSpan.first, newSpan.second, "UTF-8");
    return utf8;
}

// Control characters XML does not allow (a stray form feed or escape pasted
// into a title) become blanks, so that they do not end the document there.
void blankControlCharacters(QByteArray &bytes)
{
    const auto forbidden = [](char c) {
        return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    };
    const char *data = bytes.constData();
    if (std::none_of(data, data + bytes.size(), forbidden))
        return; // the usual case: nothing copied
    std::replace_if(bytes.begin(), bytes.end(), forbidden, ' ');
}

// The fully expanded entities of the document's own type declaration, and
// HTML's named characters for the names it does not declare. Every expansion
// counts against one budget; once spent, the reader stops with an error.
class EntityResolver : public QXmlStreamEntityResolver
{
public:
    explicit EntityResolver(qint64 budget) : m_budget(budget) {}

    void declare(const QString &name, const QString &value)
    {
        if (!m_declared.contains(name))
            m_declared.insert(name, value);
    }
    bool overflowed() const { return m_overflowed; }

    // The text of `name`; null when unknown or over the budget.
    QString text(const QString &name)
    {
        QString value = m_declared.contains(name) ? expand(name, 0) : HtmlText::decodeEntity(name);
        if (value.isNull())
            return {};
        if (!charge(value.size()))
            return {};
        return value;
    }

    QString resolveUndeclaredEntity(const QString &name) override
    {
        const QString value = text(name);
        if (value.isNull())
            return {};
        // Handed back as character data: no entity text is read as markup.
        QString escaped = value;
        escaped.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s);
        return escaped;
    }

private:
    bool charge(qint64 size)
    {
        m_spent += size;
        if (m_spent > m_budget)
            m_overflowed = true;
        return !m_overflowed;
    }

    QString expand(const QString &name, int depth)
    {
        if (const auto it = m_expanded.constFind(name); it != m_expanded.cend())
            return *it;
        if (depth > 32 || m_overflowed)
            return {};
        const QString raw = m_declared.value(name);
        QString out;
        const QStringView v(raw);
        for (qsizetype i = 0; i < v.size(); ++i) {
            const qsizetype semi = v.at(i) == u'&' ? v.indexOf(u';', i + 1) : -1;
            if (semi < 0) {
                out.append(v.at(i));
                continue;
            }
            const QString inner = v.mid(i + 1, semi - i - 1).toString();
            QString part;
            if (inner == u"amp")
                part = u"&"_s;
            else if (inner == u"lt")
                part = u"<"_s;
            else if (m_declared.contains(inner))
                part = expand(inner, depth + 1);
            else
                part = HtmlText::decodeEntity(inner);
            if (part.isNull())
                return {};
            out.append(part);
            i = semi;
            if (out.size() > m_budget) {
                m_overflowed = true;
                return {};
            }
        }
        // What is kept counts too: many large entities do not add up unseen.
        if (!charge(out.size()))
            return {};
        m_expanded.insert(name, out);
        return out;
    }

    QHash<QString, QString> m_declared;
    QHash<QString, QString> m_expanded;
    qint64 m_budget;
    qint64 m_spent = 0;
    bool m_overflowed = false;
};

// Takes the document type's internal subset out of the bytes (blanked, lines
// kept) and gives its general entities to `entities`, so that the reader
// expands none of them on its own.
void takeInternalSubset(QByteArray &bytes, EntityResolver &entities)
{
    const qsizetype doctype = bytes.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return;
    const qsizetype firstElement = [&] {
        for (qsizetype i = bytes.indexOf('<'); i >= 0; i = bytes.indexOf('<', i + 1)) {
            if (i + 1 < bytes.size() && bytes.at(i + 1) != '?' && bytes.at(i + 1) != '!')
                return i;
        }
        return bytes.size();
    }();
    if (doctype > firstElement)
        return;
    // The first of `stops` from `from` on, outside quoted strings and comments; -1 when none.
    const auto scan = [&bytes](qsizetype from, const char *stops) -> qsizetype {
        char quote = 0;
        for (qsizetype i = from; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '<' && bytes.mid(i, 4) == "<!--") {
                const qsizetype end = bytes.indexOf("-->", i + 4);
                if (end < 0)
                    return -1;
                i = end + 2;
            } else if (c != 0 && std::strchr(stops, c)) {
                return i;
            }
        }
        return -1;
    };
    const qsizetype open = scan(doctype + 9, "[>");
    if (open < 0 || bytes.at(open) != '[')
        return;
    const qsizetype close = scan(open + 1, "]");
    if (close < 0)
        return;
    const QString subset = QString::fromUtf8(bytes.constData() + open + 1, close - open - 1);
    // One per thread: feeds are read on pool threads.
    static thread_local const QRegularExpression entity(
        uR"re(<!ENTITY\s+([^\s%"'>]+)\s+(?:"([^"]*)"|'([^']*)')\s*>)re"_s);
    for (auto it = entity.globalMatch(subset); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        entities.declare(m.captured(1), m.hasCaptured(2) ? m.captured(2) : m.captured(3));
    }
    for (qsizetype i = open; i <= close; ++i) {
        if (bytes.at(i) != '\n')
            bytes[i] = ' ';
    }
}

class Reader
{
public:
    Reader(QByteArray utf8, const QUrl &address, qint64 textLimit,
           const std::atomic_bool *cancelled)
        : m_address(address), m_entities(textLimit), m_cancelled(cancelled)
    {
        takeInternalSubset(utf8, m_entities);
        m_bytes = std::move(utf8);
        m_xml.setEntityResolver(&m_entities);
        feedMore();
    }

    FeedDocument::Result run()
    {
        while (next()) {
            if (m_xml.tokenType() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = m_xml.name();
            if (!m_result.sawRoot) {
                m_result.sawRoot = true;
                m_atom = name == u"feed";
                m_rootNs = m_xml.namespaceUri().toString();
                if (!m_atom && name != u"rss" && name != u"RDF") {
                    m_result.error = u"Not an RSS or Atom feed (root element %1)"_s.arg(name);
                    return m_result;
                }
                continue;
            }
            if (!m_atom && own() && name == u"channel")
                continue; // its children are read one by one
            if (own() && name == (m_atom ? u"entry" : u"item")) {
                readItem();
                continue;
            }
            readChannelElement();
        }
        if (m_cancelled && m_cancelled->load())
            m_result.error = u"Stopped"_s;
        else if (m_entities.overflowed())
            m_result.error = u"The feed's entities expand to more text than it may hold"_s;
        else if (m_tooDeep)
            m_result.error = u"Elements nested deeper than %1"_s.arg(FeedDocument::MaxDepth);
        else if (m_xml.hasError())
            m_result.error = u"Feed not readable: %1 (line %2)"_s.arg(m_xml.errorString())
                                 .arg(m_xml.lineNumber());
        else if (!m_result.sawRoot)
            m_result.error = u"The feed is empty"_s;
        return m_result;
    }

private:
    int depth() const { return int(m_bases.size()); }
    QUrl base() const { return m_bases.isEmpty() ? m_address : m_bases.last(); }

    // The reader gets the document a piece at a time, so that it never holds
    // a decoded copy of the whole.
    static constexpr qsizetype ChunkBytes = qsizetype(64) * 1024;
    void feedMore()
    {
        const qsizetype size = qMin(ChunkBytes, m_bytes.size() - m_fed);
        m_xml.addData(m_bytes.mid(m_fed, size));
        m_fed += size;
        if (m_fed >= m_bytes.size())
            m_bytes.clear();
    }
    bool moreToFeed() const { return m_fed < m_bytes.size(); }

    QXmlStreamReader::TokenType readNext()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token != QXmlStreamReader::Invalid
                || m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || !moreToFeed())
                return token;
            feedMore();
        }
    }

    // The next token, the element stack (depth and xml:base) kept up to date.
    bool next()
    {
        if (m_xml.atEnd() || m_xml.hasError() || (m_cancelled && m_cancelled->load()))
            return false;
        switch (readNext()) {
        case QXmlStreamReader::StartElement: {
            if (depth() >= FeedDocument::MaxDepth) {
                m_tooDeep = true;
                m_xml.raiseError(u"Nested too deeply"_s);
                return false;
            }
            static const QString baseName = u"base"_s;
            const QStringView value = m_xml.attributes().value(XmlNs, baseName);
            m_bases.append(value.isEmpty() ? base() : base().resolved(QUrl(value.trimmed().toString())));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!m_bases.isEmpty())
                m_bases.removeLast();
            break;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
        return true;
    }

    bool own() const
    {
        const QStringView ns = m_xml.namespaceUri();
        return ns.isEmpty() || ns == m_rootNs || ns == Rss1Ns
            || (m_atom && (ns == AtomNs || ns == Atom03Ns));
    }

    // Skips the element just started (the reader on its StartElement).
    void skip()
    {
        const int from = depth();
        while (depth() >= from && next()) {
        }
    }

    // The text of the element just started, its child elements' text included
    // (their tags kept as plain HTML tags, their text escaped, so that the
    // HTML-to-text conversion parts their words).
    QString readText()
    {
        const int from = depth();
        QString text;
        while (next()) {
            switch (m_xml.tokenType()) {
            case QXmlStreamReader::Characters:
                if (depth() == from) {
                    text.append(m_xml.text());
                } else {
                    QString part = m_xml.text().toString();
                    text.append(part.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s));
                }
                break;
            case QXmlStreamReader::EntityReference: {
                const QString value = m_entities.text(m_xml.name().toString());
                text.append(value.isNull() ? u'&' + m_xml.name() + u';' : value);
                break;
            }
            case QXmlStreamReader::StartElement:
                text.append(u'<' + m_xml.name() + u'>');
                break;
            case QXmlStreamReader::EndElement:
                if (depth() < from)
                    return text;
                text.append(u"</"_s + m_xml.name() + u'>');
                break;
            default:
                break;
            }
        }
        return text;
    }

    // A link, resolved against the base in force; as written when it resolves
    // to nothing that can be opened.
    QString resolvedLink(const QString &written) const
    {
        const QString trimmed = written.trimmed();
        if (trimmed.isEmpty())
            return {};
        const QUrl url = base().resolved(QUrl(trimmed));
        return Helper::isWebAddress(url) ? url.toString() : trimmed;
    }

    QUrl pictureAddress(QStringView written) const
    {
        const QUrl url = base().resolved(QUrl(written.trimmed().toString()));
        return Helper::isWebAddress(url) ? url : QUrl();
    }

    void readChannelElement()
    {
        const QStringView name = m_xml.name();
        if (own() && name == u"title" && m_result.info.title.isEmpty()) {
            m_result.info.title = readText().simplified();
        } else if (own() && name == u"link" && m_result.info.link.isEmpty()) {
            if (m_atom) {
                const QXmlStreamAttributes a = m_xml.attributes();
                const QStringView rel = a.value(u"rel"_s);
                if (rel.isEmpty() || rel == u"alternate")
                    m_result.info.link = resolvedLink(a.value(u"href"_s).toString());
                skip();
            } else {
                m_result.info.link = resolvedLink(readText());
            }
        } else {
            skip();
        }
    }

    void readItem()
    {
        const int itemDepth = depth();
        FeedItem item;
        std::optional<QString> content;
        QString permalink, guid, about, atomId;
        QDateTime published, updated, dcDate;
        QUrl enclosure, mediaThumbnail, mediaContent, itunesImage;
        about = m_xml.attributes().value(RdfNs, u"about"_s).toString();
        // Media containers whose children count as the item's own.
        QList<int> containers;
        while (next()) {
            const QXmlStreamReader::TokenType token = m_xml.tokenType();
            if (token == QXmlStreamReader::EndElement) {
                if (depth() < itemDepth)
                    break;
                if (!containers.isEmpty() && depth() < containers.last())
                    containers.removeLast();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const int parent = containers.isEmpty() ? itemDepth : containers.last();
            if (depth() != parent + 1) {
                skip();
                continue;
            }
            const QStringView ns = m_xml.namespaceUri();
            const QStringView name = m_xml.name();
            const QXmlStreamAttributes a = m_xml.attributes();
            const bool mine = own() && containers.isEmpty();
            if (mine && name == u"title") {
                const QString text = readText();
                if (!item.title)
                    item.title = text;
            } else if (mine && name == (m_atom ? u"summary" : u"description")) {
                const QString text = readText();
                if (!item.summary)
                    item.summary = text;
            } else if ((m_atom && mine && name == u"content")
                       || (ns == ContentNs && name == u"encoded")) {
                const QString text = readText();
                if (!content)
                    content = text;
            } else if (mine && name == u"link") {
                if (m_atom) {
                    const QStringView rel = a.value(u"rel"_s);
                    if ((rel.isEmpty() || rel == u"alternate") && item.link.isEmpty())
                        item.link = resolvedLink(a.value(u"href"_s).toString());
                    else if (rel == u"enclosure" && a.value(u"type"_s).startsWith(u"image/")
                             && enclosure.isEmpty())
                        enclosure = pictureAddress(a.value(u"href"_s));
                    skip();
                } else {
                    const QString text = resolvedLink(readText());
                    if (item.link.isEmpty())
                        item.link = text;
                }
            } else if (!m_atom && mine && name == u"guid") {
                const bool isPermalink = a.value(u"isPermaLink"_s) != u"false";
                const QString text = readText().trimmed();
                if (guid.isEmpty())
                    guid = text;
                if (isPermalink && permalink.isEmpty())
                    permalink = resolvedLink(text);
            } else if (m_atom && mine && name == u"id") {
                atomId = readText().trimmed();
            } else if (mine && (name == u"pubDate" || name == u"published" || name == u"issued")) {
                if (!published.isValid())
                    published = FeedDates::parse(readText());
                else
                    skip();
            } else if (mine && (name == u"updated" || name == u"modified")) {
                updated = FeedDates::parse(readText());
            } else if (ns == DcNs && name == u"date") {
                dcDate = FeedDates::parse(readText());
            } else if (!m_atom && mine && name == u"enclosure") {
                if (a.value(u"type"_s).startsWith(u"image/") && enclosure.isEmpty())
                    enclosure = pictureAddress(a.value(u"url"_s));
                skip();
            } else if (isMediaNs(ns) && name == u"thumbnail") {
                if (mediaThumbnail.isEmpty())
                    mediaThumbnail = pictureAddress(a.value(u"url"_s));
                skip();
            } else if (isMediaNs(ns) && (name == u"group" || name == u"content")) {
                if (name == u"content" && mediaContent.isEmpty()
                    && (a.value(u"medium"_s) == u"image" || a.value(u"type"_s).startsWith(u"image/")))
                    mediaContent = pictureAddress(a.value(u"url"_s));
                containers.append(depth()); // its thumbnails are the item's
            } else if (ns == ItunesNs && name == u"image") {
                if (itunesImage.isEmpty())
                    itunesImage = pictureAddress(a.value(u"href"_s));
                skip();
            } else {
                skip();
            }
        }
        if (m_xml.hasError())
            return; // a broken item is not reported
        if (!item.summary && content)
            item.summary = content;
        if (item.link.isEmpty())
            item.link = permalink;
        if (item.link.isEmpty() && !about.isEmpty())
            item.link = resolvedLink(about);
        item.date = published.isValid() ? published : updated.isValid() ? updated : dcDate;
        for (const QUrl &picture : {enclosure, mediaThumbnail, mediaContent, itunesImage}) {
            if (!picture.isEmpty()) {
                item.thumbnail = picture;
                break;
            }
        }
        item.key = !guid.isEmpty() ? guid : !atomId.isEmpty() ? atomId : item.link;
        item.plainTitle = item.title ? HtmlText::toPlainText(*item.title) : QString();
        item.plainSummary = item.summary ? HtmlText::toPlainText(*item.summary) : QString();
        item.converted = true;
        // The raw HTML stays only where a row reads it: a picture item's picture
        // and height come from its summary. Elsewhere the plain text serves.
        if (item.summary && !FeedRows::isPictureItem(item.plainTitle))
            item.summary = QString();
        for (QString *text : {&item.plainTitle, &item.plainSummary, &item.link, &item.key})
            text->squeeze();
        if (item.title)
            item.title->squeeze();
        if (item.summary)
            item.summary->squeeze();
        m_result.items.append(std::move(item));
    }

    QUrl m_address;
    QByteArray m_bytes;
    qsizetype m_fed = 0;
    EntityResolver m_entities;
    const std::atomic_bool *m_cancelled;
    QXmlStreamReader m_xml;
    QList<QUrl> m_bases;
    QString m_rootNs;
    bool m_atom = false;
    bool m_tooDeep = false;
    FeedDocument::Result m_result;
};

} // namespace

namespace FeedDocument {

QByteArray toUtf8(QByteArray bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                          : QStringConverter::Utf16BE);
        const QString text = utf16.decode(QByteArrayView(bytes).sliced(2));
        bytes.clear();
        return reencoded(text);
    }
    trimFront(bytes);
    const auto span = declaredEncoding(bytes);
    const QByteArray declared =
        span.first < 0 ? QByteArray() : bytes.mid(span.first, span.second).trimmed().toLower();
    const bool saysUtf8 = declared == "utf-8" || declared == "utf8";
    // A declaration of UTF-16 on 8-bit bytes (no mark) is a mislabel: the bytes are read as found.
    if (!declared.isEmpty() && !saysUtf8 && !declared.startsWith("utf-16")
        && !declared.startsWith("utf-32")) {
        // Browsers read these names as Windows-1252, and so do the servers that send them.
        static const QList<QByteArray> western = {"iso-8859-1", "iso8859-1", "latin1", "latin-1",
                                                   "l1", "us-ascii", "ascii", "cp1252"};
        QStringDecoder decoder(western.contains(declared) ? "windows-1252" : declared.constData());
        if (decoder.isValid()) {
            const QString text = decoder.decode(bytes);
            bytes.clear();
            return reencoded(text);
        }
    }
    if (QByteArrayView(bytes).isValidUtf8()) {
        if (!declared.isEmpty() && !saysUtf8)
            bytes.replace(span.first, span.second, "UTF-8"); // a mislabel the reader must not follow
        return bytes;
    }
    // Declared UTF-8 with damage: each bad byte becomes U+FFFD. Otherwise the
    // bytes are the web's usual 8-bit text.
    QStringDecoder decoder(saysUtf8 ? QStringDecoder(QStringConverter::Utf8)
                                    : QStringDecoder("windows-1252"));
    const QString text = decoder.decode(bytes);
    bytes.clear();
    return reencoded(text);
}

Result read(QByteArray bytes, const QUrl &address, qint64 textLimit,
            const std::atomic_bool *cancelled)
{
    QByteArray utf8 = toUtf8(std::move(bytes));
    blankControlCharacters(utf8);
    Reader reader(std::move(utf8), address, textLimit, cancelled);
    return reader.run();
}

} // namespace FeedDocument
