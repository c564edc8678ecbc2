#pragma once
// One best-first search for a winning line of held keys. Each step of it takes the most
// promising state, restores it into a scratch game, and plays every move from there
// through the game's own tick. The solver runs a few of these side by side.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/form.h"
#include "play/input_script.h"
#include "solve/deadline.h"
#include "solve/melon_tour.h"
#include "solve/navigation_grid.h"
#include "solve/player_state.h"
#include "solve/visited_table.h"
#include "solve/world_timeline.h"

namespace zorblax {

// How finely states are told apart. Coarse cells merge states that are merely close,
// which keeps a search small but may merge away the one state that wins; finer cells
// lose nothing of the kind but make the search larger.
struct Round {
    Integer position_cell;     // twips
    Integer speed_cell;        // twips per tick
    std::int32_t tick_bucket;  // ticks; near a guard the time counts, since guards move
};

// What the search heads for within the melons it has taken so far.
enum class Guide {
    NearestMelon,  // the nearest melon still there, or the exit
    BestOrder,     // round every melon left in the shortest order, then the exit
};

// Memory the way maps of one level may take together: one map per melon and one to the
// exit, each a distance per grid sample. A level too large for them at the usual grid
// spacing gets a coarser grid.
inline constexpr std::size_t kWayMapBytes = std::size_t{64} << 20;
// Memory the record of the world (guards, butter time, the generator) may take: it grows
// with every tick a search reaches, by more the more guards there are, so the search
// looks no further ahead than the ticks that fit.
inline constexpr std::size_t kWorldRecordBytes = std::size_t{64} << 20;
// Memory one state kept by a search takes, roughly (measured): the node, its place in
// the queue and in the table of states reached.
inline constexpr std::size_t kBytesPerState = 75;

// The spacing of the way-finding grid for `form`: the finest, from 60 twips up, at which
// its way maps fit their memory.
Integer way_grid_cell(const Form1& form);

// The way-finding of a level. It depends only on the boxes, the melons' places and the
// start, which never move during play, so every moment of one level can share it.
struct LevelWays {
    // (the ways to the melons and the exit are worked out on `threads` threads)
    LevelWays(const Form1& form, const Deadline& deadline, unsigned threads = 1);
    LevelWays(const LevelWays&) = delete;  // the tour refers to the grid beside it
    LevelWays& operator=(const LevelWays&) = delete;

    NavigationGrid grid;
    MelonTour tour;
};

// What every search of one level shares: the start, the world's record and the
// way-finding, worked out once. Working it out stops at `deadline`, leaving it
// unprepared and fit only to be thrown away.
struct SearchLevel {
    explicit SearchLevel(const Game& start, const Deadline& deadline = {}, unsigned threads = 1);
    // `start` is a later moment of the play of `same_level`'s level: its way-finding,
    // the costly part, is shared instead of worked out again.
    SearchLevel(const Game& start, const SearchLevel& same_level);

    const Game& start;
    WorldTimeline world;
    Integer lives_at_start = 0;
    Integer points_at_start = 0;
    std::size_t melons = 0;
    std::int32_t player_width = 0, player_height = 0;  // twips
    std::int32_t lowest_bottom = 0;                    // twips: below this and falling, nothing can save the player
    std::vector<Rect> guard_walks;                     // where visible guards can reach the player
    std::shared_ptr<const LevelWays> ways;             // owns what `grid` and `tour` refer to
    const NavigationGrid& grid;
    const MelonTour& tour;
    float melon_worth = 0;          // ticks of way that one more melon in hand is worth
    std::int32_t tick_horizon = 0;  // ticks: the world's record stops here
    bool prepared = false;          // worked out in full before the deadline

private:
    void measure();  // everything but the way-finding, from `start`
};

using Clock = std::chrono::steady_clock;

class Search {
public:
    enum class Progress { Searching, Solved, Exhausted, StateLimit, WorldChanged };

    Search(SearchLevel& level, Guide guide, const Round& round, std::size_t state_limit);

    // Expands up to `expansions` states, stopping early at `deadline` (the clock is read
    // after every few states added). Searching means there is more to do; a search stopped by
    // its deadline may have left its last state half expanded, so it is not resumed.
    Progress advance(std::size_t expansions, Clock::time_point deadline);

    // Ends the search also at the first state reached for which `stop` is true, as if
    // it completed the level: a planner of moves between rests stops at a rest.
    void stop_also_at(std::function<bool(const PlayerState&)> stop) { stop_also_ = std::move(stop); }
    // Drops every state for which `keep` is false: a planner of careful moves keeps
    // only states a careful person would be in.
    void keep_only(std::function<bool(const PlayerState&)> keep) { keep_only_ = std::move(keep); }

    // When Solved: the keys from the start to the tick that completes the level (or to
    // the state that `stop_also_at` asked for).
    const std::vector<InputRun>& solution() const { return solution_; }
    std::int64_t solution_ticks() const { return solution_ticks_; }

    std::size_t states() const { return nodes_.size(); }
    std::size_t expansions() const { return expansions_; }
    // The state that came nearest to winning: most melons, then least way to go.
    PlayerState nearest() const;
    std::int32_t nearest_tick() const { return nodes_[nearest_].tick; }
    float nearest_ahead() const { return nearest_ahead_; }
    // Every melon taken in some state the search reached.
    MelonSet melons_ever_taken() const;

private:
    // A stored state, kept small: millions of them are held at once. The melons taken
    // are an index into the few distinct sets that the search meets.
    struct Node {
        Integer pos_x = 0, pos_y = 0, speed_x = 0, speed_y = 0;
        std::uint8_t contacts = 0;
        std::uint8_t keys = 0;    // index of the key set of the move that led here
        std::uint8_t length = 0;  // ticks that move held its keys
        std::uint32_t melons = 0;
        std::int32_t tick = 0;
        std::int32_t parent = -1;
        std::int32_t waited = 0;  // ticks of waits on the way here
    };
    struct OpenEntry {
        float priority;
        float ahead;
        std::uint32_t node;
        bool operator>(const OpenEntry& o) const {
            return priority != o.priority ? priority > o.priority : ahead > o.ahead;
        }
    };

    float ahead(const PlayerState& s) const;  // ticks of way still to go, roughly
    std::uint64_t digest(const PlayerState& s, std::int32_t tick) const;
    bool near_guard(const PlayerState& s) const;
    bool lost(const PlayerState& s) const;
    PlayerState state_of(const Node& node) const;
    void restore(const Node& node);
    void add(const PlayerState& state, std::int32_t tick, std::int32_t parent, std::uint8_t keys, std::uint8_t length,
             std::int32_t waited = 0);
    std::vector<InputRun> path_to(std::int32_t node) const;
    Progress expand(std::uint32_t index, Clock::time_point deadline);
    Progress expand_wait(std::uint32_t index, Clock::time_point deadline);
    // Holds key set `keys` from state `index` on, tick by tick, keeping the state reached
    // after each of `lengths` ticks (a wait keeps them as ticks waited). Empty when the
    // line ran to its end or was cut short by a lost life, a fall or the tick horizon;
    // otherwise what ends the expansion of `index`.
    std::optional<Progress> play_on(std::uint32_t index, std::uint8_t keys, std::span<const std::uint8_t> lengths,
                                    bool waiting, Clock::time_point deadline);
    bool stops(const PlayerState& child, std::uint32_t parent, std::uint8_t keys, std::uint8_t length,
               std::int32_t now);
    // Whether `deadline` has passed, the clock read at every few asks.
    bool past(Clock::time_point deadline);

    SearchLevel& level_;
    Guide guide_;
    Round round_;
    std::size_t state_limit_;
    Game scratch_;
    bool scratch_spoilt_ = false;  // a life was lost in it: rebuild it from the start

    std::vector<Node> nodes_;
    std::vector<MelonSet> melon_sets_;
    std::unordered_map<std::uint64_t, std::uint32_t> melon_set_index_;  // by digest of the set
    // the set of the last state added, which most of the next states share
    std::uint64_t last_set_digest_ = 0;
    std::uint32_t last_set_index_ = 0;
    std::uint32_t deadline_asks_ = 0;
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open_;
    VisitedTable visited_;
    std::size_t expansions_ = 0;
    std::size_t nearest_ = 0;
    float nearest_ahead_;

    std::vector<InputRun> solution_;
    std::int64_t solution_ticks_ = 0;
    std::function<bool(const PlayerState&)> stop_also_;
    std::function<bool(const PlayerState&)> keep_only_;
};

}  // namespace zorblax
