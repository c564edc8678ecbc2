// What no way from the start reaches, as the editor's Problems list works it out on a
// worker a moment after each edit: the level built as the game loads it, then the way
// maps from every melon and the exit. The list should name what is cut off within a
// second of the edit, on this machine's slowest level and on the largest likely one.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>

#include "bench_levels.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "solve/reachability.h"

namespace {

using namespace zorblax;

Unreached check(const std::string& text) {
    MemoryPlatform platform;
    platform.files["lvl1.txt"] = text;
    Game game(platform);
    std::string error;
    if (!start_headless(game, 1, error)) return {};
    return unreached_from_start(game.form);
}

void run(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(check(text));
}

void BM_ReachTypical(benchmark::State& state) { run(state, bench::typicalLevel()); }
void BM_ReachLargest(benchmark::State& state) { run(state, bench::largestLevel()); }

// Every shipped level once an iteration; the slowest one's time is the figure that counts.
void BM_ReachShippedLevels(benchmark::State& state) {
    std::vector<std::string> levels;
    for (const QString& name : QDir(ZORBLAX_DATA_DIR).entryList({"lvl*.txt"}, QDir::Files)) {
        QFile f(QDir(ZORBLAX_DATA_DIR).filePath(name));
        if (f.open(QIODevice::ReadOnly)) levels.push_back(f.readAll().toStdString());
    }
    double slowest = 0;
    for (auto _ : state)
        for (const std::string& text : levels) {
            const auto began = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(check(text));
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["slowest_ms"] = slowest;
}

BENCHMARK(BM_ReachTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReachLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReachShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
