#include "rate/timing_model.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <utility>
#include <cmath>
#include <random>

#include "game/controls.h"
#include "game/tick.h"
#include "play/sim_run.h"
#include "rate/counted_tries.h"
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
// Longest wait for a guard before the try counts as failed, in the model without a
// reaction time: a few of its walks.
constexpr std::int32_t kLongestWait = 8192;
// A reaction time is held within this many of its spreads of the median, either way.
constexpr double kReactionSpreads = 4;
// Ticks after the last key change in which the player must come to a stand.
constexpr std::int32_t kSettleTicks = 256;  // (a jump is in the air about 120 ticks)
// How far from the route's rest the player may stop and still be there: a person
// takes a step or two at a safe rest without thinking of it.
constexpr Integer kRestReach = 300;  // twips along the box
// Ticks of each draw's world kept in its record: enough for a wait of a guard's walk or
// two and a move, in a few megabytes for all the draws; a longer try plays on in full.
constexpr std::int32_t kReplayTicks = 1024;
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
// (assigned into a game kept from try to try, which keeps its strings' room)
void place_at_rest(Game& game, const Game& world, const Move& move) {
    game = world;
    Form1& f = game.form;
    restore_player(f, move.from, world.form.points);
    f.butter_time = move.from_butter_time;
}

// Games a try keeps from one try to the next.
struct TryScratch {
    explicit TryScratch(const Game& like) : game(like), probe(like), snapshots{like, like} {}
    Game game;   // the try itself
    Game probe;  // the wait for the guard
    // the wait as it stood at the last two multiples of kSnapshotTicks
    std::array<Game, 2> snapshots;
    std::array<std::int32_t, 2> snapshot_ticks{-1, -1};
};

// Ticks between copies of the wait kept for the try's start: the first key change comes
// at most kLargestError ticks before the guard is seen, so the try goes on from the
// last copy before it instead of playing the whole wait again. A copy of the game costs
// a few ticks' work, so copies are kept a few times further apart than the error.
constexpr std::int32_t kSnapshotTicks = 32;
static_assert(kSnapshotTicks >= kLargestError, "the copy before the last one must come before the first change");

// How a tick with no keys held ends the try, if it does, in the order play_try tests.
std::optional<TryEnd> ends_at_rest(const Form1& f, Integer lives, std::int32_t lowest) {
    if (f.lives != lives || f.died_in_level) return TryEnd::LifeLost;
    if (level_complete(f)) return TryEnd::Success;
    if (f.pos_y > lowest && f.speed_y <= 0) return TryEnd::LifeLost;
    return std::nullopt;
}

// Ticks from the try's start until the named guard is where the move needs it; -1 if
// never. Keeps copies of the wait in `scratch.snapshots`, and in `first_end` how the
// first tick that ends a try with no keys held ends it, and the tick's number.
std::int32_t ticks_until(TryScratch& scratch, ReplayedWorld& world, const GuardCondition& condition,
                         std::int32_t lowest, std::int32_t longest_wait,
                         std::optional<std::pair<std::int32_t, TryEnd>>& first_end) {
    Game& probe = scratch.probe;
    probe = scratch.game;
    const Integer lives = probe.form.lives;
    for (std::int32_t t = 0; t < longest_wait; ++t) {
        if (t > 0 && t % kSnapshotTicks == 0) {  // (the wait's start is the try's game itself)
            const std::size_t k = static_cast<std::size_t>(t / kSnapshotTicks) % scratch.snapshots.size();
            scratch.snapshots[k] = probe;
            scratch.snapshot_ticks[k] = t;
        }
        if (condition_holds(probe.form, condition)) return t;
        hold_keys(probe.form, {});
        world.play_tick(probe, t + 1);
        if (!first_end)
            if (const std::optional<TryEnd> end = ends_at_rest(probe.form, lives, lowest)) first_end = {{t, *end}};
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

// Ticks a person waits at the rest for the guard `move` names before giving up. A person
// with a reaction time watches butter time, not a clock: they wait while it leaves room
// for a slow reaction and the move, so that standing at a rest costs time, never a life.
std::int32_t longest_wait(const Move& move, const TimingModel& model) {
    if (!model.reaction) return kLongestWait;
    const double slowest = model.reaction->median_ticks * std::exp(kReactionSpreads * model.reaction->log_spread);
    return move.from_butter_time - static_cast<std::int32_t>(std::ceil(slowest)) - kLargestError - move.key_ticks() -
           move.settle;
}

TryEnd play_try(TryScratch& scratch, ReplayedWorld& world, const Move& move, const TimingModel& model,
                std::mt19937_64& chance, std::int32_t lowest) {
    const double sigma = model.sigma;
    // The resting bounce's phase is whatever it happens to be when the person goes: no
    // one sees which tick of four the feet touch the box.
    std::int32_t go = kLeadTicks + static_cast<std::int32_t>(chance() % kBouncePeriod);
    std::optional<std::pair<std::int32_t, TryEnd>> first_end;
    if (move.condition) {
        go = ticks_until(scratch, world, *move.condition, lowest, longest_wait(move, model), first_end);
        if (go < 0) return TryEnd::Missed;
        // The person sees the guard there, and goes a reaction time later.
        if (model.reaction)
            go += static_cast<std::int32_t>(std::nearbyint(draw_reaction_ticks(*model.reaction, chance)));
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
    const Integer lives = scratch.game.form.lives;
    // Before the first key change the try is the wait itself: it goes on from the last
    // copy of the wait before that change (the reaction is played on from it like the
    // rest of the try), unless the wait ended it earlier.
    const std::int32_t first_change = *std::min_element(at.begin(), at.end());
    std::int32_t from = 0;
    Game* played = &scratch.game;
    if (move.condition)
        for (std::size_t k = 0; k < scratch.snapshots.size(); ++k)
            if (scratch.snapshot_ticks[k] > from && scratch.snapshot_ticks[k] <= first_change) {
                from = scratch.snapshot_ticks[k];
                played = &scratch.snapshots[k];
            }
    if (first_end && first_end->first < from) return first_end->second;
    Game& game = *played;
    Form1& f = game.form;
    // A change that comes after a later one is swallowed by it: the hand has moved on.
    std::size_t reached = 0;
    bool pressed = false;
    for (std::int32_t t = from; t <= last_change + kSettleTicks; ++t) {
        for (std::size_t j = 0; j < changes; ++j)
            if (at[j] <= t && (!pressed || j > reached)) {
                reached = j;
                pressed = true;
            }
        const HeldKeys keys = pressed && reached < move.keys.size() ? move.keys[reached].keys : HeldKeys{};
        hold_keys(f, keys);
        world.play_tick(game, t + 1);
        if (f.lives != lives || f.died_in_level) return TryEnd::LifeLost;
        if (level_complete(f)) return TryEnd::Success;
        if (f.pos_y > lowest && f.speed_y <= 0) return TryEnd::LifeLost;  // falling out of the world
        if (t > last_change && !move.finishes && standing_still(f))
            return at_rest_of(f, capture_player(f), move) ? TryEnd::Success : TryEnd::Missed;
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

std::int32_t TimingModel::cue_lead_ticks() const {
    return reaction ? static_cast<std::int32_t>(std::nearbyint(reaction->median_ticks)) : 0;
}

double draw_reaction_ticks(const ReactionTime& reaction, std::mt19937_64& chance) {
    std::normal_distribution<double> spreads(0, 1);
    const double z = std::clamp(spreads(chance), -kReactionSpreads, kReactionSpreads);
    return reaction.median_ticks * std::exp(reaction.log_spread * z);
}

bool condition_holds(const Form1& f, const GuardCondition& c) {
    if (c.guard >= f.enemy.size() || c.guard >= f.enemy_heading_right.size()) return false;
    return (f.enemy_heading_right[c.guard] != 0) == c.heading_right &&
           std::abs(f.enemy[c.guard].Left - c.left) <= kConditionWindow;
}

GuardDraws::GuardDraws(const Game& start, int count, std::uint64_t seed, WorkerPool* pool) : pool_(pool) {
    const auto draws = static_cast<std::size_t>(std::max(count, 0));
    worlds_.assign(draws, start);
    PlayerState parked;
    parked.pos_x = kParkedAt;
    parked.pos_y = kParkedAt;
    run_shared(pool, [&](unsigned worker, unsigned workers) {
        for (std::size_t j = worker; j < draws; j += workers) {
            std::mt19937_64 chance(hash_mix(hash_mix(seed, 0xD4A3u), static_cast<std::uint64_t>(j)));
            Game& game = worlds_[j];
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
        }
    });
    replays_.reserve(draws);
    for (const Game& game : worlds_) replays_.emplace_back(game, kReplayTicks);
    // The guards walk the same whatever the player does, so the record is made here in
    // full, with the player parked, and never written again: any thread may read it.
    run_shared(pool, [&](unsigned worker, unsigned workers) {
        for (std::size_t j = worker; j < draws; j += workers) {
            Game game = worlds_[j];
            for (std::int32_t t = 1; t <= kReplayTicks; ++t) {
                restore_player(game.form, parked, start.form.points);
                hold_keys(game.form, {});
                replays_[j].play_tick(game, t);
            }
        }
    });
}

MoveOdds try_move(const GuardDraws& draws, const Move& move, const TimingModel& model, std::uint64_t salt,
                  int to_beat) {
    MoveOdds odds;
    const int n = draws.count();
    if (n == 0) return odds;
    const std::int32_t lowest = lowest_floor(draws.world(0).form);
    CountedTries counted(n, to_beat);
    std::vector<TryEnd> ends(static_cast<std::size_t>(n), TryEnd::Missed);
    // Tries differ much in length: each thread takes the next when it is free.
    std::atomic<int> next_try = 0;
    run_shared(draws.pool(), [&](unsigned, unsigned) {
        // (kept by each thread from call to call: a fresh one is four copies of a game)
        thread_local std::optional<TryScratch> kept;
        if (!kept) kept.emplace(draws.world(0));
        TryScratch& scratch = *kept;
        for (int j = next_try++; j < n && counted.counts(j); j = next_try++) {
            std::mt19937_64 chance(hash_mix(hash_mix(model.seed, salt), static_cast<std::uint64_t>(j)));
            place_at_rest(scratch.game, draws.world(j), move);
            scratch.snapshot_ticks = {-1, -1};
            const TryEnd end = play_try(scratch, draws.replay(j), move, model, chance, lowest);
            ends[static_cast<std::size_t>(j)] = end;
            if (end != TryEnd::Success) counted.failed(j);
        }
    });
    // (the tries a single thread would have played, in its order)
    for (const TryEnd end : ends) {
        ++odds.trials;
        if (end == TryEnd::Success) ++odds.successes;
        if (end == TryEnd::LifeLost) ++odds.lives_lost;
        if (odds.successes + (n - odds.trials) < to_beat) break;
    }
    return odds;
}

}  // namespace zorblax
