/*
 * Brings a game to the point where ticks run: load, fire the banner's timer by hand, then play.
 * StartedGame puts the example level under several numbers and goes through the form's start-up,
 * while Fixture loads one level from given text.
 */
#include "support/game_fixture.h"

#include <sstream>
#include <stdexcept>

#include "game/level_file_name.h"
#include "game/tick.h"
#include "level/loader.h"
#include "ui/keys.h"

namespace zorblax::testing {

bool start_up(Game& game) {
    if (!Form_Load(game)) return false;
    difficulty_timer_Timer(game);
    Form_Resize(game);
    return true;
}

void StartedGame::start_with_levels(const std::vector<int>& numbers) {
    for (const int n : numbers) platform.files[level_file_name(static_cast<Integer>(n))] = kExampleLevel;
    // A failed ASSERT returns from this helper only; the calling test runs on unless it checks for
    // the failure.
    ASSERT_TRUE(start_up(game));
}

void StartedGame::complete_level() {
    constexpr float kExitTop = 3720, kPlayerHeight = 570;  // twips, the example level's exit and the player
    f.melons_got = f.melon_count;
    f.pos_x = 480;
    // This gives 3720 - 570 + 3 = 3153, which puts the player's feet three twips below the exit's
    // top, so the two overlap.
    f.pos_y = kExitTop - kPlayerHeight + 3;
    tick(game);
    ASSERT_TRUE(f.progress_frame.Visible);
}

void Fixture::load(const std::string& text, Integer level) {
    platform.files[level_file_name(level)] = text;
    f.butter_time = 10000;
    f.lives = 2;
    f.lvl = level;
    if (!LoadLevel(game)) throw std::runtime_error("fixture level did not load");
    difficulty_timer_Timer(game);  // play begins at once
    f.difficulty_timer.Enabled = false;
}

std::string LevelText::str() const {
    std::ostringstream out;
    out << start_x << ';' << start_y << ';' << boxes.size() << ';';
    for (const auto& b : boxes) out << b[0] << ';' << b[1] << ';' << b[2] << ';' << b[3] << ';';
    out << melons.size() << ';';
    for (const auto& m : melons) out << m[0] << ';' << m[1] << ';';
    for (std::size_t i = 0; i < boxes.size(); ++i)
        out << "x;" << (i < guards.size() && guards[i] ? "true" : "false") << ';';
    return out.str();
}

}  // namespace zorblax::testing
