// Speed of the demo backend: making a world, answering a page of the vehicle
// list, computing profiles, searching accounts, and a whole HTTP round trip.

#include "DemoApi.h"
#include "DemoServer.h"
#include "DemoWorld.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const QString Base = u"http://127.0.0.1:1"_s;
const QString Key = u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s;

// Pairs Key with NA, the same key the in-process benchmarks send as application_id. Each caller
// declares its world before the api, so the world is destroyed after it.
demo::DemoApi makeApi(const demo::World &world)
{
    return demo::DemoApi(world, {{u"NA"_s, Key}}, 0);
}

void worldConstruction(benchmark::State &state)
{
    // Counts up across iterations, so seeds 1, 2, 3 and so on are built and no iteration repeats
    // the world of an earlier one.
    quint64 seed = 1;
    for (auto _ : state) {
        demo::World world(seed++, int(state.range(0)));
        benchmark::DoNotOptimize(world.community().accountCount());
    }
}
BENCHMARK(worldConstruction)->Arg(600)->Arg(100000)->Unit(benchmark::kMillisecond);

void vehiclePage(benchmark::State &state)
{
    // The world, the api and the parameters are made before the loop, so only handle() is timed.
    // Both sizes ask for the same page, so the gap between the two figures comes from the size of
    // the world.
    demo::World world(1, int(state.range(0)));
    demo::DemoApi api = makeApi(world);
    const demo::Params params({{u"application_id"_s, Key},
                               {u"fields"_s, u"-crew, -provisions, -default_profile"_s},
                               {u"language"_s, u"en"_s},
                               {u"limit"_s, u"100"_s},
                               {u"page_no"_s, u"3"_s}});
    for (auto _ : state)
        benchmark::DoNotOptimize(api.handle(u"GET"_s, u"/ivl/encyclopedia/vehicles/"_s, params, Base).body.size());
}
BENCHMARK(vehiclePage)->Arg(600)->Arg(100000)->Unit(benchmark::kMillisecond);

void profileWithModules(benchmark::State &state)
{
    demo::World world(1, 600);
    demo::DemoApi api = makeApi(world);
    const demo::Params params({{u"application_id"_s, Key}, {u"engine_id"_s, QString()}, {u"gun_id"_s, u"34"_s},
                               {u"language"_s, u"en"_s}, {u"radio_id"_s, QString()},
                               {u"suspension_id"_s, QString()}, {u"tank_id"_s, u"59393"_s},
                               {u"turret_id"_s, u"36"_s}});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            api.handle(u"GET"_s, u"/ivl/encyclopedia/vehicleprofile//"_s, params, Base).body.size());
}
BENCHMARK(profileWithModules)->Unit(benchmark::kMicrosecond);

void accountSearch(benchmark::State &state)
{
    demo::World world(1, 600);
    demo::DemoApi api = makeApi(world);
    const demo::Params params({{u"application_id"_s, Key}, {u"search"_s, u"tank"_s}});
    for (auto _ : state)
        benchmark::DoNotOptimize(api.handle(u"GET"_s, u"/ivl/account/list/"_s, params, Base).body.size());
}
BENCHMARK(accountSearch)->Unit(benchmark::kMicrosecond);

void httpRoundTrip(benchmark::State &state)
{
    DemoServer server;
    // Without a listening server the client has no port to use, so the run is marked as failed and
    // left before the loop.
    if (!server.start()) {
        state.SkipWithError("cannot listen");
        return;
    }
    // Waited for here so that preparing the world does not count in the first round trip.
    server.waitForWorld();
    httplib::Client client("127.0.0.1", server.port());
    // One connection serves the successive requests; otherwise each iteration would also time a
    // TCP connect.
    client.set_keep_alive(true);
    const std::string target = "/ivl/encyclopedia/vehicleprofile/?application_id=" + Key.toStdString()
                               + "&language=en&tank_id=59393";
    for (auto _ : state) {
        auto result = client.Get(target);
        // A failed request gives a result without a response, so it has to be tested before its
        // body is read.
        benchmark::DoNotOptimize(result ? result->body.size() : 0);
    }
}
BENCHMARK(httpRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark flags out of argv and must come before the run, which uses them to
    // choose what to measure.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
