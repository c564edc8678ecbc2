// Speed of the rules: one tick of a typical and of the largest level, and building the
// largest level from its file.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "game/form.h"
#include "game/level_file_name.h"
#include "game/tick.h"
#include "level/level_file.h"
#include "level/loader.h"
#include "play/memory_platform.h"

namespace zorblax {
namespace {

// Boxes in rows across the window, a guard on each of the first `guards`, melons above
// some of them; the player starts over the first box.
std::string make_level(int boxes, int melons, int guards, int columns) {
    std::ostringstream out;
    const int cell_w = 13000 / columns;
    out << 200 << ';' << 1000 << ';' << boxes << ';';
    for (int i = 0; i < boxes; ++i) {
        const int row = i / columns, col = i % columns;
        out << col * cell_w << ';' << 2000 + row * 300 << ';' << cell_w - 40 << ';' << 135 << ';';
    }
    out << melons << ';';
    for (int i = 0; i < melons; ++i) out << (i * 997) % 12800 << ';' << 1700 + (i % 30) * 300 << ';';
    for (int i = 0; i < boxes; ++i) out << "x;" << (i < guards ? "true" : "false") << ';';
    return out.str();
}

const std::string kTypical = make_level(20, 10, 5, 5);
const std::string kLargest = make_level(900, 100, 900, 30);

void run_ticks(benchmark::State& state, const std::string& level) {
    MemoryPlatform platform;
    platform.clock = 1;
    platform.files[level_file_name(2)] = level;
    Game game(platform, 1);
    start_game(game, 2);
    game.form.paused = false;
    game.form.key_right = true;
    game.form.key_up = true;
    for (auto _ : state) {
        tick(game);
        benchmark::DoNotOptimize(game.form.pos_x);
    }
    state.counters["level_bytes"] = static_cast<double>(level.size());
}

void BM_TickTypicalLevel(benchmark::State& state) { run_ticks(state, kTypical); }
void BM_TickLargestLevel(benchmark::State& state) { run_ticks(state, kLargest); }

void BM_ReadAndBuildLargestLevel(benchmark::State& state) {
    MemoryPlatform platform;
    platform.clock = 1;
    platform.files[level_file_name(2)] = kLargest;
    Game game(platform, 1);
    for (auto _ : state) {
        game.form.lvl = 2;
        benchmark::DoNotOptimize(LoadLevel(game));
    }
    state.counters["boxes"] = game.form.box_count;
    state.counters["level_bytes"] = static_cast<double>(kLargest.size());
}

BENCHMARK(BM_TickTypicalLevel);
BENCHMARK(BM_TickLargestLevel);
BENCHMARK(BM_ReadAndBuildLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorblax

BENCHMARK_MAIN();
