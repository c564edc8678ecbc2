#include "solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <queue>
#include <sstream>
#include <unordered_map>

#include "dir_platform.h"
#include "game/tick.h"
#include "navigation_grid.h"
#include "player_state.h"
#include "sim_run.h"
#include "visited_table.h"
#include "world_timeline.h"

namespace zorblax {

namespace {

using Clock = std::chrono::steady_clock;

// The moves: a key set held for one of a few lengths. Both arrows together do what no
// arrow does, so they are left out.
constexpr std::array<HeldKeys, 6> kKeySets = {{
    {false, false, false},
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {true, false, true},
    {false, true, true},
}};
// Ticks a move holds its keys. Four covers the resting bounce, in which the player
// finds its footing one tick in four, so every move that holds up jumps.
constexpr std::array<std::uint8_t, 3> kMoveLengths = {4, 8, 16};
constexpr std::uint8_t kLongestMove = 16;

// How finely states are told apart in one round of the search. The first rounds merge
// states that are merely close, which keeps the search small; a round that runs out of
// states hands over to a finer one, the last of which merges only equal states.
struct Round {
    Integer position_cell;  // twips
    Integer speed_cell;     // twips per tick
    std::int32_t tick_bucket;  // ticks, near a guard: guards move, so the time matters there
};
constexpr std::array<Round, 3> kRounds = {{{60, 6, 12}, {15, 2, 4}, {1, 1, 1}}};

constexpr Integer kGridCell = 60;            // twips between samples of the way-finding grid
constexpr Integer kExitReach = 60;           // twips: the exit is touched from beside it
constexpr float kTypicalSpeed = 20;          // twips per tick, to turn way into ticks
constexpr float kHeuristicWeight = 3;        // greed: ticks of way ahead against ticks spent
constexpr std::int32_t kGuardNearness = 2000;  // twips from a guard's walk where time counts
constexpr std::size_t kClockCheckEvery = 256;  // expansions between looks at the clock

// A stored state, kept small: millions of them are held at once. The melons taken are
// an index into the few distinct sets that the search meets.
struct Node {
    Integer pos_x = 0, pos_y = 0, speed_x = 0, speed_y = 0;
    std::uint8_t contacts = 0;
    std::uint8_t keys = 0;    // index into kKeySets of the move that led here
    std::uint8_t length = 0;  // ticks that move held its keys
    std::uint32_t melons = 0;
    std::int32_t tick = 0;
    std::int32_t parent = -1;
};

struct OpenEntry {
    float priority;
    float ahead;
    std::uint32_t node;
    bool operator>(const OpenEntry& o) const {
        return priority != o.priority ? priority > o.priority : ahead > o.ahead;
    }
};

std::int32_t floor_div(std::int32_t a, std::int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

// What the search knows about the level beyond the game itself.
struct LevelFacts {
    Integer lives_at_start = 0;
    Integer points_at_start = 0;
    std::size_t melons = 0;
    std::int32_t player_width = 0, player_height = 0;  // twips
    std::int32_t lowest_bottom = 0;  // twips: below this and falling, nothing can save the player
    std::vector<Rect> guard_walks;   // where visible guards can be, grown by kGuardNearness
    std::unique_ptr<NavigationGrid> grid;
    std::vector<std::vector<float>> melon_fields;  // index m: the way to melon m + 1
    std::vector<float> exit_field;
    float melon_worth = 0;  // ticks of way that one melon left is worth
};

LevelFacts study_level(const Game& start, const WorldTimeline& world) {
    const Form1& f = start.form;
    LevelFacts facts;
    facts.lives_at_start = f.lives;
    facts.points_at_start = f.points;
    facts.melons = static_cast<std::size_t>(std::max<Integer>(f.melon_count, 0));
    facts.player_width = rounded(f.player.Width);
    facts.player_height = rounded(f.player.Height);
    std::int32_t lowest = f.start_y + rounded(f.player.Height);
    for (const Rect& r : f.box_rects) lowest = std::max<std::int32_t>(lowest, r.top + r.height);
    for (std::size_t i = 1; i < f.melon_rects.size(); ++i)
        lowest = std::max<std::int32_t>(lowest, f.melon_rects[i].top + f.melon_rects[i].height);
    facts.lowest_bottom = lowest;

    for (const std::size_t i : world.guard_boxes()) {
        const Shape& box = f.Box[i];
        const Sprite& guard = f.enemy[i];
        const auto n = static_cast<std::int32_t>(kGuardNearness);
        const auto left = static_cast<std::int32_t>(std::floor(std::min(box.Left, guard.Left))) - n;
        const auto right = static_cast<std::int32_t>(std::ceil(std::max(box.Left + box.Width, guard.Left + guard.Width))) + n;
        const auto top = static_cast<std::int32_t>(std::floor(guard.Top)) - n;
        const auto bottom = static_cast<std::int32_t>(std::ceil(guard.Top + guard.Height)) + n;
        facts.guard_walks.push_back({saturate(left), saturate(top), saturate(right - left), saturate(bottom - top)});
    }

    facts.grid = std::make_unique<NavigationGrid>(f, kGridCell);
    float farthest = 0;
    for (std::size_t m = 1; m <= facts.melons; ++m) {
        facts.melon_fields.push_back(facts.grid->distances_to(f.melon_rects[m], 0));
        farthest = std::max(farthest, NavigationGrid::farthest(facts.melon_fields.back()));
    }
    if (!f.box_rects.empty()) {
        facts.exit_field = facts.grid->distances_to(f.box_rects[0], kExitReach);
        farthest = std::max(farthest, NavigationGrid::farthest(facts.exit_field));
    }
    // one melon more in hand always beats any way still to go
    facts.melon_worth = farthest / kTypicalSpeed + 1;
    return facts;
}

class Search {
public:
    Search(const Game& start, const LevelFacts& facts, WorldTimeline& world, const SolverOptions& options,
           Clock::time_point deadline)
        : start_(start), scratch_(start), facts_(facts), world_(world), options_(options), deadline_(deadline) {}

    // One round: returns Solved with `runs` filled, or why it stopped.
    SolveOutcome run(const Round& round, std::vector<InputRun>& runs, std::int64_t& ticks);

    std::size_t states() const { return nodes_.size(); }
    std::size_t expansions() const { return expansions_; }
    // The state that came nearest to winning: most melons, then least way to go.
    PlayerState nearest() const { return state_of(nodes_[nearest_]); }
    std::int32_t nearest_tick() const { return nodes_[nearest_].tick; }
    float nearest_ahead() const { return nearest_ahead_; }
    bool world_broke() const { return world_broke_; }

private:
    float ahead(const PlayerState& s) const;  // ticks of way still to go, roughly
    std::uint64_t digest(const PlayerState& s, std::int32_t tick, const Round& round) const;
    bool near_guard(const PlayerState& s) const;
    bool lost(const PlayerState& s) const;
    PlayerState state_of(const Node& node) const;
    void restore(const Node& node);
    void add(const PlayerState& state, std::int32_t tick, std::int32_t parent, std::uint8_t keys,
             std::uint8_t length, const Round& round);
    std::vector<InputRun> path_to(std::int32_t node) const;

    const Game& start_;
    Game scratch_;
    const LevelFacts& facts_;
    WorldTimeline& world_;
    const SolverOptions& options_;
    Clock::time_point deadline_;

    std::vector<Node> nodes_;
    std::vector<MelonSet> melon_sets_;
    std::unordered_map<std::uint64_t, std::uint32_t> melon_set_index_;  // by digest of the set
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open_;
    VisitedTable visited_;
    std::size_t expansions_ = 0;
    std::size_t nearest_ = 0;
    float nearest_ahead_ = std::numeric_limits<float>::infinity();
    bool scratch_spoilt_ = false;  // a life was lost in it: rebuild it from the start
    bool world_broke_ = false;
};

float Search::ahead(const PlayerState& s) const {
    const NavigationGrid& grid = *facts_.grid;
    const int left = static_cast<int>(facts_.melons) - s.melons_taken.count();
    float way = NavigationGrid::kUnreachable;
    if (left <= 0) {
        if (!facts_.exit_field.empty()) way = grid.distance_at(facts_.exit_field, s.pos_x, s.pos_y);
    } else {
        for (std::size_t m = 0; m < facts_.melons; ++m)
            if (!s.melons_taken.has(m)) way = std::min(way, grid.distance_at(facts_.melon_fields[m], s.pos_x, s.pos_y));
    }
    // a place cut off from the goal on the grid is kept, but tried last
    way = std::min(way, 2 * facts_.melon_worth * kTypicalSpeed * static_cast<float>(facts_.melons + 1));
    return way / kTypicalSpeed + static_cast<float>(std::max(left, 0)) * facts_.melon_worth;
}

bool Search::near_guard(const PlayerState& s) const {
    for (const Rect& r : facts_.guard_walks)
        if (s.pos_x < r.left + r.width && s.pos_x + facts_.player_width > r.left && s.pos_y < r.top + r.height &&
            s.pos_y + facts_.player_height > r.top)
            return true;
    return false;
}

std::uint64_t Search::digest(const PlayerState& s, std::int32_t tick, const Round& round) const {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    h = mix(h, static_cast<std::uint32_t>(floor_div(s.pos_x, round.position_cell)));
    h = mix(h, static_cast<std::uint32_t>(floor_div(s.pos_y, round.position_cell)));
    h = mix(h, static_cast<std::uint32_t>(floor_div(s.speed_x, round.speed_cell)));
    h = mix(h, static_cast<std::uint32_t>(floor_div(s.speed_y, round.speed_cell)));
    h = mix(h, s.contacts);
    for (const auto word : s.melons_taken.bits) h = mix(h, word);
    // Where guards can reach the player, the same place at another time is another
    // state; elsewhere the earlier arrival is kept, as with no guards at all.
    if (world_.has_guards() && near_guard(s)) h = mix(h, static_cast<std::uint32_t>(tick / round.tick_bucket) + 1);
    return h;
}

bool Search::lost(const PlayerState& s) const {
    // below every box and not rising: the fall only ends outside the world
    return s.pos_y > facts_.lowest_bottom && s.speed_y <= 0;
}

void Search::restore(const Node& node) {
    if (scratch_spoilt_) {
        scratch_ = start_;
        scratch_spoilt_ = false;
    }
    world_.restore(scratch_, node.tick);
    restore_player(scratch_.form, state_of(node), facts_.points_at_start);
}

PlayerState Search::state_of(const Node& node) const {
    PlayerState s;
    s.pos_x = node.pos_x;
    s.pos_y = node.pos_y;
    s.speed_x = node.speed_x;
    s.speed_y = node.speed_y;
    s.contacts = node.contacts;
    s.melons_taken = melon_sets_[node.melons];
    return s;
}

void Search::add(const PlayerState& state, std::int32_t tick, std::int32_t parent, std::uint8_t keys,
                 std::uint8_t length, const Round& round) {
    if (!visited_.improve(digest(state, tick, round), tick)) return;
    const float to_go = ahead(state);
    Node node;
    node.pos_x = state.pos_x;
    node.pos_y = state.pos_y;
    node.speed_x = state.speed_x;
    node.speed_y = state.speed_y;
    node.contacts = state.contacts;
    node.keys = keys;
    node.length = length;
    node.tick = tick;
    node.parent = parent;
    std::uint64_t set_digest = 0;
    for (const auto word : state.melons_taken.bits) set_digest = mix(set_digest, word);
    const auto [known, added] = melon_set_index_.try_emplace(set_digest, static_cast<std::uint32_t>(melon_sets_.size()));
    if (added) melon_sets_.push_back(state.melons_taken);
    node.melons = known->second;
    nodes_.push_back(node);
    if (to_go < nearest_ahead_) {
        nearest_ahead_ = to_go;
        nearest_ = nodes_.size() - 1;
    }
    const float priority = static_cast<float>(node.tick) + kHeuristicWeight * to_go;
    open_.push({priority, to_go, static_cast<std::uint32_t>(nodes_.size() - 1)});
}

std::vector<InputRun> Search::path_to(std::int32_t node) const {
    std::vector<InputRun> runs;
    for (std::int32_t i = node; i >= 0 && nodes_[static_cast<std::size_t>(i)].parent >= 0;
         i = nodes_[static_cast<std::size_t>(i)].parent) {
        const Node& n = nodes_[static_cast<std::size_t>(i)];
        runs.push_back({n.length, kKeySets[n.keys]});
    }
    std::reverse(runs.begin(), runs.end());
    return runs;
}

SolveOutcome Search::run(const Round& round, std::vector<InputRun>& runs, std::int64_t& ticks) {
    add(capture_player(start_.form), 0, -1, 0, 0, round);

    while (!open_.empty()) {
        if (++expansions_ % kClockCheckEvery == 0 && Clock::now() >= deadline_) return SolveOutcome::TimeLimit;
        const std::uint32_t index = open_.top().node;
        open_.pop();
        const Node node = nodes_[index];

        for (std::uint8_t k = 0; k < kKeySets.size(); ++k) {
            restore(node);
            Form1& f = scratch_.form;
            std::size_t next_length = 0;
            for (std::uint8_t step = 1; step <= kLongestMove; ++step) {
                hold_keys(f, kKeySets[k]);
                tick(scratch_);
                const std::int32_t now = node.tick + step;
                if (f.lives != facts_.lives_at_start || f.died_in_level) {
                    scratch_spoilt_ = true;
                    break;
                }
                // (completing draws the next level's code from the generator, so it
                // comes before the world is compared)
                if (level_complete(f)) {
                    runs = path_to(static_cast<std::int32_t>(index));
                    runs.push_back({step, kKeySets[k]});
                    ticks = now;
                    return SolveOutcome::Solved;
                }
                if (!world_.record(scratch_, now)) {
                    world_broke_ = true;
                    return SolveOutcome::Unplayable;
                }
                if (step != kMoveLengths[next_length]) continue;
                ++next_length;
                const PlayerState child = capture_player(f);
                if (lost(child)) break;
                add(child, now, static_cast<std::int32_t>(index), k, step, round);
                if (nodes_.size() >= options_.state_limit) return SolveOutcome::StateLimit;
            }
        }
    }
    return SolveOutcome::Exhausted;
}

// Plays the found keys on a fresh game, exactly as zorblax-sim would.
bool replays(Platform& platform, std::int16_t level, const SolverOptions& options, const std::vector<InputRun>& runs,
             std::int64_t ticks) {
    Game game(platform, options.seed);
    std::string error;
    if (!start_headless(game, level, error)) return false;
    const Integer lives = game.form.lives;
    InputScript script;
    script.runs = runs;
    const SimResult result = run_ticks(game, script, ticks, nullptr);
    return result.outcome == Outcome::Complete && !game.form.died_in_level && game.form.lives == lives;
}

}  // namespace

const char* outcome_text(SolveOutcome outcome) {
    switch (outcome) {
        case SolveOutcome::Solved: return "solved";
        case SolveOutcome::TimeLimit: return "time limit";
        case SolveOutcome::StateLimit: return "state limit";
        case SolveOutcome::Exhausted: return "exhausted";
        case SolveOutcome::Unplayable: return "unplayable";
    }
    return "";
}

SolveResult solve_level(Platform& platform, std::int16_t level, const SolverOptions& options) {
    const auto began = Clock::now();
    const auto deadline = began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.time_limit));
    SolveResult result;
    auto finish = [&](SolveOutcome outcome, std::string why) {
        result.outcome = outcome;
        result.why = std::move(why);
        result.seconds = std::chrono::duration<double>(Clock::now() - began).count();
        return result;
    };

    Game start(platform, options.seed);
    std::string error;
    if (!start_headless(start, level, error)) return finish(SolveOutcome::Unplayable, "the level cannot be built: " + error);
    if (start.form.melon_count > static_cast<Integer>(kMaxSolverMelons))
        return finish(SolveOutcome::Unplayable, "the level has " + std::to_string(start.form.melon_count) +
                                                    " melons; the solver keeps track of at most " +
                                                    std::to_string(kMaxSolverMelons));

    WorldTimeline world(start);
    const LevelFacts facts = study_level(start, world);

    SolveOutcome last = SolveOutcome::Exhausted;
    for (const Round& round : kRounds) {
        ++result.rounds;
        Search search(start, facts, world, options, deadline);
        std::int64_t ticks = 0;
        last = search.run(round, result.runs, ticks);
        result.states += search.states();
        if (options.log) {
            *options.log << "round " << result.rounds << " (cells " << round.position_cell << " twips, "
                         << round.speed_cell << " twips/tick): " << outcome_text(last) << ", " << search.states()
                         << " states, " << search.expansions() << " expanded, "
                         << std::chrono::duration<double>(Clock::now() - began).count() << " s\n";
            const PlayerState near = search.nearest();
            *options.log << "  nearest: " << near.melons_taken.count() << " of " << facts.melons << " melons, at ("
                         << near.pos_x << ", " << near.pos_y << ") at tick " << search.nearest_tick() << "\n";
        }
        if (last == SolveOutcome::Solved) {
            if (!replays(platform, level, options, result.runs, ticks))
                return finish(SolveOutcome::Unplayable, "the inputs found do not complete the level when replayed");
            result.ticks = ticks;
            return finish(SolveOutcome::Solved, "");
        }
        if (search.world_broke())
            return finish(SolveOutcome::Unplayable, "the guards did not move the same way in every branch");
        if (last == SolveOutcome::TimeLimit) break;
    }

    std::ostringstream why;
    switch (last) {
        case SolveOutcome::TimeLimit:
            why << "time limit of " << options.time_limit << " s reached (" << result.states << " states tried)";
            break;
        case SolveOutcome::StateLimit:
            why << "state limit of " << options.state_limit << " states reached (round " << result.rounds << " of "
                << kRounds.size() << ")";
            break;
        default:
            why << "search space exhausted: no sequence of moves collects every melon and reaches the exit "
                   "without losing a life ("
                << result.states << " states tried)";
            break;
    }
    return finish(last, why.str());
}

}  // namespace zorblax
