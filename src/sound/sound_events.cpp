#include "sound/sound_events.h"

#include <algorithm>

#include "game/butter_time.h"
#include "game/lives.h"

namespace zorblax::sound {

namespace {

bool outside_world(Integer x, Integer y) {
    return x > kWorldLimit || x < -kWorldLimit || y > kWorldLimit || y < -kWorldLimit;
}

// The lives a step cost, by cause. A tick takes them in the order of its phases: guards,
// then butter time, then the edge of the world.
void lives_lost(const Snapshot& before, const Form1& after, std::vector<SoundEvent>& out) {
    const int lost = int{before.lives} - int{after.lives};
    if (lost <= 0) return;
    if (after.lives < 0 && before.lives >= 0) {
        out.push_back({SoundId::GameOver});  // the last life: the game over says it all
        return;
    }
    // Butter time that was about to run out is full again: its step cost a life.
    const int butter = before.butter_time <= 1 && after.butter_time == kFullButterTime ? 1 : 0;
    // The edge of the world is tested last, once for y and then once for x, each time on
    // where the player is then: after any life lost before it, that is the start.
    const int from_start = (outside_world(0, after.start_y) ? 1 : 0) + (outside_world(after.start_x, 0) ? 1 : 0);
    const bool y_out = outside_world(0, before.pos_y);
    const int from_here =
        y_out ? 1 + (outside_world(after.start_x, 0) ? 1 : 0) : (outside_world(before.pos_x, 0) ? 1 : 0);
    int world = from_start;
    int guard = lost - butter - from_start;
    if (butter == 0 && lost == from_here) {  // nothing before the edge's test cost a life
        world = from_here;
        guard = 0;
    }
    guard = std::max(0, guard);
    if (guard > 0) out.push_back({SoundId::LifeLostGuard});
    if (butter > 0) out.push_back({SoundId::LifeLostButter});
    if (world > 0) out.push_back({SoundId::LifeLostWorld});
}

// The tick's key step jumps from the footing the last box pass found while Up is held:
// off the ground first, else off a wall.
void jumps(const Snapshot& before, std::vector<SoundEvent>& out) {
    if (before.complete_shown || !before.key_up) return;
    if (before.on_ground)
        out.push_back({SoundId::Jump});
    else if (before.wall_left || before.wall_right)
        out.push_back({SoundId::WallJump});
}

void melons(const Snapshot& before, const Form1& after, std::vector<SoundEvent>& out) {
    // A level built in between only adds melons, all of them showing.
    const std::size_t common = std::min(before.melon_visible.size(), after.Melon.size());
    for (std::size_t i = 1; i < common; ++i)
        if (before.melon_visible[i] && !after.Melon[i].Visible) out.push_back({SoundId::Melon, static_cast<int>(i)});
}

}  // namespace

void Snapshot::take(const Form1& f) {
    key_up = f.key_up;
    on_ground = f.on_ground;
    wall_left = f.wall_left;
    wall_right = f.wall_right;
    complete_shown = f.progress_frame.Visible;
    ending_shown = f.ending_frame.Visible;
    lives = f.lives;
    butter_time = f.butter_time;
    pos_x = f.pos_x;
    pos_y = f.pos_y;
    melon_visible.resize(f.Melon.size());
    for (std::size_t i = 0; i < f.Melon.size(); ++i) melon_visible[i] = f.Melon[i].Visible;
}

void events_between(const Snapshot& before, const Form1& after, Step step, std::vector<SoundEvent>& out) {
    out.clear();
    if (step == Step::Tick) jumps(before, out);
    lives_lost(before, after, out);
    melons(before, after, out);
    // The ending stands over the last level's completion panel and takes its place.
    if (!before.ending_shown && after.ending_frame.Visible)
        out.push_back({SoundId::Ending});
    else if (!before.complete_shown && after.progress_frame.Visible)
        out.push_back({SoundId::LevelComplete});
}

}  // namespace zorblax::sound
