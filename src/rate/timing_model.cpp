#include "rate/timing_model.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/controls.h"
#include "game/tick.h"
#include "play/sim_run.h"
#include "rate/rest.h"
#include "solve/hash_mix.h"

namespace zorblax {

namespace {

// Ticks a try lets the world run before the person arrives at the rest, drawn evenly
// below this: about the time a guard takes to walk a wide box there and back, so the
// guards stand anywhere on their walks.
constexpr std::int32_t kWarmUpTicks = 2048;
// A person's key error never exceeds this many ticks (4 spreads of the default).
constexpr std::int32_t kLargestError = 8;
// Longest wait for a guard before the try counts as failed: a few of its walks.
constexpr std::int32_t kLongestWait = 8192;
// Ticks after the last key change in which the player must come to a stand.
constexpr std::int32_t kSettleTicks = 256;  // (a jump is in the air about 120 ticks)
// How far from the route's rest the player may stop and still be there: a person
// takes a step or two at a safe rest without thinking of it.
constexpr Integer kRestReach = 300;  // twips along the box
// Twips either side of a named guard's place within which a person sees it there.
constexpr float kConditionWindow = 40;

bool contains(const MelonSet& have, const MelonSet& need) {
    for (std::size_t i = 0; i < have.bits.size(); ++i)
        if ((need.bits[i] & ~have.bits[i]) != 0) return false;
    return true;
}

enum class TryEnd { Success, LifeLost, Missed };

// Where the player waits while the guards are drawn: far from every box and guard,
// inside the world.
constexpr Integer kParkedAt = -20000;  // twips, on both axes

// The try's game: the guards of one draw, the player standing at the move's rest.
Game at_rest(const Game& world, const Move& move) {
    Game game = world;
    Form1& f = game.form;
    restore_player(f, move.from, world.form.points);
    f.butter_time = move.from_butter_time;
    return game;
}

// Ticks from now until the named guard is where the move needs it; -1 if never.
std::int32_t ticks_until(const Game& game, const GuardCondition& condition) {
    Game probe = game;
    for (std::int32_t t = 0; t < kLongestWait; ++t) {
        if (condition_holds(probe.form, condition)) return t;
        hold_keys(probe.form, {});
        tick(probe);
    }
    return -1;
}

// Standing at the route's rest, or anywhere safe on the same box top from which a person
// walks there: an overshoot on firm ground costs a few steps, not a try.
bool at_rest_of(const Form1& f, const PlayerState& now, const Move& move) {
    if (!contains(now.melons_taken, move.to.melons_taken) || !out_of_guards_reach(f, now.pos_x, now.pos_y))
        return false;
    if (std::abs(now.pos_y - move.to.pos_y) <= kRestingBounceHeight &&
        std::abs(now.pos_x - move.to.pos_x) <= kRestReach)
        return true;
    const int box = box_under(f, now.pos_x, now.pos_y);
    return box >= 0 && box == box_under(f, move.to.pos_x, move.to.pos_y);
}

TryEnd play_try(Game& game, const Move& move, double sigma, std::mt19937_64& chance, std::int32_t lowest) {
    // The resting bounce's phase is whatever it happens to be when the person goes: no
    // one sees which tick of four the feet touch the box.
    std::int32_t go = kLeadTicks + static_cast<std::int32_t>(chance() % kBouncePeriod);
    if (move.condition) {
        go = ticks_until(game, *move.condition);
        if (go < 0) return TryEnd::Missed;
    }
    // the moments the held keys change: one per run, and the letting go at the end
    std::normal_distribution<double> error(0, sigma);
    const std::size_t changes = move.keys.size() + 1;
    std::vector<std::int32_t> at(changes);
    std::int32_t planned = go;
    for (std::size_t j = 0; j < changes; ++j) {
        const auto e = static_cast<std::int32_t>(std::nearbyint(sigma > 0 ? error(chance) : 0.0));
        at[j] = std::max(0, planned + std::clamp(e, -kLargestError, kLargestError));
        if (j < move.keys.size()) planned += static_cast<std::int32_t>(move.keys[j].ticks);
    }
    const std::int32_t last_change = *std::max_element(at.begin(), at.end());
    Form1& f = game.form;
    const Integer lives = f.lives;
    // A change that comes after a later one is swallowed by it: the hand has moved on.
    std::size_t reached = 0;
    bool pressed = false;
    for (std::int32_t t = 0; t <= last_change + kSettleTicks; ++t) {
        for (std::size_t j = 0; j < changes; ++j)
            if (at[j] <= t && (!pressed || j > reached)) {
                reached = j;
                pressed = true;
            }
        const HeldKeys keys = pressed && reached < move.keys.size() ? move.keys[reached].keys : HeldKeys{};
        hold_keys(f, keys);
        tick(game);
        if (f.lives != lives || f.died_in_level) return TryEnd::LifeLost;
        if (level_complete(f)) return TryEnd::Success;
        const PlayerState now = capture_player(f);
        if (now.pos_y > lowest && now.speed_y <= 0) return TryEnd::LifeLost;  // falling out of the world
        if (t > last_change && !move.finishes && standing_still(now))
            return at_rest_of(f, now, move) ? TryEnd::Success : TryEnd::Missed;
    }
    return TryEnd::Missed;
}

}  // namespace

double MoveOdds::expected_lives() const {
    if (trials == 0) return 0;
    const double p = std::max(static_cast<double>(successes), 0.5) / trials;
    return static_cast<double>(lives_lost) / trials / p;
}

double MoveOdds::expected_failures() const {
    if (trials == 0) return 0;
    const double p = std::max(static_cast<double>(successes), 0.5) / trials;
    return 1 / p - 1;
}

bool condition_holds(const Form1& f, const GuardCondition& c) {
    if (c.guard >= f.enemy.size() || c.guard >= f.enemy_heading_right.size()) return false;
    return (f.enemy_heading_right[c.guard] != 0) == c.heading_right &&
           std::abs(f.enemy[c.guard].Left - c.left) <= kConditionWindow;
}

GuardDraws::GuardDraws(const Game& start, int count, std::uint64_t seed) {
    worlds_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    PlayerState parked;
    parked.pos_x = kParkedAt;
    parked.pos_y = kParkedAt;
    for (int j = 0; j < count; ++j) {
        std::mt19937_64 chance(hash_mix(hash_mix(seed, 0xD4A3u), static_cast<std::uint64_t>(j)));
        Game game = start;
        Form1& f = game.form;
        game.random = Random(chance());
        for (std::size_t i = 0; i < f.enemy.size() && i < f.enemy_heading_right.size(); ++i) {
            if (!f.enemy[i].Visible) continue;
            const bool right = (chance() & 1u) != 0;
            f.enemy_heading_right[i] = right ? 1 : 0;
            f.enemy[i].Picture = right ? pictures::kGuardRight : pictures::kGuardLeft;
        }
        const auto warm_up = static_cast<std::int32_t>(chance() % kWarmUpTicks);
        for (std::int32_t t = 0; t < warm_up; ++t) {
            restore_player(f, parked, start.form.points);
            hold_keys(f, {});
            tick(game);
        }
        f.lives = start.form.lives;
        f.died_in_level = false;
        worlds_.push_back(std::move(game));
    }
}

MoveOdds try_move(const GuardDraws& draws, const Move& move, const TimingModel& model, std::uint64_t salt) {
    MoveOdds odds;
    if (draws.count() == 0) return odds;
    const std::int32_t lowest = lowest_floor(draws.world(0).form);
    for (int j = 0; j < draws.count(); ++j) {
        std::mt19937_64 chance(hash_mix(hash_mix(model.seed, salt), static_cast<std::uint64_t>(j)));
        Game game = at_rest(draws.world(j), move);
        const TryEnd end = play_try(game, move, model.sigma, chance, lowest);
        ++odds.trials;
        if (end == TryEnd::Success) ++odds.successes;
        if (end == TryEnd::LifeLost) ++odds.lives_lost;
    }
    return odds;
}

}  // namespace zorblax
