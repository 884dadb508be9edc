// The feed reader on any answer body: RSS, Atom, RDF, broken XML, entities,
// any bytes in any encoding. Each read ends with its items or names its damage,
// never expands past its text limit, and every item comes converted.
#include "FuzzSupport.h"

#include "FeedDocument.h"
#include "FeedParser.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const qint64 limit = FeedParser::textLimit(bytes.size());
    const FeedDocument::Result result =
        FeedDocument::read(bytes, QUrl(u"https://feeds.example.test/news.rss"_qs), limit);
    Fuzz::require(result.sawRoot || !result.error.isEmpty(), "a document without a root is damaged");
    qint64 text = 0;
    for (const FeedItem &item : result.items) {
        Fuzz::require(item.converted, "every item comes converted");
        Fuzz::require(item.thumbnail.isEmpty() || item.thumbnail.scheme().startsWith(u"http"_qs),
                      "only web pictures");
        text += item.title.value_or(QString()).size() + item.summary.value_or(QString()).size();
    }
    Fuzz::require(text <= qint64(bytes.size()) * 2 + limit, "no text beyond the limit");
    return 0;
}
