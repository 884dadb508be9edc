// HTML to plain text for feed titles and summaries: any text comes out as one
// line of words, single blanks between them, none at either end.
#include "FuzzSupport.h"

#include "HtmlText.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(Fuzz::bytes(data, size));
    const QString text = HtmlText::toPlainText(html);
    Fuzz::require(!text.startsWith(u' ') && !text.endsWith(u' '), "no blank at either end");
    Fuzz::require(!text.contains(u"  "), "one blank between words");
    for (const QChar c : text)
        Fuzz::require(c == u' ' || !(c.isSpace() || c == QChar(0x00A0)), "every blank is a plain space");
    // Plain text with no markup or entity in it comes out as it went in, blanks folded.
    if (!html.contains(u'<') && !html.contains(u'&'))
        Fuzz::require(text == html.simplified(), "plain text is kept");
    // Any entity name, short or long, known or not.
    HtmlText::decodeEntity(QStringView(html).left(16));
    return 0;
}
