#include "solve/search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/tick.h"
#include "play/sim_run.h"
#include "solve/hash_mix.h"

namespace zorblax {

namespace {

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
// finds its footing one tick in four, so every move that holds up jumps. The longer
// moves are the shorter ones held on, so one run of ticks yields all three.
constexpr std::array<std::uint8_t, 3> kMoveLengths = {4, 8, 16};
// Ticks a wait holds no keys. A player standing still where a guard walks may find the
// way open once the guard has passed; the longest wait is about the time a guard takes
// to cross a wide box, and waits chain. Multiples of four keep the resting bounce in
// step, so a wait ends standing as it began.
constexpr std::array<std::uint8_t, 4> kWaitLengths = {32, 64, 128, 252};

constexpr Integer kGridCell = 60;              // twips between samples of the way-finding grid
constexpr Integer kLargestGridCell = 8000;     // twips: a grid this coarse fits any level in the map memory
constexpr float kTypicalSpeed = 20;            // twips per tick, to turn way into ticks
constexpr float kHeuristicWeight = 3;          // greed: ticks of way ahead against ticks spent
constexpr float kWaitWeight = 0.1f;            // a tick spent waiting counts this much of one spent moving:
                                               // else a long wait for a guard comes after every hopeless try
constexpr std::int32_t kGuardNearness = 2000;  // twips from a guard's walk where time counts
// Asks of the deadline per reading of the clock: a state is added in a few microseconds,
// and reading the clock costs as much as a tick of the game. Beyond the melons whose best
// order is worked out beforehand, weighing a state can take milliseconds: there the
// clock is read at every ask.
constexpr std::uint32_t kAsksBetweenClockReads = 16;

std::int32_t floor_div(std::int32_t a, std::int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::int32_t lowest_bottom_of(const Form1& f) {
    std::int32_t lowest = f.start_y + rounded(f.player.Height);
    for (const Rect& r : f.box_rects) lowest = std::max<std::int32_t>(lowest, r.top + r.height);
    for (std::size_t i = 1; i < f.melon_rects.size(); ++i)
        lowest = std::max<std::int32_t>(lowest, f.melon_rects[i].top + f.melon_rects[i].height);
    return lowest;
}

}  // namespace

Integer way_grid_cell(const Form1& f) {
    const std::size_t maps = static_cast<std::size_t>(std::max<Integer>(f.melon_count, 0)) + 1;
    const std::size_t bytes_per_sample = maps * sizeof(float) + 2;  // and the grid's own two flags
    Integer cell = kGridCell;
    while (cell < kLargestGridCell && NavigationGrid::sample_count(f, cell) * bytes_per_sample > kWayMapBytes)
        cell = static_cast<Integer>(cell + cell / 4);
    return cell;
}

LevelWays::LevelWays(const Form1& form, const Deadline& deadline, unsigned threads)
    : grid(form, way_grid_cell(form), deadline), tour(grid, form, deadline, threads) {}

SearchLevel::SearchLevel(const Game& start_game, const Deadline& deadline, unsigned threads)
    : start(start_game),
      world(start_game),
      ways(std::make_shared<const LevelWays>(start_game.form, deadline, threads)),
      grid(ways->grid),
      tour(ways->tour) {
    measure();
    prepared = !deadline.passed();
}

SearchLevel::SearchLevel(const Game& start_game, const SearchLevel& same_level)
    : start(start_game), world(start_game), ways(same_level.ways), grid(ways->grid), tour(ways->tour) {
    measure();
    prepared = same_level.prepared;
}

void SearchLevel::measure() {
    const Form1& f = start.form;
    lives_at_start = f.lives;
    points_at_start = f.points;
    melons = static_cast<std::size_t>(std::max<Integer>(f.melon_count, 0));
    player_width = rounded(f.player.Width);
    player_height = rounded(f.player.Height);
    lowest_bottom = lowest_bottom_of(f);
    for (const std::size_t i : world.guard_boxes()) {
        const Shape& box = f.Box[i];
        const Sprite& guard = f.enemy[i];
        const auto n = kGuardNearness;
        const auto left = static_cast<std::int32_t>(std::floor(std::min(box.Left, guard.Left))) - n;
        const auto right =
            static_cast<std::int32_t>(std::ceil(std::max(box.Left + box.Width, guard.Left + guard.Width))) + n;
        const auto top = static_cast<std::int32_t>(std::floor(guard.Top)) - n;
        const auto bottom = static_cast<std::int32_t>(std::ceil(guard.Top + guard.Height)) + n;
        guard_walks.push_back({saturate(left), saturate(top), saturate(right - left), saturate(bottom - top)});
    }
    // one melon more in hand beats any way to the next goal
    melon_worth = tour.longest_leg() / kTypicalSpeed + 1;
    const std::size_t tick_bytes = sizeof(Random) + 2 * sizeof(Integer) + sizeof(float) +
                                   world.guard_boxes().size() * (sizeof(float) + 1 + sizeof(std::string_view));
    tick_horizon = static_cast<std::int32_t>(
        std::min<std::size_t>(kWorldRecordBytes / tick_bytes, std::numeric_limits<std::int32_t>::max()));
}

Search::Search(SearchLevel& level, Guide guide, const Round& round, std::size_t state_limit)
    : level_(level),
      guide_(guide),
      round_(round),
      state_limit_(state_limit),
      scratch_(level.start),
      nearest_ahead_(std::numeric_limits<float>::infinity()) {
    add(capture_player(level.start.form), 0, -1, 0, 0);
}

float Search::ahead(const PlayerState& s) const {
    const int left = static_cast<int>(level_.melons) - s.melons_taken.count();
    const float layer = static_cast<float>(std::max(left, 0)) * level_.melon_worth;
    const float way = guide_ == Guide::BestOrder ? level_.tour.way_left(s.pos_x, s.pos_y, s.melons_taken)
                                                 : level_.tour.way_to_next(s.pos_x, s.pos_y, s.melons_taken);
    // A place cut off from what is left is kept, but behind every other with as many melons.
    if (way >= NavigationGrid::kUnreachable)
        return layer + 2 * level_.melon_worth * static_cast<float>(level_.melons + 1);
    return way / kTypicalSpeed + layer;
}

bool Search::near_guard(const PlayerState& s) const {
    for (const Rect& r : level_.guard_walks)
        if (s.pos_x < r.left + r.width && s.pos_x + level_.player_width > r.left && s.pos_y < r.top + r.height &&
            s.pos_y + level_.player_height > r.top)
            return true;
    return false;
}

std::uint64_t Search::digest(const PlayerState& s, std::int32_t tick) const {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    h = hash_mix(h, static_cast<std::uint32_t>(floor_div(s.pos_x, round_.position_cell)));
    h = hash_mix(h, static_cast<std::uint32_t>(floor_div(s.pos_y, round_.position_cell)));
    h = hash_mix(h, static_cast<std::uint32_t>(floor_div(s.speed_x, round_.speed_cell)));
    h = hash_mix(h, static_cast<std::uint32_t>(floor_div(s.speed_y, round_.speed_cell)));
    h = hash_mix(h, s.contacts);
    for (const auto word : s.melons_taken.bits) h = hash_mix(h, word);
    // Where guards can reach the player, the same place at another time is another
    // state; elsewhere the earlier arrival is kept, as with no guards at all.
    if (level_.world.has_guards() && near_guard(s))
        h = hash_mix(h, static_cast<std::uint32_t>(tick / round_.tick_bucket) + 1);
    return h;
}

bool Search::lost(const PlayerState& s) const {
    // below every box and not rising: the fall only ends outside the world
    return s.pos_y > level_.lowest_bottom && s.speed_y <= 0;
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

PlayerState Search::nearest() const { return state_of(nodes_[nearest_]); }

MelonSet Search::melons_ever_taken() const {
    MelonSet all;
    for (const MelonSet& set : melon_sets_)
        for (std::size_t w = 0; w < all.bits.size(); ++w) all.bits[w] |= set.bits[w];
    return all;
}

void Search::restore(const Node& node) {
    if (scratch_spoilt_) {
        scratch_ = level_.start;
        scratch_spoilt_ = false;
    }
    level_.world.restore(scratch_, node.tick);
    restore_player(scratch_.form, state_of(node), level_.points_at_start);
}

void Search::add(const PlayerState& state, std::int32_t tick, std::int32_t parent, std::uint8_t keys,
                 std::uint8_t length, std::int32_t waited) {
    if (keep_only_ && !keep_only_(state)) return;
    if (!visited_.improve(digest(state, tick), tick)) return;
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
    node.waited = waited + (parent >= 0 ? nodes_[static_cast<std::size_t>(parent)].waited : 0);
    std::uint64_t set_digest = 0;
    for (const auto word : state.melons_taken.bits) set_digest = hash_mix(set_digest, word);
    if (melon_sets_.empty() || set_digest != last_set_digest_) {
        const auto [known, added] =
            melon_set_index_.try_emplace(set_digest, static_cast<std::uint32_t>(melon_sets_.size()));
        if (added) melon_sets_.push_back(state.melons_taken);
        last_set_digest_ = set_digest;
        last_set_index_ = known->second;
    }
    node.melons = last_set_index_;
    nodes_.push_back(node);

    const float to_go = ahead(state);
    if (to_go < nearest_ahead_) {
        nearest_ahead_ = to_go;
        nearest_ = nodes_.size() - 1;
    }
    const float spent = static_cast<float>(tick - node.waited) + kWaitWeight * static_cast<float>(node.waited);
    const float priority = spent + kHeuristicWeight * to_go;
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

Search::Progress Search::expand(std::uint32_t index, Clock::time_point deadline) {
    for (std::uint8_t k = 0; k < kKeySets.size(); ++k)
        if (const auto ended = play_on(index, k, kMoveLengths, false, deadline)) return *ended;
    return expand_wait(index, deadline);
}

Search::Progress Search::expand_wait(std::uint32_t index, Clock::time_point deadline) {
    const PlayerState here = state_of(nodes_[index]);
    if (!level_.world.has_guards() || here.speed_x != 0 || !here.on_ground() || !near_guard(here))
        return Progress::Searching;
    return play_on(index, 0, kWaitLengths, true, deadline).value_or(Progress::Searching);
}

std::optional<Search::Progress> Search::play_on(std::uint32_t index, std::uint8_t keys,
                                                std::span<const std::uint8_t> lengths, bool waiting,
                                                Clock::time_point deadline) {
    // (a copy of the tick: adding states may move the nodes)
    const std::int32_t from_tick = nodes_[index].tick;
    restore(nodes_[index]);
    Form1& f = scratch_.form;
    std::size_t next_length = 0;
    for (std::uint8_t step = 1; step <= lengths.back(); ++step) {
        const std::int32_t now = from_tick + step;
        if (now >= level_.tick_horizon) break;
        hold_keys(f, kKeySets[keys]);
        // A tick recorded before has its walk of the guards read from the record: the
        // world runs on whatever the player does until a life is lost or the level is
        // finished, and either ends the branch before the next tick.
        const bool replayed = now < level_.world.known_ticks() && !f.progress_frame.Visible;
        if (replayed) {
            level_.world.restore_walk(scratch_, now);
            tick_after_walk(scratch_, level_.world.guard_boxes());
        } else {
            tick(scratch_);
        }
        if (f.lives != level_.lives_at_start || f.died_in_level) {
            scratch_spoilt_ = true;
            break;
        }
        // (completing draws the next level's code from the generator, so it comes
        // before the world is compared)
        if (level_complete(f)) {
            solution_ = path_to(static_cast<std::int32_t>(index));
            solution_.push_back({step, kKeySets[keys]});
            solution_ticks_ = now;
            return Progress::Solved;
        }
        if (!replayed && !level_.world.record(scratch_, now)) return Progress::WorldChanged;
        if (step != lengths[next_length]) continue;
        ++next_length;
        const PlayerState child = capture_player(f);
        // (a wait begins standing on a box and holds no keys, so it is not asked
        // whether it fell out of the world)
        if (!waiting && lost(child)) break;
        if (stops(child, index, keys, step, now)) return Progress::Solved;
        add(child, now, static_cast<std::int32_t>(index), keys, step, waiting ? step : 0);
        if (nodes_.size() >= state_limit_) return Progress::StateLimit;
        // with many melons, weighing one state can take milliseconds
        if (past(deadline)) return Progress::Searching;
    }
    return std::nullopt;
}

bool Search::past(Clock::time_point deadline) {
    const std::uint32_t every = level_.melons > MelonTour::kMostMelonsOrdered ? 1 : kAsksBetweenClockReads;
    return ++deadline_asks_ % every == 0 && Clock::now() >= deadline;
}

bool Search::stops(const PlayerState& child, std::uint32_t parent, std::uint8_t keys, std::uint8_t length,
                   std::int32_t now) {
    if (!stop_also_ || !stop_also_(child)) return false;
    solution_ = path_to(static_cast<std::int32_t>(parent));
    solution_.push_back({length, kKeySets[keys]});
    solution_ticks_ = now;
    return true;
}

Search::Progress Search::advance(std::size_t expansions, Clock::time_point deadline) {
    for (std::size_t done = 0; done < expansions; ++done) {
        if (open_.empty()) return Progress::Exhausted;
        ++expansions_;
        if (past(deadline)) return Progress::Searching;
        const std::uint32_t index = open_.top().node;
        open_.pop();
        const Progress progress = expand(index, deadline);
        if (progress != Progress::Searching) return progress;
    }
    return Progress::Searching;
}

}  // namespace zorblax
