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

// The guard of `seen` as it was `back` ticks earlier, before the person arrived: on its
// walk along its box at the mean of its steps. When it turned at an end in between, the
// place it was seen is the earliest cue there is.
GuardCondition walked_back(const Form1& f, const GuardCondition& seen, std::int32_t back) {
    const std::size_t i = seen.guard;
    if (i >= f.Box.size() || i >= f.enemy.size()) return seen;
    const double mean_step = seen.heading_right ? (kGuardStepMin + kGuardStepMax) / 2 : kGuardStepLeft;
    const double left = seen.left + (seen.heading_right ? -mean_step : mean_step) * back;
    const Shape& box = f.Box[i];
    if (left < box.Left || left + f.enemy[i].Width > box.Left + box.Width) return seen;
    return {i, seen.heading_right, static_cast<float>(left)};
}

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

std::optional<FoundMove> build_move(const Game& rest, std::int32_t rest_tick, const std::vector<InputRun>& runs,
                                    std::int32_t cue_lead_ticks) {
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
    struct Seen {
        bool heading_right;
        float left;
    };
    // The guards as the person sees them at the cue, `cue_lead_ticks` before the go; when
    // the wait is shorter than that, as they were on arriving at the rest (and the guard
    // waited for is then walked back to the cue, below).
    const std::int32_t cue_at = std::max(0, move.wait - cue_lead_ticks);
    std::vector<Seen> at_cue(f.enemy.size());
    const auto see = [&] {
        for (std::size_t i = 0; i < f.enemy.size(); ++i) at_cue[i] = {f.enemy_heading_right[i] != 0, f.enemy[i].Left};
    };
    for (std::int32_t t = 0; t < move.wait; ++t) {
        if (t == cue_at) see();
        hold_keys(f, {});
        tick(game);
    }
    if (cue_at == move.wait) see();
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
        move.condition = GuardCondition{g, at_cue[g].heading_right, at_cue[g].left};
        // (a wait shorter than the cue's lead: the cue came before the person arrived)
        const std::int32_t before_arrival = cue_lead_ticks - move.wait;
        if (before_arrival > 0) move.condition = walked_back(rest.form, *move.condition, before_arrival);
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
        // Going after w ticks, the person waits for the guard as it was a median reaction
        // earlier, as build_move names it.
        if (const std::int32_t lead = model.cue_lead_ticks(); lead > 0 && !waits.empty()) {
            const ConditionsByWait seen = std::move(waits);
            waits.clear();
            for (std::int32_t w = 0; w < static_cast<std::int32_t>(seen.size()); ++w)
                waits.push_back(w >= lead ? seen[static_cast<std::size_t>(w - lead)]
                                          : walked_back(rest.form, seen.front(), lead - w));
        }
    }
    MoveOdds polished_odds;
    const Move polished = polish_move(draws, move, model, salt, polished_odds, waits.empty() ? nullptr : &waits);
    if (polished_odds.successes <= odds.successes) return std::nullopt;
    std::vector<InputRun> runs;
    if (polished.wait > 0) runs.push_back({polished.wait, {}});
    runs.insert(runs.end(), polished.keys.begin(), polished.keys.end());
    std::optional<FoundMove> again = build_move(rest, rest_tick, runs, model.cue_lead_ticks());
    if (!again || again->move.finishes != move.finishes) return std::nullopt;
    // (fresh timing errors: the polish chose the keys that beat the errors it saw)
    const MoveOdds fresh = try_move(draws, again->move, model, salt ^ kFreshErrors, odds.successes + 1);
    if (fresh.trials < draws.count() || fresh.successes <= odds.successes) return std::nullopt;
    return PolishedMove{std::move(*again), fresh};
}

}  // namespace zorblax
