// The feed parser on any answer body: RSS, Atom, broken XML, entities, any
// bytes. Each run ends exactly once (finished or failed), and every item's
// title and summary turn into plain text.
#include "FuzzSupport.h"

#include "FakeHttpClient.h"
#include "FeedParser.h"
#include "HtmlText.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FakeHttpClient http;
    FeedParser parser(http, QUrl(u"https://feeds.example.test/news.rss"_qs));
    int endings = 0;
    int items = 0;
    QObject::connect(&parser, &FeedParser::parsedItem, [&](const FeedItem &item) {
        Fuzz::require(endings == 0, "no item after the end");
        ++items;
        HtmlText::toPlainText(item.title.value_or(QString()));
        HtmlText::toPlainText(item.summary.value_or(QString()));
    });
    QObject::connect(&parser, &FeedParser::parsingFinished, [&] { ++endings; });
    QObject::connect(&parser, &FeedParser::parsingFailed, [&](const QString &error) {
        Fuzz::require(!error.isEmpty(), "a failure says why");
        ++endings;
    });
    parser.parse();
    Fuzz::require(http.respondRaw(0, Fuzz::bytes(data, size)), "the parser fetches its feed");
    // A few items per turn of the event loop: at most one turn per few items.
    for (size_t turn = 0; endings == 0 && turn <= size / 4 + 2; ++turn)
        QCoreApplication::processEvents();
    Fuzz::require(endings == 1, "a run ends exactly once");
    Fuzz::require(!parser.isParsing(), "nothing runs after the end");
    return 0;
}
