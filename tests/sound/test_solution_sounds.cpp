// Every shipped level played by its solution, headless, as the window plays it: the sounds
// read from the state each tick must be exactly what the play did at that tick. What
// happened is told by the solution's keys and the player's state, tick by tick: a jump
// where Up was held on the ground, a wall jump where it was held against a wall, a melon
// for each one the count went up by, and the completion where the panel appeared.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/tick.h"
#include "play/dir_platform.h"
#include "play/input_script.h"
#include "play/sim_run.h"
#include "sound/sound_events.h"

namespace zorblax::sound {
namespace {

namespace fs = std::filesystem;

struct Heard {
    std::int64_t tick;
    SoundId sound;
    bool operator==(const Heard&) const = default;
    bool operator<(const Heard& o) const {
        return tick != o.tick ? tick < o.tick : static_cast<int>(sound) < static_cast<int>(o.sound);
    }
};

std::string describe(const std::vector<Heard>& list) {
    std::ostringstream out;
    for (const Heard& h : list) out << "  tick " << h.tick << ": " << sound_name(h.sound) << "\n";
    return out.str();
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint64_t seed_of(const std::string& text) {
    std::uint64_t seed = 0;
    const std::string head = "# seed ";
    if (text.starts_with(head)) std::from_chars(text.data() + head.size(), text.data() + text.size(), seed);
    return seed;
}

// What the player's state after each tick says: the footing the next tick jumps from,
// the melons counted, the panels.
struct Seen {
    bool on_ground, wall;
    Integer melons_got, lives;
    bool complete, ending;
    explicit Seen(const Form1& f)
        : on_ground(f.on_ground),
          wall(f.wall_left || f.wall_right),
          melons_got(f.melons_got),
          lives(f.lives),
          complete(f.progress_frame.Visible),
          ending(f.ending_frame.Visible) {}
};

TEST(SolutionSounds, EveryShippedSolutionIsHeardTickByTickAsItPlays) {
    const fs::path data = ZORBLAX_DATA_DIR;
    const std::regex name(R"(lvl([0-9]+)\.txt)");
    std::map<int, fs::path> solutions;
    for (const auto& entry : fs::directory_iterator(ZORBLAX_SOLUTIONS_DIR)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) solutions[std::stoi(m[1])] = entry.path();
    }
    ASSERT_FALSE(solutions.empty());

    std::map<SoundId, int> total;
    for (const auto& [level, path] : solutions) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string text = read_all(path);
        std::string error;
        const auto script = parse_input_script(text, error);
        ASSERT_TRUE(script) << error;
        DirPlatform platform(data);
        Game game(platform, seed_of(text));
        ASSERT_TRUE(start_headless(game, static_cast<Integer>(level), error)) << error;
        Form1& f = game.form;

        std::vector<Heard> heard, expected;
        std::set<int> melons_heard;
        Snapshot before;
        std::vector<SoundEvent> events;
        InputScript::Cursor keys(*script);
        Seen last(f);
        for (std::int64_t t = 1; !last.complete && t < 100000; ++t) {
            const HeldKeys held = keys.next();
            hold_keys(f, held);
            before.take(f);
            tick(game);
            events_between(before, f, Step::Tick, events);
            for (const SoundEvent& e : events) {
                heard.push_back({t, e.sound});
                if (e.sound == SoundId::Melon) {
                    EXPECT_TRUE(melons_heard.insert(e.melon).second) << "melon " << e.melon << " heard twice";
                    EXPECT_FALSE(f.Melon[static_cast<std::size_t>(e.melon)].Visible);
                }
            }

            const Seen now(f);
            if (held.up && last.on_ground) expected.push_back({t, SoundId::Jump});
            if (held.up && !last.on_ground && last.wall) expected.push_back({t, SoundId::WallJump});
            // the completing tick takes no melon (the exit needs them all) and resets the count
            if (!now.complete)
                for (int m = last.melons_got; m < now.melons_got; ++m) expected.push_back({t, SoundId::Melon});
            if (now.ending && !last.ending)
                expected.push_back({t, SoundId::Ending});
            else if (now.complete && !last.complete)
                expected.push_back({t, SoundId::LevelComplete});
            ASSERT_EQ(now.lives, last.lives) << "the solution loses a life at tick " << t;
            last = now;
        }
        ASSERT_TRUE(last.complete) << "the solution does not finish the level";
        std::sort(heard.begin(), heard.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected) << "heard:\n" << describe(heard) << "expected:\n" << describe(expected);
        EXPECT_EQ(static_cast<int>(melons_heard.size()), f.melon_count);
        for (const Heard& h : heard) ++total[h.sound];
    }
    std::cout << "heard across " << solutions.size() << " solutions:";
    for (const auto& [id, count] : total) std::cout << " " << sound_name(id) << " " << count << ",";
    std::cout << "\n";
    // the solutions between them jump, take melons and finish: the test saw each happen
    EXPECT_GT(total[SoundId::Jump], 0);
    EXPECT_GT(total[SoundId::Melon], 0);
    EXPECT_EQ(total[SoundId::LevelComplete] + total[SoundId::Ending], static_cast<int>(solutions.size()));
    EXPECT_EQ(total[SoundId::Ending], 1);  // only the last level ends the game
}

}  // namespace
}  // namespace zorblax::sound
