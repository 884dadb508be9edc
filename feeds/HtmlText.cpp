/*
 * Turns feed HTML into one line of plain text in two passes. The first walks the markup and copies
 * only text runs, with entities still encoded; the second decodes those entities and folds white
 * space. The order matters: decoding first would turn "&lt;b&gt;" into a tag and lose it. Helpers
 * recognise tag names and decide which tags leave a blank behind.
 */
#include "HtmlText.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Built on the first call and shared afterwards. Lookup is case-sensitive, which keeps "auml" and
// "Auml" apart.
const QHash<QString, char16_t> &namedEntities()
{
    static const QHash<QString, char16_t> table = {
        {u"amp"_s, u'&'},      {u"lt"_s, u'<'},       {u"gt"_s, u'>'},       {u"quot"_s, u'"'},
        {u"apos"_s, u'\''},    {u"nbsp"_s, 0x00A0},   {u"ndash"_s, 0x2013},  {u"mdash"_s, 0x2014},
        {u"hellip"_s, 0x2026}, {u"laquo"_s, 0x00AB},  {u"raquo"_s, 0x00BB},  {u"lsquo"_s, 0x2018},
        {u"rsquo"_s, 0x2019},  {u"ldquo"_s, 0x201C},  {u"rdquo"_s, 0x201D},  {u"bdquo"_s, 0x201E},
        {u"copy"_s, 0x00A9},   {u"reg"_s, 0x00AE},    {u"trade"_s, 0x2122},  {u"deg"_s, 0x00B0},
        {u"times"_s, 0x00D7},  {u"middot"_s, 0x00B7}, {u"bull"_s, 0x2022},   {u"euro"_s, 0x20AC},
        {u"pound"_s, 0x00A3},  {u"sect"_s, 0x00A7},   {u"shy"_s, 0x00AD},    {u"iexcl"_s, 0x00A1},
        {u"iquest"_s, 0x00BF}, {u"eacute"_s, 0x00E9}, {u"egrave"_s, 0x00E8}, {u"auml"_s, 0x00E4},
        {u"ouml"_s, 0x00F6},   {u"uuml"_s, 0x00FC},   {u"szlig"_s, 0x00DF},  {u"Auml"_s, 0x00C4},
        {u"Ouml"_s, 0x00D6},   {u"Uuml"_s, 0x00DC},   {u"numero"_s, 0x2116},
    };
    return table;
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
    static const QStringList names = {u"br"_s, u"p"_s, u"div"_s, u"li"_s, u"tr"_s, u"td"_s,
                                      u"th"_s, u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s,
                                      u"h6"_s, u"ul"_s, u"ol"_s, u"table"_s, u"blockquote"_s,
                                      u"img"_s, u"hr"_s};
    // Index 0 is the '<'. An optional '/' is skipped so closing tags count too: "</P>" and "<p
    // class=x>" both give "p", while "<b>" is not listed and "wo<b>r</b>d" stays one word.
    qsizetype i = 1;
    if (i < tag.size() && tag.at(i) == u'/')
        ++i;
    qsizetype end = i;
    while (end < tag.size() && tag.at(end).isLetterOrNumber())
        ++end;
    const QString name = tag.mid(i, end - i).toString().toLower();
    return names.contains(name);
}

} // namespace

namespace HtmlText {

QString decodeEntity(QStringView name)
{
    if (name.size() > 1 && name.at(0) == u'#') {
        bool ok = false;
        const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
        const QStringView digits = name.mid(hex ? 2 : 1);
        // Eight digits always fit a 32-bit value in either base: "#x2014" leaves "2014", read as
        // hex 0x2014.
        if (digits.isEmpty() || digits.size() > 8)
            return {};
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        // Zero, values past the last Unicode code point and lone surrogates are no characters; the
        // null result makes the caller keep the source text.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        // A code above 0xFFFF becomes two QChars, so callers must handle more than one.
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    const auto it = namedEntities().constFind(name.toString());
    return it == namedEntities().cend() ? QString() : QString(QChar(*it));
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
            text.append(c);
            ++i;
            continue;
        }
        // Tested before ordinary tags, because a comment may contain '>' and the tag branch would
        // stop there. It leaves no blank: "a<!-- x -->b" gives "ab". An unclosed comment drops the
        // rest.
        if (h.mid(i, 4) == u"<!--") {
            const qsizetype end = h.indexOf(u"-->", i + 4);
            i = end < 0 ? h.size() : end + 3;
            continue;
        }
        bool skipped = false;
        // The content of these blocks goes as well as their tags, so this also precedes the tag
        // branch, which would leave the code as text. Without a complete closing tag everything to
        // the end is dropped.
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
        // Only these characters after '<' start a tag, so "a < b" and "<3" keep their sign.
        const QChar next = i + 1 < h.size() ? h.at(i + 1) : QChar();
        if (next.isLetter() || next == u'/' || next == u'!' || next == u'?') {
            const qsizetype end = h.indexOf(u'>', i + 1);
            const qsizetype stop = end < 0 ? h.size() : end + 1;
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
    // A blank is only remembered here and written before the next visible character. Leading
    // blanks are dropped because the output is still empty, and trailing ones are never written.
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
            const qsizetype semi = t.indexOf(u';', j + 1);
            // Demands a non-empty name of at most 11 characters, so a stray '&' is not paired with
            // a distant ';'. Whatever fails to decode is output as it stands, '&' included.
            if (semi > j + 1 && semi - j <= 12) {
                const QString decoded = decodeEntity(t.mid(j + 1, semi - j - 1));
                if (!decoded.isNull()) {
                    for (const QChar ch : decoded)
                        put(ch);
                    // Continues after the ';', so each entity is decoded once: "&amp;lt;" becomes
                    // "&lt;", not "<".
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
