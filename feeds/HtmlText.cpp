#include "HtmlText.h"

#include "HtmlEntities.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The longest name HTML defines ("CounterClockwiseContourIntegral") has 31 letters.
constexpr qsizetype LongestEntityName = 32;

QString namedEntity(QStringView name)
{
    const auto less = [](const HtmlEntity &e, QStringView n) { return QStringView(e.name) < n; };
    const auto *end = std::end(HtmlEntities);
    const auto *it = std::lower_bound(std::begin(HtmlEntities), end, name, less);
    if (it == end || QStringView(it->name) != name)
        return {};
    return QString::fromUtf16(it->text);
}

// The end of the tag that starts at `at` ('<'): just after its '>', where a
// '>' inside a quoted attribute value does not count; the text's end when the
// tag never closes.
qsizetype tagEnd(QStringView html, qsizetype at)
{
    QChar quote;
    for (qsizetype i = at + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            // Only a quote that opens a value (after '=') starts a quoted run.
            qsizetype j = i - 1;
            while (j > at && html.at(j).isSpace())
                --j;
            if (html.at(j) == u'=')
                quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

bool startsWithNoCase(QStringView text, qsizetype at, QStringView word)
{
    // mid() stops at the end of the text, so a remainder shorter than the word compares unequal
    // instead of reading past it.
    return text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// After "<name": the name ends at a blank, '>' or '/'.
bool tagNamed(QStringView html, qsizetype at, QStringView name)
{
    if (!startsWithNoCase(html, at + 1, name))
        return false;
    const qsizetype end = at + 1 + name.size();
    return end >= html.size() || html.at(end).isSpace() || html.at(end) == u'>' || html.at(end) == u'/';
}

// Tags after which the text continues on a new line: they part words.
bool breaksWords(QStringView tag)
{
    static constexpr char16_t const *names[] = {u"br", u"p",  u"div", u"li", u"tr", u"td", u"th",
                                               u"h1", u"h2", u"h3",  u"h4", u"h5", u"h6", u"ul",
                                               u"ol", u"table", u"blockquote", u"img", u"hr"};
    qsizetype i = 1;
    if (i < tag.size() && tag.at(i) == u'/')
        ++i;
    qsizetype end = i;
    while (end < tag.size() && tag.at(end).isLetterOrNumber())
        ++end;
    const QStringView name = tag.mid(i, end - i);
    for (const char16_t *n : names) {
        if (name.compare(QStringView(n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

namespace HtmlText {

QString decodeEntity(QStringView name)
{
    if (name.size() > 1 && name.at(0) == u'#') {
        bool ok = false;
        const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
        const QStringView digits = name.mid(hex ? 2 : 1);
        if (digits.isEmpty() || digits.size() > 8)
            return {};
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        if (code >= 0x80 && code <= 0x9F) {
            // As browsers read them: the Windows-1252 characters of these bytes.
            const char byte = char(code);
            QStringDecoder windows1252("windows-1252");
            const QString text = windows1252.decode(QByteArrayView(&byte, 1));
            if (!text.isEmpty() && text.at(0).unicode() > 0x9F)
                return text;
        }
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return namedEntity(name);
}

QString toPlainText(const QString &html)
{
    // First the markup goes: text runs are kept with their entities still encoded.
    QString text;
    text.reserve(html.size());
    const QStringView h(html);
    qsizetype i = 0;
    while (i < h.size()) {
        const QChar c = h.at(i);
        if (c != u'<') {
            const qsizetype lt = h.indexOf(u'<', i);
            const qsizetype end = lt < 0 ? h.size() : lt;
            text.append(h.mid(i, end - i));
            i = end;
            continue;
        }
        if (h.mid(i, 4) == u"<!--") {
            const qsizetype end = h.indexOf(u"-->", i + 4);
            i = end < 0 ? h.size() : end + 3;
            continue;
        }
        bool skipped = false;
        for (const QStringView block : {u"script", u"style"}) {
            if (!tagNamed(h, i, block))
                continue;
            const QString closing = u"</"_s + block.toString();
            const qsizetype end = h.indexOf(closing, i + 1, Qt::CaseInsensitive);
            const qsizetype close = end < 0 ? -1 : h.indexOf(u'>', end);
            i = close < 0 ? h.size() : close + 1;
            text.append(u' ');
            skipped = true;
            break;
        }
        if (skipped)
            continue;
        const QChar next = i + 1 < h.size() ? h.at(i + 1) : QChar();
        if (next.isLetter() || next == u'/' || next == u'!' || next == u'?') {
            const qsizetype stop = tagEnd(h, i);
            if (breaksWords(h.mid(i, stop - i)))
                text.append(u' ');
            i = stop;
            continue;
        }
        text.append(c); // a lone '<' is text
        ++i;
    }

    // Then the entities are decoded and the blanks folded; nothing decoded is read as markup.
    QString out;
    out.reserve(text.size());
    bool blank = false;
    auto put = [&](QChar ch) {
        if (ch.isSpace() || ch == QChar(0x00A0)) {
            blank = !out.isEmpty();
            return;
        }
        if (blank)
            out.append(u' ');
        blank = false;
        out.append(ch);
    };
    const QStringView t(text);
    for (qsizetype j = 0; j < t.size(); ++j) {
        if (t.at(j) == u'&') {
            // Only as far as the longest name reaches: a long run without ';' costs no more.
            const qsizetype near = t.mid(j + 1, LongestEntityName + 1).indexOf(u';');
            const qsizetype semi = near < 0 ? -1 : j + 1 + near;
            if (semi > j + 1) {
                const QString decoded = decodeEntity(t.mid(j + 1, semi - j - 1));
                if (!decoded.isNull()) {
                    for (const QChar ch : decoded)
                        put(ch);
                    j = semi;
                    continue;
                }
            }
        }
        put(t.at(j));
    }
    return out;
}

} // namespace HtmlText
