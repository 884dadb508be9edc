// Cache file speed: archiving a catalogue-sized document to CBOR and writing
// it, reading it back, beside plain JSON text parsing of the same document.
#include "cache/DataCache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <ctime>
#include <optional>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A vehicle list in the shape the encyclopedia sends: members named by vehicle
// identifier, each with names, codes, numbers, flags, nulls, images and a
// module tree. Grows until its JSON text is about `targetBytes` long.
QJsonObject vehicleList(qsizetype targetBytes)
{
    // With 11 nations and 5 types, both indexed by i modulo the list size, a nation and type pair
    // repeats only after 55 vehicles.
    static const QStringList nations{u"ussr"_s,    u"usa"_s,    u"uk"_s,    u"china"_s,
                                     u"germany"_s, u"france"_s, u"japan"_s, u"czech"_s,
                                     u"sweden"_s,  u"poland"_s, u"italy"_s};
    static const QStringList types{u"lightTank"_s, u"mediumTank"_s, u"heavyTank"_s, u"AT-SPG"_s,
                                   u"SPG"_s};
    QJsonObject list;
    // A running estimate, not the exact length: the whole list is never serialised while it grows,
    // as that would repeat the work for every vehicle added.
    qsizetype approximate = 0;
    for (int i = 0; approximate < targetBytes; ++i) {
        // Identifiers run 1, 257, 513 and so on, so no member name repeats and no insert replaces
        // an earlier vehicle.
        const int id = 1 + i * 256;
        QJsonObject modules;
        for (int m = 0; m < 6; ++m) {
            // Module numbers cannot clash between vehicles, since m stays below 10: vehicle 257
            // gets 2570 to 2575. Each module names the following one in next_modules, and the last
            // (m = 5) has null there, so the tree is a single chain.
            modules.insert(
                QString::number(id * 10 + m),
                QJsonObject{{u"module_id"_s, id * 10 + m},
                            {u"name"_s, u"Module %1 mk. %2"_s.arg(i).arg(m)},
                            {u"type"_s, m % 2 ? u"vehicleGun"_s : u"vehicleEngine"_s},
                            {u"price_credit"_s, 1000 * m + i},
                            {u"price_xp"_s, 150 * m},
                            {u"is_default"_s, m == 0},
                            {u"next_modules"_s, m < 5 ? QJsonValue(QJsonArray{id * 10 + m + 1})
                                                      : QJsonValue(QJsonValue::Null)},
                            {u"next_tanks"_s, QJsonValue::Null}});
        }
        // The two branches of a conditional must share a type, hence the QJsonValue around both
        // the number and the null. Every seventh vehicle, starting with the first, is premium and
        // has a gold price; the others hold null.
        const QJsonObject vehicle{
            {u"tank_id"_s, id},
            {u"name"_s, u"Vehicle %1"_s.arg(i)},
            {u"short_name"_s, u"V-%1"_s.arg(i)},
            {u"nation"_s, nations.at(i % nations.size())},
            {u"type"_s, types.at(i % types.size())},
            {u"tier"_s, 1 + i % 10},
            {u"is_premium"_s, i % 7 == 0},
            {u"is_gift"_s, false},
            {u"price_credit"_s, 12500 * (1 + i % 10)},
            {u"price_gold"_s, i % 7 == 0 ? QJsonValue(7500) : QJsonValue(QJsonValue::Null)},
            {u"description"_s, u"A well armoured vehicle of the %1 line, tier %2, with a long "
                               u"history of service and many variants built in small numbers."_s
                                   .arg(nations.at(i % nations.size()))
                                   .arg(1 + i % 10)},
            {u"images"_s, QJsonObject{{u"small_icon"_s, u"http://img.example/%1_s.png"_s.arg(id)},
                                      {u"contour_icon"_s, u"http://img.example/%1_c.png"_s.arg(id)},
                                      {u"big_icon"_s, u"http://img.example/%1_b.png"_s.arg(id)}}},
            {u"crew"_s, QJsonArray{u"commander"_s, u"driver"_s, u"gunner"_s, u"loader"_s}},
            {u"weight"_s, 25.5 + i * 0.01},
            {u"modules_tree"_s, modules},
        };
        list.insert(QString::number(id), vehicle);
        // A vehicle's own text leaves out its member name and separators in the list, so a fixed
        // 12 bytes per entry is added for them.
        approximate += QJsonDocument(vehicle).toJson(QJsonDocument::Compact).size() + 12;
    }
    return list;
}

struct Fixture
{
    // Both encodings come from the same document, so the CBOR and JSON benchmarks work on equal
    // content.
    Fixture()
        : document(vehicleList(2 * 1024 * 1024)),
          json(QJsonDocument(document).toJson(QJsonDocument::Compact)),
          cbor(DataCache::encode(document))
    {
    }
    // Must stay declared before the two byte arrays: members are initialised in declaration order,
    // and both are computed from it.
    QJsonObject document;
    QByteArray json;
    QByteArray cbor;
};

const Fixture &fixture()
{
    // Built on the first call and shared from then on. The benchmarks call this before their
    // loops, so building the document is not in their figures; it is const because they all read
    // the same copy.
    static const Fixture f;
    return f;
}

void report(benchmark::State &state, qsizetype bytes)
{
    // Call this after the loop, when the iteration count is final. The rate is the size of one
    // document times the iterations.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["doc_bytes"] = double(bytes);
}

void BM_CacheEncode(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(DataCache::encode(f.document));
    // The rate counts CBOR bytes, whereas the JSON benchmarks count text bytes. Compare the times
    // of the two, not their bytes per second.
    report(state, f.cbor.size());
}
BENCHMARK(BM_CacheEncode)->Unit(benchmark::kMillisecond);

void BM_CacheEncodeAndWrite(benchmark::State &state)
{
    const Fixture &f = fixture();
    QTemporaryDir dir;
    DataCache cache(dir.path());
    for (auto _ : state) {
        cache.save(DataCache::Hullbook, f.document);
        // Waiting inside the loop puts the finished write into each iteration; without it, only
        // the save call itself would be sure to be timed.
        cache.waitForWrites();
    }
    report(state, f.cbor.size());
}
// Real time is used because time spent waiting for a write does not show up as processor time of
// this thread.
BENCHMARK(BM_CacheEncodeAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CacheDecode(benchmark::State &state)
{
    const Fixture &f = fixture();
    // Decodes from memory, so no file access is in this figure; BM_CacheReadAndDecode adds that
    // part.
    for (auto _ : state)
        benchmark::DoNotOptimize(DataCache::decode(f.cbor));
    report(state, f.cbor.size());
}
BENCHMARK(BM_CacheDecode)->Unit(benchmark::kMillisecond);

void BM_CacheReadAndDecode(benchmark::State &state)
{
    const Fixture &f = fixture();
    QTemporaryDir dir;
    DataCache cache(dir.path());
    cache.save(DataCache::Hullbook, f.document);
    // The file has to be complete before the first load, and its writing stays outside the timed
    // loop.
    cache.waitForWrites();
    for (auto _ : state) {
        // The result lives until the end of the loop body, so freeing the document is part of the
        // time.
        const DataCache::ReadResult read = cache.load(DataCache::Hullbook);
        if (!read.ok())
            state.SkipWithError("cache file did not read back");
        benchmark::DoNotOptimize(read.document);
    }
    report(state, f.cbor.size());
}
BENCHMARK(BM_CacheReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_JsonFromJson(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        QJsonParseError error;
        // The parsed document is a temporary, so its destruction is timed too, unlike in
        // BM_CacheDecodeVsFromJson.
        benchmark::DoNotOptimize(QJsonDocument::fromJson(f.json, &error));
    }
    report(state, f.json.size());
}
BENCHMARK(BM_JsonFromJson)->Unit(benchmark::kMillisecond);

// The thread's own processor time: other work on the machine does not count.
double threadSeconds()
{
    // Whole seconds and nanoseconds are joined into one figure: 2 s and 500000000 ns give 2.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The goal in one figure: reading the cache beside parsing the same document
// as JSON text, taken in turns in the same iterations so machine load falls on
// both. Iteration time is the cache decode (thread time, freeing the result
// not included for either); `json_over_cache` is how many times faster than
// the text parser it is.
void BM_CacheDecodeVsFromJson(benchmark::State &state)
{
    const Fixture &f = fixture();
    double cacheTotal = 0;
    double jsonTotal = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        // Both results are kept in named variables so that they are freed only after `end` is
        // read. The reading `decoded` closes the first span and opens the second: readings of
        // 10.000, 10.004 and 10.024 give 4 ms for the cache and 20 ms for the text.
        std::optional<QJsonValue> read = DataCache::decode(f.cbor);
        const double decoded = threadSeconds();
        QJsonParseError error;
        QJsonDocument parsed = QJsonDocument::fromJson(f.json, &error);
        const double end = threadSeconds();
        if (!read || parsed.isNull())
            state.SkipWithError("document did not read back");
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(parsed);
        cacheTotal += decoded - start;
        jsonTotal += end - decoded;
        // Only this span becomes the benchmark's own time, which takes effect through
        // UseManualTime at the registration; the text parser shows up in the counters alone.
        state.SetIterationTime(decoded - start);
    }
    const double iterations = double(state.iterations());
    state.counters["cache_ms"] = 1000 * cacheTotal / iterations;
    state.counters["fromJson_ms"] = 1000 * jsonTotal / iterations;
    // A ratio of the totals, not a mean of ratios per iteration, so a single odd iteration weighs
    // little. Totals of 20 ms and 4 ms give 5.
    state.counters["json_over_cache"] = jsonTotal / cacheTotal;
}
BENCHMARK(BM_CacheDecodeVsFromJson)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_JsonToJson(benchmark::State &state)
{
    const Fixture &f = fixture();
    // The counterpart of BM_CacheEncode: the same document written out as compact text.
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(f.document).toJson(QJsonDocument::Compact));
    report(state, f.json.size());
}
BENCHMARK(BM_JsonToJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
