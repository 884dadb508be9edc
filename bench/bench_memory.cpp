// Memory: the peak resident memory (VmHWM) of the program after it opened the
// whole catalogue, scrolled its grid from end to end with every picture on
// screen loaded, and opened ten vehicle profiles (the walk of
// IRONVALE_MEMORY_WALK, tour/CatalogueWalk.h), each run on a fresh profile:
//   - app: the program alone, its backend the demo server in a process of its own;
//   - demo_in_process: the same walk on --demo (the backend inside the program);
//   - minimal: the smallest Qt Quick window built here, once it has drawn;
//   - pictures: the most bytes of decoded pictures on screen at once in the walk.
// app_over_budget is app / (minimal + pictures).
//
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_memory
#include "BenchRig.h"
#include "ProgramRig.h"

#include <QThread>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int WalkLimitMs = 5 * 60 * 1000;

struct Walked
{
    qint64 peakKb = 0;
    qint64 pictureBytes = 0;
    QByteArray failure;
};

// The program on a fresh profile through the whole walk.
Walked walk(const QStringList &arguments)
{
    ProgramProfile profile;
    QProcessEnvironment env = profile.environment();
    env.insert(u"IRONVALE_MEMORY_WALK"_s, u"1"_s);
    ChildProgram app(QStringLiteral(IRONVALE_APP_PATH), arguments, env);
    Walked result;
    for (;;) {
        const auto line = app.waitForLine({"walk "}, WalkLimitMs);
        if (!line) {
            result.failure = "the walk did not finish";
            return result;
        }
        if (line->startsWith("walk pictures "))
            result.pictureBytes = line->mid(14).toLongLong();
        else if (line->startsWith("walk failed"))
            result.failure = *line;
        if (line->startsWith("walk done") || !result.failure.isEmpty())
            break;
    }
    result.peakKb = app.peakKb();
    return result;
}

double mb(qint64 kb)
{
    return double(kb) / 1024.0;
}

void BM_PeakMemory(benchmark::State &state)
{
    for (auto _ : state) {
        // The backend apart, as a user's real one would be.
        ChildProgram server(QStringLiteral(IRONVALE_DEMO_SERVER_PATH), {u"--port"_s, u"0"_s},
                            QProcessEnvironment::systemEnvironment());
        const auto port = server.waitForLine({""}, 30000);
        const auto address = server.waitForLine({"http://"}, 1000);
        if (!port || !address) {
            state.SkipWithError("the demo server did not start");
            return;
        }
        const Walked alone = walk({u"--backend"_s, QString::fromUtf8(*address)});
        const Walked inProcess = walk({u"--demo"_s});
        if (!alone.failure.isEmpty() || !inProcess.failure.isEmpty()) {
            state.SkipWithError(QByteArray(alone.failure + inProcess.failure).constData());
            return;
        }

        ProgramProfile profile;
        QProcessEnvironment env = profile.environment();
        env.insert(u"IRONVALE_FIRST_FRAME_PROBE"_s, u"stay"_s);
        ChildProgram minimal(QStringLiteral(IRONVALE_MINIMAL_WINDOW_PATH), {}, env);
        if (!minimal.waitForLine({"first frame"}, 30000)) {
            state.SkipWithError("the minimal window never drew");
            return;
        }
        QThread::msleep(300); // what it does right after its first frame
        const qint64 minimalKb = minimal.peakKb();

        const qint64 pictureKb = alone.pictureBytes / 1024;
        state.counters["app_mb"] = mb(alone.peakKb);
        state.counters["demo_in_process_mb"] = mb(inProcess.peakKb);
        state.counters["minimal_mb"] = mb(minimalKb);
        state.counters["pictures_mb"] = mb(pictureKb);
        state.counters["app_over_budget"] = double(alone.peakKb) / double(minimalKb + pictureKb);
    }
}
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
