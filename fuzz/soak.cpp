// The soak: every level in a folder, played for many thousands of ticks with random held
// keys, checking after every tick what must always hold. A level that is won or lost is
// started again and play goes on.
//
//   zorblax_soak --level-dir DIR [--ticks T per level] [--seed S]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tool_command_line.h"
#include "game/butter_time.h"
#include "game/guard_pass.h"
#include "game/tick.h"
#include "game_checks.h"
#include "level/level_file.h"
#include "play/dir_platform.h"
#include "play/sim_run.h"
#include "play/whole_number.h"

namespace {

using namespace zorblax;
using zorblax::fuzz::check;

constexpr std::int64_t kDefaultTicks = 20000;  // per level
constexpr float kGuardSlack = 0.01f;           // twips: rounding of a guard's float steps
constexpr Integer kFirstLevel = 1, kLastLevel = 999;

// Totals over the whole run, added up across levels and restarts and printed once at the end.
struct Soaked {
    std::int64_t ticks = 0, restarts = 0, lives_lost = 0, melons_taken = 0;
};

// After each tick of one level, against the tick before.
class Watch {
public:
    // Built anew for every start of a level, since a new game has its own lives and melons. No
    // melon counts as taken at first.
    explicit Watch(const Form1& f) : lives_(f.lives), taken_(f.Melon.size(), false) {}

    // Must follow each tick: what it sees now is what the next call compares against, so the
    // checks that read lives_ and taken_ come before the lines that update them.
    void after_tick(const Form1& f, Soaked& soaked) {
        check(f.lives <= lives_, "lives never grow during play");
        soaked.lives_lost += lives_ - f.lives;
        // 0 lives is still a game in play; from -1 down the form must be unloaded.
        check(f.lives >= 0 || f.unloaded, "the game ends when lives fall below 0");
        lives_ = f.lives;
        check(f.butter_time >= 1 && f.butter_time <= kFullButterTime, "butter time within 1 to 10000");
        check(f.BT_indicator.Height >= 0 && f.BT_indicator.Height <= kFullBarHeight, "the bar within its height");
        check(f.bar_tick >= 0 && f.bar_tick <= kBarRefreshTicks, "the bar's step count within its range");

        int taken = 0;
        check(f.Melon.size() == taken_.size(), "the melons stay while the level lasts");
        // The loop begins at 1, so element 0 is neither watched nor counted.
        for (std::size_t i = 1; i < f.Melon.size(); ++i) {
            if (taken_[i]) check(!f.Melon[i].Visible, "a melon taken never comes back");
            // Only the change from visible to hidden counts, so a melon adds one per start however
            // long it stays hidden.
            if (!f.Melon[i].Visible && !taken_[i]) ++soaked.melons_taken;
            taken_[i] = !f.Melon[i].Visible;
            taken += taken_[i];
        }
        // finishing the level starts the count again for the next one
        check(f.melons_got == (level_complete(f) ? 0 : taken), "melons_got counts the melons taken");

        for (std::size_t i = 0; i < f.enemy.size(); ++i) {
            const Sprite& guard = f.enemy[i];
            const Shape& box = f.Box[i];
            if (!guard.Visible) continue;
            check(guard.Top == box.Top - guard.Height, "a guard stays on top of its box");
            // The range takes in the middle of the box as well as its edges, because a guard wider
            // than its box has its right limit left of the middle. With a box at 1000, 100 wide,
            // and a guard 200 wide, the middle is 1050 and the right limit 900, so the highest
            // place is reckoned from 1050.
            const float start = box.Left + box.Width / 2;
            const float lowest = std::min(start, box.Left) - kGuardStepLeft - kGuardSlack;
            const float highest = std::max({start, box.Left + box.Width - guard.Width, box.Left}) +
                                  static_cast<float>(kGuardStepMax) + kGuardSlack;
            check(guard.Left >= lowest && guard.Left <= highest, "a guard stays within one step of its box");
        }
    }

private:
    Integer lives_;
    std::vector<bool> taken_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string level_dir;
    std::int64_t ticks = kDefaultTicks;
    std::uint64_t seed = 1;
    cli::ToolCommandLine command_line("zorblax_soak", "--level-dir DIR [--ticks T] [--seed S]",
                                      "Plays every level of DIR with random held keys, checking after every tick "
                                      "what must always hold.");
    command_line
        .add_value("--level-dir", level_dir, cli::read_name, "--level-dir needs a folder name",
                   "the folder that holds the level files")
        ->required()
        ->type_name("DIR");
    command_line
        .add_value(
            "--ticks", ticks,
            [](std::string_view text, std::int64_t& value) { return parse_whole(text, value) && value >= 1; },
            "--ticks takes a whole number above 0",
            "ticks of play a level (default " + std::to_string(kDefaultTicks) + ")")
        ->type_name("T");
    command_line
        .add_value("--seed", seed, parse_whole<std::uint64_t>, "--seed takes a whole number of 0 or more",
                   "the keys' random generator (default 1)")
        ->type_name("S");
    if (const auto done = command_line.parse(argc, argv)) return *done;

    const auto began = std::chrono::steady_clock::now();
    DirPlatform platform(level_dir);
    Soaked soaked;
    int levels = 0;
    for (Integer level = kFirstLevel; level <= kLastLevel; ++level) {
        // Gaps in the numbering are passed over; a folder with no levels at all is caught after
        // the loop.
        if (!std::filesystem::exists(std::filesystem::path(level_dir) / level_file_name(level))) continue;
        ++levels;
        // Each level has its own generator, so its keys do not depend on which other levels are in
        // the folder: seed 1 and level 2 give 1000005.
        fuzz::KeyDice dice(seed * 1000003u + static_cast<std::uint64_t>(level));
        // All starts of a level share one budget of ticks; done grows only where a tick is played.
        for (std::int64_t done = 0; done < ticks;) {
            Game game(platform, dice.next());
            std::string error;
            check(start_headless(game, level, error), ("a shipped level loads: " + error).c_str());
            ++soaked.restarts;
            Watch watch(game.form);
            // keys are held for a few ticks at a time, as a player holds them
            while (done < ticks && !game.form.unloaded && !level_complete(game.form)) {
                dice.hold(game.form);
                // The remainder is 0 to 23, so a hold lasts 1 to 24 ticks.
                const auto hold = 1 + static_cast<int>(dice.next() % 24);
                // The outer conditions are tested again before every tick, so that a hold stops at
                // once when the level ends or the budget runs out.
                for (int t = 0; t < hold && done < ticks && !game.form.unloaded && !level_complete(game.form); ++t) {
                    tick(game);
                    ++done;
                    watch.after_tick(game.form, soaked);
                }
            }
        }
        // The loop above leaves with done equal to ticks, so the full budget is what was played.
        soaked.ticks += ticks;
    }
    check(levels > 0, "the folder holds levels");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak: %d levels, %lld ticks, %lld starts, %lld lives lost, %lld melons taken, %.1f s\n", levels,
                static_cast<long long>(soaked.ticks), static_cast<long long>(soaked.restarts),
                static_cast<long long>(soaked.lives_lost), static_cast<long long>(soaked.melons_taken), seconds);
    return 0;
}
