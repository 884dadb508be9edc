// Start-up: from process start to the first frame drawn, the program with a
// cached catalogue (--demo, the backend in the process as users start it)
// beside the smallest Qt Quick window built in this tree, taken in turns in the
// same iterations. Both report their first frame through FirstFrameProbe.
//
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_startup
#include "BenchRig.h"
#include "CatalogueScreen.h"
#include "HullbookProgress.h"
#include "ProgramRig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The profile the runs share, reporting the first frame.
QProcessEnvironment probed(const ProgramProfile &profile)
{
    QProcessEnvironment env = profile.environment();
    env.insert(u"IRONVALE_FIRST_FRAME_PROBE"_s, u"1"_s);
    return env;
}

// One run of `program` up to its first frame, in milliseconds; nullopt when
// it never reports one.
std::optional<double> firstFrame(const QString &program, const QStringList &arguments,
                                 const QProcessEnvironment &environment)
{
    ChildProgram child(program, arguments, environment);
    if (!child.waitForLine({"first frame"}, 30000))
        return std::nullopt;
    const double elapsed = child.elapsedMs();
    child.finish();
    return elapsed;
}

// The catalogue as the program stores it after its download: fetched through
// the catalogue screen from a backend on the program's own demo port (the
// same seed the program's backend uses), into the profile's folders.
bool prepare(const ProgramProfile &profile)
{
    if (profile.hasCatalogue())
        return true;
    const int port = Config().value(Config::DemoPort).toInt();
    DemoRig rig(600, port, profile.settingsFile(), QFileInfo(profile.catalogueFile()).absolutePath());
    if (!rig.start())
        return false;
    Env &env = rig.env;
    Services services(env.config, env.localizer, *rig.http, env.defaults, env.cache, env.overlay,
                      env.alerts, env.navigator, env.menus, env.device, env.system, env.factory,
                      env.store);
    HullbookProgress progress;
    CatalogueScreen screen(services, progress);
    screen.filter()->filterAndSortSetup();
    screen.loading()->checkAndLoad();
    QElapsedTimer clock;
    clock.start();
    const auto late = [&clock] { return clock.elapsed() > 60000; };
    pump([&] { return env.overlay.isSuccess() || (!env.overlay.isVisible() && screen.grid()->count() > 0) || late(); });
    env.cache.waitForWrites();
    // The count is stored once the file is written (its completion comes through the event loop).
    pump([&] { return env.defaults.integerForKey(UserDefaults::HullbookCount) > 0 || late(); });
    env.defaults.synchronize();
    return profile.hasCatalogue();
}

void BM_StartupToFirstFrame(benchmark::State &state)
{
    static ProgramProfile profile;
    if (!prepare(profile)) {
        state.SkipWithError("the program did not store its catalogue");
        return;
    }
    const QProcessEnvironment env = probed(profile);
    double appTotal = 0;
    double minimalTotal = 0;
    for (auto _ : state) {
        const std::optional<double> app = firstFrame(QStringLiteral(IRONVALE_APP_PATH), {u"--demo"_s}, env);
        const std::optional<double> minimal =
            firstFrame(QStringLiteral(IRONVALE_MINIMAL_WINDOW_PATH), {}, env);
        if (!app || !minimal) {
            state.SkipWithError("a process never drew its first frame");
            return;
        }
        appTotal += *app;
        minimalTotal += *minimal;
        state.SetIterationTime(*app / 1000);
    }
    const double iterations = double(state.iterations());
    state.counters["app_ms"] = appTotal / iterations;
    state.counters["minimal_ms"] = minimalTotal / iterations;
    state.counters["app_over_minimal"] = appTotal / minimalTotal;
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
