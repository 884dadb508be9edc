// Query and form encoding of the parameter sets the program sends.
#include "services/HttpClient.h"
#include "services/QtHttpClient.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString key = u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s;

// limit and page_no go in as numbers, so encoding this set includes turning them into text.
RequestParams vehiclePage()
{
    return {{u"application_id"_s, key},
            {u"fields"_s, u"-crew, -provisions, -default_profile"_s},
            {u"language"_s, u"en"_s},
            {u"limit"_s, 100},
            {u"page_no"_s, 7}};
}

RequestParams profileWithModules()
{
    return {{u"application_id"_s, key}, {u"engine_id"_s, u"17153"_s}, {u"gun_id"_s, u"19473"_s},
            {u"language"_s, u"en"_s},   {u"radio_id"_s, u"18177"_s},  {u"suspension_id"_s, u"18689"_s},
            {u"tank_id"_s, u"2849"_s},  {u"turret_id"_s, u"17921"_s}};
}

// Each Cyrillic letter is two bytes in UTF-8 and so six characters once percent-encoded: the six
// letters of the first word grow to 36.
RequestParams playerSearch()
{
    return {{u"application_id"_s, key}, {u"search"_s, u"Ржавый тигр, командир 2"_s}};
}

// The player's vehicles sent to the content server: one id[] pair each.
RequestParams hullbookList(int count)
{
    // The ids are 1, 257, 513 and so on, so they lengthen with the count: 10 ids end at 2305, 1000
    // at 255745.
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(QString::number(1 + i * 256));
    return {{u"id"_s, ids}, {u"localization"_s, u"en"_s}};
}

// Call it after the timed loop, when iterations() holds the number of rounds done. bytes is the
// size of one round: 1000 rounds of 200 bytes report 200000, from which the library derives the
// bytes per second.
void report(benchmark::State &state, qint64 bytes)
{
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_EncodePairs(benchmark::State &state, RequestParams params)
{
    // The output size is taken once outside the loop, since the same parameters are encoded in
    // each round.
    const qint64 bytes = HttpEncoding::encodePairs(params).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(HttpEncoding::encodePairs(params));
    report(state, bytes);
}
BENCHMARK_CAPTURE(BM_EncodePairs, vehicle_page, vehiclePage());
BENCHMARK_CAPTURE(BM_EncodePairs, profile_with_modules, profileWithModules());
BENCHMARK_CAPTURE(BM_EncodePairs, player_search_utf8, playerSearch());

void BM_EncodeHullbookList(benchmark::State &state)
{
    const RequestParams params = hullbookList(int(state.range(0)));
    const qint64 bytes = HttpEncoding::encodePairs(params).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(HttpEncoding::encodePairs(params));
    report(state, bytes);
}
BENCHMARK(BM_EncodeHullbookList)->Arg(10)->Arg(100)->Arg(1000);

// The full address of a GET request, as the client puts it on the wire.
void BM_RequestUrl(benchmark::State &state)
{
    // The request is built once, so the loop times only requestUrl() and the conversion to bytes.
    const HttpRequest request{HttpRequest::Method::Get,
                              QUrl(u"https://api.ironvale.com/ivl/encyclopedia/vehicleprofile//"_s),
                              profileWithModules()};
    const qint64 bytes = QtHttpClient::requestUrl(request).toEncoded().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(QtHttpClient::requestUrl(request).toEncoded());
    report(state, bytes);
}
BENCHMARK(BM_RequestUrl);

void BM_PercentEncode(benchmark::State &state)
{
    // One copy is 29 characters, 18 of them Cyrillic, so 47 bytes in UTF-8; 64 copies make 3008.
    // The throughput here counts this input, not the encoded output.
    const QString text = QString(u"Ржавый тигр, командир & co/2 "_s).repeated(int(state.range(0)));
    const qint64 bytes = text.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(HttpEncoding::percentEncode(text));
    report(state, bytes);
}
BENCHMARK(BM_PercentEncode)->Arg(1)->Arg(64);

void BM_RedactMessage(benchmark::State &state)
{
    // Only key occurs in the message, so a round covers one secret that is present and two that
    // are not.
    const QStringList secrets{key, u"f9ca9d94f5c8454587b494899564038b"_s,
                              u"0123abcd4567ef890123abcd4567ef89"_s};
    const QString message = u"Error transferring https://api.ironvale.com/ivl/account/list/"
                            u"?application_id="_s + key + u"&search=x - server replied: Bad Gateway"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(HttpEncoding::redact(message, secrets));
    report(state, message.size());
}
BENCHMARK(BM_RedactMessage);

} // namespace

BENCHMARK_MAIN();
