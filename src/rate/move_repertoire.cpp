#include "rate/move_repertoire.h"

#include <array>
#include <map>
#include <tuple>

#include "game/tick.h"
#include "play/sim_run.h"
#include "rate/replayed_world.h"
#include "rate/rest.h"
#include "rate/shared_prefix_play.h"
#include "rate/timing_model.h"

namespace zorblax {

namespace {

// Ticks each part of a move lasts, in steps about a person's timing error apart, so that
// neighbours in the grid are what a person's slips turn a move into.
constexpr std::array<std::int64_t, 8> kRunUp = {0, 4, 8, 12, 16, 24, 32, 48};
constexpr std::array<std::int64_t, 2> kJumpHold = {4, 16};  // up held (with the run-up's arrow)
constexpr std::array<std::int64_t, 9> kSteer = {0, 4, 8, 12, 16, 24, 32, 48, 64};
constexpr std::array<std::int64_t, 3> kBrake = {0, 8, 16};
constexpr std::array<std::int64_t, 10> kWalk = {2, 4, 6, 8, 12, 16, 24, 32, 48, 64};
// Ticks after the keys in which the player must come to a stand.
constexpr std::int32_t kSettleTicks = 256;

enum class Arrow { None, Left, Right };

HeldKeys keys_of(Arrow a, bool up = false) {
    HeldKeys k;
    k.left = a == Arrow::Left;
    k.right = a == Arrow::Right;
    k.up = up;
    return k;
}

Arrow opposite(Arrow a) { return a == Arrow::Left ? Arrow::Right : Arrow::Left; }

struct Place {
    int box = -1;  // the box stood on; -1 with `finishes`
    MelonSet melons;
    bool finishes = false;
    bool operator<(const Place& o) const {
        return std::tie(finishes, box, melons.bits) < std::tie(o.finishes, o.box, o.melons.bits);
    }
    bool operator==(const Place& o) const { return finishes == o.finishes && box == o.box && melons == o.melons; }
};

struct Played {
    bool reached = false;  // stood still at a safe place, or finished
    Place place;
    PlayerState end;
};

// Plays every sequence of keys after `lead` ticks of none from the rest.
std::vector<Played> play_all(const Game& at_rest, std::int32_t lead, const std::vector<std::vector<InputRun>>& keys) {
    Game after_lead = at_rest;
    for (std::int32_t t = 0; t < lead; ++t) {
        hold_keys(after_lead.form, {});
        tick(after_lead);
    }
    const Integer lives = after_lead.form.lives;
    const std::int32_t lowest = lowest_floor(after_lead.form);
    auto life_lost = [&](const Form1& f) { return f.lives != lives || f.died_in_level; };
    const StopAfterTick stop = [&](const Game& game) {
        const Form1& f = game.form;
        return life_lost(f) || level_complete(f) || (f.pos_y > lowest && f.speed_y <= 0);
    };
    std::vector<Played> outcomes(keys.size());
    ReplayedWorld world(after_lead);
    const PlayTick play_tick = [&](Game& game, std::int32_t tick) { world.play_tick(game, tick); };
    const SequenceEnd end = [&](std::size_t i, Game& game, bool stopped) {
        Played& out = outcomes[i];
        Form1& f = game.form;
        if (stopped) {
            if (!life_lost(f) && level_complete(f)) {
                out.reached = true;
                out.place.finishes = true;
                out.place.melons = capture_player(f).melons_taken;
            }
            return;
        }
        std::int32_t key_ticks = 0;
        for (const InputRun& r : keys[i]) key_ticks += static_cast<std::int32_t>(r.ticks);
        std::int32_t ticks = 0;
        if (!settle(game, kSettleTicks, ticks, [&](Game& g, std::int32_t played) { play_tick(g, key_ticks + played); })) {
            if (level_complete(f)) {
                out.reached = true;
                out.place.finishes = true;
                out.place.melons = capture_player(f).melons_taken;
            }
            return;
        }
        if (!out_of_guards_reach(f, f.pos_x, f.pos_y)) return;
        out.end = capture_player(f);
        out.place.box = box_under(f, f.pos_x, f.pos_y);
        out.place.melons = out.end.melons_taken;
        out.reached = out.place.box >= 0;
    };
    play_sharing_prefixes(after_lead, keys, play_tick, stop, end);
    return outcomes;
}

// One move of the grid: which arrows, and the index of each part's length.
struct Cell {
    Arrow run, steer;
    int run_up, hold, steer_len, brake;  // indices into the tables; -1 for a walk's missing parts
    bool walk;
};

std::vector<InputRun> keys_of(const Cell& c) {
    std::vector<InputRun> runs;
    if (c.walk) {
        runs.push_back({kWalk[static_cast<std::size_t>(c.run_up)], keys_of(c.run)});
        return runs;
    }
    if (kRunUp[static_cast<std::size_t>(c.run_up)] > 0)
        runs.push_back({kRunUp[static_cast<std::size_t>(c.run_up)], keys_of(c.run)});
    runs.push_back({kJumpHold[static_cast<std::size_t>(c.hold)], keys_of(c.run, true)});
    if (kSteer[static_cast<std::size_t>(c.steer_len)] > 0)
        runs.push_back({kSteer[static_cast<std::size_t>(c.steer_len)], keys_of(c.steer)});
    if (kBrake[static_cast<std::size_t>(c.brake)] > 0)
        runs.push_back({kBrake[static_cast<std::size_t>(c.brake)], keys_of(opposite(c.steer))});
    return merged_runs(runs);
}

}  // namespace

std::vector<RepertoireMove> repertoire_moves(const Game& at_rest, WorkerPool* pool) {
    std::vector<Cell> cells;
    for (const Arrow a : {Arrow::Left, Arrow::Right})
        for (int w = 0; w < static_cast<int>(kWalk.size()); ++w) cells.push_back({a, a, w, -1, -1, -1, true});
    for (const Arrow run : {Arrow::None, Arrow::Left, Arrow::Right})
        for (int r = 0; r < (run == Arrow::None ? 1 : static_cast<int>(kRunUp.size())); ++r)
            for (int h = 0; h < static_cast<int>(kJumpHold.size()); ++h)
                for (const Arrow steer : {Arrow::Left, Arrow::Right})
                    for (int s = 0; s < static_cast<int>(kSteer.size()); ++s)
                        for (int b = 0; b < static_cast<int>(kBrake.size()); ++b) {
                            if (s == 0 && (b > 0 || steer == Arrow::Left)) continue;  // nothing to steer or brake
                            cells.push_back({run, steer, r, h, s, b, false});
                        }
    // Each move is played in two phases of the resting bounce, half a bounce apart: a
    // steady move does not care which tick the feet touch the box.
    std::vector<std::vector<InputRun>> keys;
    keys.reserve(cells.size());
    for (const Cell& c : cells) keys.push_back(keys_of(c));
    std::array<std::vector<Played>, 2> outcomes;
    run_shared(pool, [&](unsigned worker, unsigned workers) {
        for (std::size_t k = worker; k < outcomes.size(); k += workers)
            outcomes[k] = play_all(at_rest, kLeadTicks + static_cast<std::int32_t>(k) * kBouncePeriod / 2, keys);
    });

    // the cells one step away in the length of one part: the same shape, one length
    // index one more or one less
    std::map<std::tuple<bool, Arrow, Arrow, int, int, int, int>, std::size_t> index_of;
    auto key_of = [](const Cell& c, int run_up, int steer_len, int brake) {
        return std::make_tuple(c.walk, c.run, c.steer, c.hold, run_up, steer_len, brake);
    };
    for (std::size_t i = 0; i < cells.size(); ++i)
        index_of.emplace(key_of(cells[i], cells[i].run_up, cells[i].steer_len, cells[i].brake), i);
    auto neighbours_of = [&](const Cell& c) {
        std::vector<std::size_t> out;
        for (const int d : {-1, 1}) {
            for (const auto& key : {key_of(c, c.run_up + d, c.steer_len, c.brake),
                                    key_of(c, c.run_up, c.steer_len + d, c.brake),
                                    key_of(c, c.run_up, c.steer_len, c.brake + d)})
                if (const auto at = index_of.find(key); at != index_of.end()) out.push_back(at->second);
        }
        return out;
    };
    std::map<Place, RepertoireMove> best;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Played& here = outcomes[0][i];
        if (!here.reached) continue;
        int steady = 0;
        const std::vector<std::size_t> neighbours = neighbours_of(cells[i]);
        for (const std::vector<Played>& phase : outcomes) {
            if (phase[i].reached && phase[i].place == here.place) steady += 2;
            for (const std::size_t j : neighbours)
                if (phase[j].reached && phase[j].place == here.place) ++steady;
        }
        auto [at, added] = best.try_emplace(here.place);
        if (added || steady > at->second.steadiness) {
            at->second.keys = keys[i];
            at->second.end = here.end;
            at->second.finishes = here.place.finishes;
            at->second.steadiness = steady;
        }
    }
    std::vector<RepertoireMove> moves;
    moves.reserve(best.size());
    for (auto& [place, move] : best) moves.push_back(std::move(move));
    return moves;
}

}  // namespace zorblax
