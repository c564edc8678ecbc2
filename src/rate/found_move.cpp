#include "rate/found_move.h"

#include <algorithm>
#include <cmath>

#include "game/guard_pass.h"
#include "game/tick.h"
#include "play/sim_run.h"
#include "rate/move_polish.h"
#include "rate/rest.h"
#include "rate/route_tuning.h"

namespace zorblax {

namespace {

// A guard whose hit box comes this near the player during a move is the one it waits for.
constexpr double kGuardConcern = 900;  // twips
// Ticks past the route's own wait that a polish may wait longer for the guard.
constexpr std::int32_t kLongestWaitShift = 128;
constexpr std::uint64_t kFreshErrors = 0xF2E5'0000'0000ull;

double hit_distance(const Form1& f, std::size_t i) {
    const Sprite& g = f.enemy[i];
    const double left = g.Left + kGuardHitNear * g.Width, right = g.Left + kGuardHitFar * g.Width;
    const double top = g.Top + kGuardHitNear * g.Height, bottom = g.Top + kGuardHitFar * g.Height;
    const double px = f.pos_x, py = f.pos_y;
    const double dx = std::max({0.0, left - (px + f.player.Width), px - right});
    const double dy = std::max({0.0, top - (py + f.player.Height), py - bottom});
    return std::hypot(dx, dy);
}

}  // namespace

std::optional<FoundMove> build_move(const Game& rest, std::int32_t rest_tick, const std::vector<InputRun>& runs) {
    FoundMove built{Move{}, rest};
    Move& move = built.move;
    move.from = capture_player(rest.form);
    move.from_butter_time = rest.form.butter_time;
    move.from_tick = rest_tick;
    std::size_t first = 0;
    while (first < runs.size() && runs[first].keys == HeldKeys{})
        move.wait += static_cast<std::int32_t>(runs[first++].ticks);
    move.keys.assign(runs.begin() + static_cast<std::ptrdiff_t>(first), runs.end());
    if (move.keys.empty()) return std::nullopt;

    Game& game = built.game;
    Form1& f = game.form;
    const Integer lives = f.lives;
    for (std::int32_t t = 0; t < move.wait; ++t) {
        hold_keys(f, {});
        tick(game);
    }
    struct Seen {
        bool heading_right;
        float left;
    };
    std::vector<Seen> at_go(f.enemy.size());
    for (std::size_t i = 0; i < f.enemy.size(); ++i) at_go[i] = {f.enemy_heading_right[i] != 0, f.enemy[i].Left};
    std::vector<double> nearest(f.enemy.size(), 1e9);
    InputScript script;
    script.runs = move.keys;
    InputScript::Cursor cursor(script);
    const std::int32_t key_ticks = move.key_ticks();
    std::int32_t played = 0;
    for (; played < key_ticks && !level_complete(f); ++played) {
        hold_keys(f, cursor.next());
        tick(game);
        if (f.lives != lives) return std::nullopt;
        for (std::size_t i = 0; i < f.enemy.size() && i < static_cast<std::size_t>(f.box_count); ++i)
            if (f.enemy[i].Visible) nearest[i] = std::min(nearest[i], hit_distance(f, i));
    }
    move.finishes = level_complete(f);
    // the keys after the finish are never played: the route ends at the exit
    for (std::int64_t left = played; auto& run : move.keys) {
        run.ticks = std::min(run.ticks, left);
        left -= run.ticks;
    }
    std::erase_if(move.keys, [](const InputRun& r) { return r.ticks <= 0; });
    if (!move.finishes) {
        if (!settle(game, kSettleLimit, move.settle) || !out_of_guards_reach(f, f.pos_x, f.pos_y)) return std::nullopt;
        move.to = capture_player(f);
    }
    const auto closest = std::min_element(nearest.begin(), nearest.end());
    if (closest != nearest.end() && *closest < kGuardConcern) {
        const auto g = static_cast<std::size_t>(closest - nearest.begin());
        move.condition = GuardCondition{g, at_go[g].heading_right, at_go[g].left};
    }
    return built;
}

std::optional<PolishedMove> polish_found_move(const GuardDraws& draws, const TimingModel& model, const Game& rest,
                                              std::int32_t rest_tick, const Move& move, const MoveOdds& odds,
                                              std::uint64_t salt) {
    // the guard waited for, as the person would see it after each wait at the rest
    ConditionsByWait waits;
    if (move.condition) {
        Game probe = rest;
        const std::size_t g = move.condition->guard;
        for (std::int32_t t = 0; t < move.wait + kLongestWaitShift && g < probe.form.enemy.size(); ++t) {
            waits.push_back({g, probe.form.enemy_heading_right[g] != 0, probe.form.enemy[g].Left});
            hold_keys(probe.form, {});
            tick(probe);
        }
    }
    MoveOdds polished_odds;
    const Move polished = polish_move(draws, move, model, salt, polished_odds, waits.empty() ? nullptr : &waits);
    if (polished_odds.successes <= odds.successes) return std::nullopt;
    std::vector<InputRun> runs;
    if (polished.wait > 0) runs.push_back({polished.wait, {}});
    runs.insert(runs.end(), polished.keys.begin(), polished.keys.end());
    std::optional<FoundMove> again = build_move(rest, rest_tick, runs);
    if (!again || again->move.finishes != move.finishes) return std::nullopt;
    // (fresh timing errors: the polish chose the keys that beat the errors it saw)
    const MoveOdds fresh = try_move(draws, again->move, model, salt ^ kFreshErrors, odds.successes + 1);
    if (fresh.trials < draws.count() || fresh.successes <= odds.successes) return std::nullopt;
    return PolishedMove{std::move(*again), fresh};
}

}  // namespace zorblax
