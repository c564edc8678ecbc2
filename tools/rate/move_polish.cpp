#include "move_polish.h"

#include <array>
#include <tuple>

namespace zorblax {

namespace {

// Ticks a key change is moved by in one edit, both ways.
constexpr std::array<std::int64_t, 4> kShifts = {1, 2, 4, 8};

// Neighbouring runs with the same keys held are one run.
std::vector<InputRun> merged(std::vector<InputRun> runs) {
    std::vector<InputRun> out;
    for (InputRun& r : runs) {
        if (r.ticks <= 0) continue;
        if (!out.empty() && out.back().keys == r.keys)
            out.back().ticks += r.ticks;
        else
            out.push_back(r);
    }
    return out;
}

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
            out.push_back(merged(std::move(v)));
        }
        if (k + 1 < n) {
            std::vector<InputRun> v = runs;
            v[k].keys = runs[k + 1].keys;
            out.push_back(merged(std::move(v)));
        }
    }
    return out;
}

// Better odds: more successes, then fewer lives lost, then fewer changes of the keys.
auto standing(const MoveOdds& odds, std::size_t runs) {
    return std::make_tuple(odds.successes, -odds.lives_lost, -static_cast<std::int64_t>(runs));
}

}  // namespace

std::vector<InputRun> polish_keys(const GuardDraws& draws, const Move& move, const TimingModel& model,
                                  std::uint64_t salt, MoveOdds& odds, int most_tries) {
    Move trial = move;
    std::vector<InputRun> best = merged(move.keys);
    trial.keys = best;
    odds = try_move(draws, trial, model, salt);
    int tries = 1;
    bool improved = true;
    while (improved && tries < most_tries && odds.successes < odds.trials) {
        improved = false;
        for (std::vector<InputRun>& v : edits_of(best)) {
            if (v.empty() || tries >= most_tries) continue;
            trial.keys = v;
            const MoveOdds o = try_move(draws, trial, model, salt);
            ++tries;
            if (standing(o, v.size()) > standing(odds, best.size())) {
                best = std::move(v);
                odds = o;
                improved = true;
                break;
            }
        }
    }
    return best;
}

}  // namespace zorblax
