#include "rate/move_polish.h"

#include <array>
#include <tuple>

namespace zorblax {

namespace {

// Ticks a key change is moved by in one edit, both ways.
constexpr std::array<std::int64_t, 4> kShifts = {1, 2, 4, 8};
// Ticks the go is moved by in the walk of the guard waited for, both ways.
constexpr std::array<std::int32_t, 5> kWaitShifts = {4, 8, 16, 32, 64};

// Every version of `runs` one edit away: one key change moved earlier or later (the
// letting go included), or one run holding its neighbour's keys instead, which drops a
// change.
std::vector<std::vector<InputRun>> edits_of(const std::vector<InputRun>& runs) {
    std::vector<std::vector<InputRun>> out;
    const std::size_t n = runs.size();
    for (std::size_t k = 0; k < n; ++k) {
        // the change at the end of run k: into run k + 1, or the letting go
        for (const std::int64_t step : kShifts)
            for (const std::int64_t d : {-step, step}) {
                std::vector<InputRun> v = runs;
                v[k].ticks += d;
                if (k + 1 < n) v[k + 1].ticks -= d;
                if (v[k].ticks < 1 || (k + 1 < n && v[k + 1].ticks < 1)) continue;
                out.push_back(std::move(v));
            }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0) {
            std::vector<InputRun> v = runs;
            v[k].keys = runs[k - 1].keys;
            out.push_back(merged_runs(v));
        }
        if (k + 1 < n) {
            std::vector<InputRun> v = runs;
            v[k].keys = runs[k + 1].keys;
            out.push_back(merged_runs(v));
        }
    }
    return out;
}

// Better odds: more successes, then fewer lives lost, then fewer changes of the keys.
auto standing(const MoveOdds& odds, std::size_t runs) {
    return std::make_tuple(odds.successes, -odds.lives_lost, -static_cast<std::int64_t>(runs));
}

}  // namespace

Move polish_move(const GuardDraws& draws, const Move& move, const TimingModel& model, std::uint64_t salt,
                 MoveOdds& odds, const ConditionsByWait* waits, int most_tries) {
    Move best = move;
    best.keys = merged_runs(move.keys);
    odds = try_move(draws, best, model, salt);
    int tries = 1;
    auto better = [&](const Move& trial) {
        if (tries >= most_tries) return false;
        // (a trial that cannot reach the best's successes is worse however its tries end)
        const MoveOdds o = try_move(draws, trial, model, salt, odds.successes);
        ++tries;
        if (standing(o, trial.keys.size()) <= standing(odds, best.keys.size())) return false;
        best = trial;
        odds = o;
        return true;
    };
    bool improved = true;
    while (improved && tries < most_tries && odds.successes < odds.trials) {
        improved = false;
        if (waits && best.condition) {
            for (const std::int32_t step : kWaitShifts) {
                for (const std::int32_t d : {-step, step}) {
                    const std::int32_t wait = best.wait + d;
                    if (wait < 0 || wait >= static_cast<std::int32_t>(waits->size())) continue;
                    Move trial = best;
                    trial.wait = wait;
                    trial.condition = (*waits)[static_cast<std::size_t>(wait)];
                    if ((improved = better(trial))) break;
                }
                if (improved) break;
            }
            if (improved) continue;
        }
        for (std::vector<InputRun>& v : edits_of(best.keys)) {
            if (v.empty()) continue;
            Move trial = best;
            trial.keys = std::move(v);
            if ((improved = better(trial))) break;
        }
    }
    return best;
}

}  // namespace zorblax
