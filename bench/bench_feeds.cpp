// Reading a 10 MB feed: the feed reader's whole read (bytes to plain-text
// items) against a bare QXmlStreamReader pass over the same bytes, the memory
// the read takes at its peak against the feed's size, and how long the window's
// thread is kept from drawing while a reader screen loads that feed.
//
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_feeds
//
// time_ratio: the read's time over the bare pass's (both in this run);
// peak_ratio: the resident memory the read adds at its peak (VmHWM, reset
// before each read) over the feed's size; stall_ratio: the longest the GUI
// thread went without turning its event loop, over the bare pass's time.
#include "BenchRig.h"
#include "FeedDocument.h"
#include "FeedParser.h"
#include "FeedScreen.h"
#include "FeedsScreens.h"

#include <QTimer>

#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// An RSS 2.0 feed of about `bytes` bytes: items with escaped HTML summaries,
// dates, links and pictures, as news sites publish them.
QByteArray generatedFeed(qsizetype bytes)
{
    QByteArray feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<rss version=\"2.0\" xmlns:media=\"http://search.yahoo.com/mrss/\" "
                      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><channel><title>Bench</title>"
                      "<link>https://bench.example/</link>\n";
    for (int i = 0; feed.size() < bytes - 100; ++i) {
        const QByteArray n = QByteArray::number(i);
        feed += "<item><title>Armour report " + n + " &amp; notes</title>"
                "<link>/news/" + n + "</link><guid isPermaLink=\"false\">id-" + n + "</guid>"
                "<pubDate>Thu, 18 Dec 2025 09:00:00 PST</pubDate>"
                "<media:thumbnail url=\"https://bench.example/t/" + n + ".jpg\"/>"
                "<description>&lt;p&gt;The &lt;b&gt;heavy&lt;/b&gt; line held at hill " + n
                + " while the scouts &amp;mdash; two platoons &amp;mdash; moved along the river "
                  "bank.&lt;/p&gt;&lt;p&gt;Gun depression, armour angles and the new "
                  "shells are discussed below.&lt;img src=\"https://bench.example/p.png\" "
                  "alt=\"a &gt; b\"&gt;&lt;/p&gt;</description></item>\n";
    }
    feed += "</channel></rss>\n";
    return feed;
}

const QByteArray &feed()
{
    static const QByteArray bytes = generatedFeed(10 * 1024 * 1024);
    return bytes;
}

qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Resets the peak resident size to the present one; false where the system refuses.
bool resetPeak()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

qint64 bareXmlPass(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    qint64 tokens = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        ++tokens;
    }
    return tokens;
}

void BM_BareXmlPass(benchmark::State &state)
{
    const QByteArray &bytes = feed();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareXmlPass(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BareXmlPass)->Unit(benchmark::kMillisecond);

void BM_ReadFeed(benchmark::State &state)
{
    const QByteArray &bytes = feed();
    const QUrl address(QStringLiteral("https://bench.example/feed.xml"));
    qint64 bareNs = 0, readNs = 0, peakKb = 0, items = 0;
    bool peakKnown = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(bareXmlPass(bytes));
        bareNs += timer.nsecsElapsed();

        peakKnown = resetPeak() && peakKnown;
        const qint64 before = statusKb("VmRSS:");
        timer.restart();
        {
            const FeedDocument::Result result =
                FeedDocument::read(bytes, address, FeedParser::textLimit(bytes.size()));
            items = result.items.size();
            if (!result.error.isEmpty())
                state.SkipWithError(qPrintable(result.error));
            readNs += timer.nsecsElapsed();
            peakKb = qMax(peakKb, statusKb("VmHWM:") - before);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["items"] = double(items);
    state.counters["feed_mb"] = double(bytes.size()) / (1024 * 1024);
    state.counters["time_ratio"] = double(readNs) / double(qMax<qint64>(bareNs, 1));
    if (peakKnown)
        state.counters["peak_ratio"] = double(peakKb * 1024) / double(bytes.size());
}
BENCHMARK(BM_ReadFeed)->Unit(benchmark::kMillisecond)->Iterations(3);

// Answers every feed fetch with the same bytes, on a later turn of the event loop.
class FeedAnswer : public HttpClient
{
public:
    explicit FeedAnswer(const QByteArray &body) : m_body(body) {}
    void send(const HttpRequest &, QObject *, Success, Failure) override {}
    void fetch(const QUrl &url, qint64, QObject *context, RawSuccess onSuccess, Failure) override
    {
        QTimer::singleShot(0, context, [this, url, onSuccess] {
            onSuccess(RawResponse{m_body, "application/rss+xml", url});
        });
    }
    void abandonAll() override {}

private:
    QByteArray m_body;
};

void BM_ReaderWindowStall(benchmark::State &state)
{
    const QByteArray &bytes = feed();
    Env env;
    FeedAnswer http(bytes);
    Services services(env.config, env.localizer, http, env.defaults, env.cache, env.overlay,
                      env.alerts, env.navigator, env.menus, env.device, env.system, env.factory,
                      env.store);
    registerFeedsScreens(env.factory);
    env.navigator.setRoot(0, new Screen(services, QStringLiteral("Root"), QStringLiteral("Ironvale/Core")));
    qint64 bareNs = 0, longestNs = 0, loadNs = 0;
    for (auto _ : state) {
        QElapsedTimer bare;
        bare.start();
        benchmark::DoNotOptimize(bareXmlPass(bytes));
        bareNs += bare.nsecsElapsed();

        auto *reader = qobject_cast<FeedScreen *>(env.factory.create(QStringLiteral("SourceFeedScreen"), services));
        reader->setProperty("feedAddress", QStringLiteral("https://bench.example/feed.xml"));
        QElapsedTimer load, gap;
        load.start();
        gap.start();
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] { longestNs = qMax(longestNs, gap.nsecsElapsed()); gap.restart(); });
        tick.start();
        env.navigator.push(reader, false);
        longestNs = qMax(longestNs, gap.nsecsElapsed()); // the push itself
        gap.restart();
        pump([&] { return !reader->feedParser()->isParsing(); });
        longestNs = qMax(longestNs, gap.nsecsElapsed());
        loadNs += load.nsecsElapsed();
        if (reader->itemsToDisplay().isEmpty())
            state.SkipWithError("the reader shows no items");
        tick.stop();
        env.navigator.pop(0);
    }
    state.counters["longest_stall_ms"] = double(longestNs) / 1e6;
    state.counters["load_ms"] = double(loadNs) / 1e6 / double(state.iterations());
    state.counters["stall_ratio"] = double(longestNs) * double(state.iterations()) / double(qMax<qint64>(bareNs, 1));
}
BENCHMARK(BM_ReaderWindowStall)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
