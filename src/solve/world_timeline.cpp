#include "solve/world_timeline.h"

namespace zorblax {

namespace {
// Two generators that give the same next draws are taken to be in the same state.
// (equal states give the same draws: only unequal ones need drawing from)
bool same_random(Random a, Random b) {
    return a == b || (a.drawUnit() == b.drawUnit() && a.drawUnit() == b.drawUnit());
}
}  // namespace

WorldTimeline::WorldTimeline(const Game& start) {
    const Form1& f = start.form;
    for (std::size_t i = 0; i < f.enemy.size() && i < static_cast<std::size_t>(f.box_count); ++i)
        if (f.enemy[i].Visible) guards_.push_back(i);
    record(start, 0);
}

void WorldTimeline::restore(Game& game, std::int32_t tick) const {
    const auto t = static_cast<std::size_t>(tick);
    Form1& f = game.form;
    f.butter_time = butter_time_[t];
    f.bar_tick = bar_tick_[t];
    f.BT_indicator.Height = bar_height_[t];
    restore_walk(game, tick);
}

void WorldTimeline::restore_walk(Game& game, std::int32_t tick) const {
    const auto t = static_cast<std::size_t>(tick);
    Form1& f = game.form;
    game.random = random_[t];
    const std::size_t n = guards_.size();
    for (std::size_t g = 0; g < n; ++g) {
        const std::size_t i = guards_[g];
        f.enemy[i].Left = guard_left_[t * n + g];
        f.enemy_heading_right[i] = heading_right_[t * n + g] != 0;
        f.enemy[i].Picture = picture_[t * n + g];
    }
}

bool WorldTimeline::record(const Game& game, std::int32_t tick) {
    const auto t = static_cast<std::size_t>(tick);
    const Form1& f = game.form;
    const std::size_t n = guards_.size();
    if (t < butter_time_.size()) {
        if (!same_random(random_[t], game.random) || butter_time_[t] != f.butter_time) return false;
        for (std::size_t g = 0; g < n; ++g) {
            const std::size_t i = guards_[g];
            if (guard_left_[t * n + g] != f.enemy[i].Left ||
                heading_right_[t * n + g] != (f.enemy_heading_right[i] ? 1 : 0))
                return false;
        }
        return true;
    }
    // ticks are first reached in order: a branch at tick t came from one at t - 1
    if (t > butter_time_.size()) return false;
    random_.push_back(game.random);
    butter_time_.push_back(f.butter_time);
    bar_tick_.push_back(f.bar_tick);
    bar_height_.push_back(f.BT_indicator.Height);
    for (std::size_t g = 0; g < n; ++g) {
        const std::size_t i = guards_[g];
        guard_left_.push_back(f.enemy[i].Left);
        heading_right_.push_back(f.enemy_heading_right[i] ? 1 : 0);
        picture_.push_back(f.enemy[i].Picture);
    }
    return true;
}

}  // namespace zorblax
