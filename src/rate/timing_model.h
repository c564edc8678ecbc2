#pragma once
// How a person plays a move: the keys of the route, each change of the held keys landing
// early or late by a whole number of ticks drawn from a rounded normal distribution; the
// guards wherever chance has put them; a wait at the rest until the guard the move names
// is where it was when the route was made, and with a reaction time, that long again
// before the go. Many tries give a move's odds.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "game/form.h"
#include "rate/move.h"
#include "rate/replayed_world.h"
#include "rate/worker_pool.h"

namespace zorblax {

inline constexpr double kDefaultTimingSpread = 2;  // ticks (31 ms at 64 ticks a second)
inline constexpr int kDefaultTrials = 200;
// Ticks at a rest before the first key goes down when no guard is waited for: room for
// an early press.
inline constexpr std::int32_t kLeadTicks = 8;
// Ticks of the resting bounce: a player standing still touches the box one tick in so many.
inline constexpr std::int32_t kBouncePeriod = 4;

// How long a person takes to act on what they see: log-normal, as simple reaction times
// are, drawn afresh for each try.
struct ReactionTime {
    double median_ticks = 0;
    double log_spread = 0;  // the standard deviation of the reaction time's natural log
};

struct TimingModel {
    double sigma = kDefaultTimingSpread;  // ticks: the spread of each key change's error
    int trials = kDefaultTrials;          // tries per move
    std::uint64_t seed = 1;               // the tries' chance, so a rating can be repeated
    // A person's reaction to the guard a move waits for. Without one the go comes on the
    // very tick the guard is seen, as a machine's would, and a wait gives up after a
    // fixed number of ticks; with one, a wait lasts while butter time allows.
    std::optional<ReactionTime> reaction;

    // Ticks before the go at which a move's guard is to be seen: the median reaction, so
    // that a person of the middle goes at the moment the route was made for.
    std::int32_t cue_lead_ticks() const;
};

// One try's reaction, in ticks (not yet rounded to a tick): a log-normal draw, held
// within 4 of its spreads either side of the median as a key error is held within 4 of
// its own.
double draw_reaction_ticks(const ReactionTime& reaction, std::mt19937_64& chance);

struct MoveOdds {
    int trials = 0;
    int successes = 0;   // reached the next rest, or finished the level, with no life lost
    int lives_lost = 0;  // tries that cost a life; the rest of the failures cost time only

    double success() const { return trials > 0 ? static_cast<double>(successes) / trials : 0; }
    // Lives a person expects to lose before the move succeeds once.
    double expected_lives() const;
    // Tries a person expects to fail before the move succeeds once.
    double expected_failures() const;
};

// The guards as chance may have put them when a person arrives at a rest: for each try,
// a fresh draw of every guard's first heading and of the steps it has taken since. Drawn
// once per level and shared by its moves, so that moves are compared on the same luck.
// With a pool, the draws are made, and the tries played, on its threads.
class GuardDraws {
public:
    GuardDraws(const Game& start, int count, std::uint64_t seed, WorkerPool* pool = nullptr);
    int count() const { return static_cast<int>(worlds_.size()); }
    WorkerPool* pool() const { return pool_; }
    const Game& world(int i) const { return worlds_[static_cast<std::size_t>(i)]; }
    // The guards' walk from world(i) on, recorded once for the first ticks of every try
    // and only read after: a try changes the player and butter time only.
    ReplayedWorld& replay(int i) const { return replays_[static_cast<std::size_t>(i)]; }

private:
    WorkerPool* pool_;
    std::vector<Game> worlds_;
    mutable std::vector<ReplayedWorld> replays_;  // (a try past the record plays on, writing nothing)
};

// Tries `move` as a person would, once in each of the guards' draws. `salt` tells the
// moves of one route apart, so that each gets its own timing errors. With `to_beat`, the
// tries stop as soon as fewer than that many successes can still be reached: a move
// that cannot beat another needs no more tries, and its odds are then the tries so far.
MoveOdds try_move(const GuardDraws& draws, const Move& move, const TimingModel& model, std::uint64_t salt,
                  int to_beat = 0);

// True when the guard named by `condition` is where it says, give or take a few ticks
// of its walk: a person sees the moment, not the twip.
bool condition_holds(const Form1& form, const GuardCondition& condition);

}  // namespace zorblax
