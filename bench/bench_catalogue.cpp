// Catalogue speed: a filter change with its re-sort, a search keystroke (each
// beside a loop over a flat array of the same fields, the floor for this work),
// reading "hullbook.dat" back into the grid's list, and a full download from the
// local demo server beside the same page requests made back to back.
//
//   build/release/bench/bench_catalogue --benchmark_counters_tabular=true
#include "CatalogueScreen.h"
#include "HullbookProgress.h"

#include "BenchRig.h"
#include "json/Json.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The order matters: the flat rows store positions in this list, and the flat filter baseline
// names its two nations by position.
const QStringList Nations{u"ussr"_s, u"usa"_s, u"uk"_s, u"china"_s, u"germany"_s, u"france"_s,
                          u"japan"_s, u"czech"_s, u"sweden"_s, u"poland"_s, u"italy"_s};
const QStringList Types{u"lightTank"_s, u"mediumTank"_s, u"heavyTank"_s, u"AT-SPG"_s, u"SPG"_s};
// Accented and capital letters are mixed in so that folding the names has real work to do.
const QStringList Syllables{u"ka"_s, u"tor"_s, u"Š"_s, u"mil"_s, u"é"_s, u"rex"_s, u"an"_s,
                            u"ö"_s, u"grim"_s, u"vo"_s, u"lu"_s, u"Ze"_s};

// A vehicle list of n vehicles as the server's merged pages hold it.
QJsonObject world(int n)
{
    // The fixed seed gives the same vehicles for the same n on every run, so a screen benchmark
    // and its flat baseline work on equal data. The draws happen in the order written here, so
    // adding or moving one changes the whole world.
    std::mt19937 rng(7);
    QJsonObject data;
    for (int id = 1; id <= n; ++id) {
        QString name;
        for (int k = 0; k < 3; ++k)
            name += Syllables.at(int(rng() % Syllables.size()));
        // The number at the end keeps names distinct even when the same three syllables are drawn
        // twice.
        name += u' ' + QString::number(id);
        data.insert(QString::number(id * 17),
                    QJsonObject{{u"tank_id"_s, id * 17},
                                {u"name"_s, name},
                                {u"short_name"_s, name.left(8)},
                                {u"nation"_s, Nations.at(int(rng() % Nations.size()))},
                                {u"type"_s, Types.at(int(rng() % Types.size()))},
                                {u"tier"_s, int(1 + rng() % 10)},
                                {u"is_premium"_s, rng() % 5 == 0},
                                {u"images"_s, QJsonObject{{u"big_icon"_s,
                                    u"http://127.0.0.1/v/%1.png"_s.arg(id)}}},
                                {u"description"_s, u"A vehicle of the benchmark world."_s}});
    }
    return data;
}

// The same fields in a flat array: the floor for filtering and ordering.
struct Flat
{
    int id;
    int tier;
    // Nation and type are positions in Nations and Types, so the baseline compares integers
    // instead of strings; a name not in the list would give -1.
    int nation;
    int type;
    bool premium;
    // Folded once while the rows are built, so the search baseline pays only for folding the typed
    // text.
    QString folded;
};
std::vector<Flat> flat(const QJsonObject &w)
{
    std::vector<Flat> out;
    for (const QJsonValue &v : w) {
        const QJsonObject r = v.toObject();
        out.push_back({int(r.value(u"tank_id"_s).toInt()), r.value(u"tier"_s).toInt(),
                       int(Nations.indexOf(r.value(u"nation"_s).toString())),
                       int(Types.indexOf(r.value(u"type"_s).toString())),
                       r.value(u"is_premium"_s).toBool(), TextFold::fold(r.value(u"name"_s).toString())});
    }
    // A QJsonObject is walked in the order of its member names as text, where "102" comes before
    // "17". Sorting by number gives a fixed order, which the stable sort by tier later keeps among
    // equal tiers.
    std::sort(out.begin(), out.end(), [](const Flat &a, const Flat &b) { return a.id < b.id; });
    return out;
}


// Filter column rows: 6 U.S.S.R., 10 Germany; sort row 4 "Tier".
void BM_FilterChangeAndResort(benchmark::State &state)
{
    Env env;
    HullbookProgress progress;
    CatalogueScreen screen(env.services, progress);
    screen.filter()->filterAndSortSetup();
    screen.loading()->processData(world(int(state.range(0))));
    screen.search()->resetSearch();
    screen.filter()->tapMenuRow(1, 0); // OR
    screen.filter()->tapMenuRow(2, 4); // Tier
    screen.filter()->tapMenuRow(0, 6);
    for (auto _ : state) {
        screen.filter()->tapMenuRow(0, 10); // Germany on, then off again
        benchmark::DoNotOptimize(screen.grid()->count());
        screen.filter()->tapMenuRow(0, 10);
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}

void BM_FilterChangeAndResort_FlatBaseline(benchmark::State &state)
{
    const std::vector<Flat> rows = flat(world(int(state.range(0))));
    // Positions in Nations; they must follow any change to the order of that list.
    const int ussr = 0, germany = 4;
    std::vector<int> out;
    for (auto _ : state) {
        // Pass 0 takes both nations and pass 1 only the first, matching Germany on and then off in
        // the screen's benchmark.
        for (int pass = 0; pass < 2; ++pass) {
            // Clearing keeps the vector's capacity, so later passes rarely pay for allocation.
            out.clear();
            for (int i = 0; i < int(rows.size()); ++i) {
                const Flat &f = rows[size_t(i)];
                if (f.nation == ussr || (pass == 0 && f.nation == germany))
                    out.push_back(i);
            }
            // Sorts row numbers rather than rows, highest tier first; equal tiers stay in
            // identifier order.
            std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
                return rows[size_t(a)].tier > rows[size_t(b)].tier;
            });
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}

// Typing forward and then deleting. Each step differs from the one before by a letter, also where
// the list wraps from "ka" to "k", so no keystroke repeats the text already searched.
const QStringList Keystrokes{u"k"_s, u"ka"_s, u"kat"_s, u"kato"_s, u"kat"_s, u"ka"_s};

void BM_SearchKeystroke(benchmark::State &state)
{
    Env env;
    HullbookProgress progress;
    CatalogueScreen screen(env.services, progress);
    screen.filter()->filterAndSortSetup();
    screen.loading()->processData(world(int(state.range(0))));
    screen.search()->resetSearch();
    int k = 0;
    for (auto _ : state) {
        screen.search()->searchTextDidChange(Keystrokes.at(k++ % Keystrokes.size()));
        benchmark::DoNotOptimize(screen.grid()->count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SearchKeystroke_FlatBaseline(benchmark::State &state)
{
    const std::vector<Flat> rows = flat(world(int(state.range(0))));
    std::vector<int> out;
    int k = 0;
    for (auto _ : state) {
        // The typed text is folded inside the loop because that is part of handling a keystroke.
        // Every row is then scanned, with no use made of the previous result.
        const QString needle = TextFold::fold(Keystrokes.at(k++ % Keystrokes.size()));
        out.clear();
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[size_t(i)].folded.contains(needle))
                out.push_back(i);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadHullbookIntoGrid(benchmark::State &state)
{
    Env env;
    env.cache.save(DataCache::Hullbook, world(int(state.range(0))));
    env.cache.waitForWrites();
    HullbookProgress progress;
    CatalogueScreen screen(env.services, progress);
    screen.filter()->filterAndSortSetup();
    for (auto _ : state) {
        screen.loading()->loadLocalData();
        benchmark::DoNotOptimize(screen.grid()->count());
    }
}

#ifdef HAVE_DEMO
// A whole download through the catalogue (count check, every page, the merge,
// the purge and the file), beside the same requests made back to back.
void BM_DownloadFromDemo(benchmark::State &state)
{
    DemoRig rig(int(state.range(0)));
    if (!rig.start()) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    Env &env = rig.env;
    QtHttpClient &http = *rig.http;
    Services services(env.config, env.localizer, http, env.defaults, env.cache, env.overlay,
                      env.alerts, env.navigator, env.menus, env.device, env.system, env.factory,
                      env.store);
    for (auto _ : state) {
        env.defaults.setObject(UserDefaults::HullbookCount, 0);
        HullbookProgress progress;
        CatalogueScreen screen(services, progress);
        screen.filter()->filterAndSortSetup();
        screen.loading()->checkAndLoad();
        pump([&] { return env.overlay.isSuccess() || (!env.overlay.isVisible() && screen.grid()->count() > 0); });
        env.cache.waitForWrites();
        if (screen.grid()->count() != rig.vehicles)
            state.SkipWithError("the download did not bring every vehicle");
    }
}

void BM_DownloadFromDemo_BareClient(benchmark::State &state)
{
    DemoRig rig(int(state.range(0)));
    if (!rig.start()) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    Env &env = rig.env;
    QtHttpClient &http = *rig.http;
    const GameApi api(env.config, env.localizer);
    QObject context;
    // Rounds up to whole pages of 100: 600 vehicles give 6, and 601 would give 7.
    const int pages = (rig.vehicles + 99) / 100;
    for (auto _ : state) {
        // The count check, pages 0 to the last, and the one beyond it.
        for (int page = -1; page <= pages + 1; ++page) {
            // Set by success and failure alike, so a failed request cannot leave the pump waiting
            // for ever. The callbacks refer to this local variable, which stays alive because the
            // pump returns only once it is set; this also keeps the requests strictly one after
            // another.
            bool done = false;
            const HttpRequest request = page < 0 ? api.vehicles(1, 1, false) : api.vehicles(100, page, true);
            http.send(request, &context, [&](const QJsonValue &) { done = true; },
                      [&](const HttpError &) { done = true; });
            pump([&] { return done; });
        }
    }
}
BENCHMARK(BM_DownloadFromDemo)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Same sizes as the full download, so the difference between the two is the catalogue's own cost.
// Real time is used because waiting for the server takes no processor time here.
BENCHMARK(BM_DownloadFromDemo_BareClient)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

BENCHMARK(BM_FilterChangeAndResort)->ArgsProduct({{600, 5000, 50000}})->Unit(benchmark::kMicrosecond);
// Each baseline runs with the same sizes as its screen benchmark, so the rows of the output can be
// compared in pairs.
BENCHMARK(BM_FilterChangeAndResort_FlatBaseline)->ArgsProduct({{600, 5000, 50000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKeystroke)->ArgsProduct({{600, 5000, 50000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKeystroke_FlatBaseline)->ArgsProduct({{600, 5000, 50000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadHullbookIntoGrid)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The shared main creates the GUI application before any benchmark runs, which the stock
    // benchmark main would not do.
    return runBenchmarks(argc, argv);
}
