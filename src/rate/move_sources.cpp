#include "rate/move_sources.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "rate/move_repertoire.h"
#include "rate/rest.h"
#include "rate/route_tuning.h"
#include "solve/hash_mix.h"

namespace zorblax {

namespace {

// Twips per tick of upward or downward speed of a player landing, bouncing or running
// on a box, and twips between its feet and a box top below it then.
constexpr Integer kLandingSpeed = 15;
constexpr std::int32_t kLandingHeight = 400;
// Bounds on one search for the moves out of a rest.
constexpr std::size_t kMoveStates = 400000;
constexpr std::size_t kMoveExpansions = 15000;
constexpr std::size_t kExpansionsPerStep = 500;
// States of the one search that goes the rest of the way when no short move leads on.
constexpr std::size_t kFinishStates = 2'000'000;
// Twips of way nearer the goal that make a place a move of the repertoire reaches worth
// going to, when it takes no melon.
constexpr float kRepertoireStep = 300;

// The searches run from each rest: heading for the nearest melon or round the best
// order, stopping at the first rest that gets on by a short step, by a long one, or only
// at one with a melon more (or the finished level). Short steps at a walking pace are
// what a careful person takes; the long and fast ones cross what has no rest between.
struct Variant {
    Guide guide;
    float step;     // twips of way nearer the goal that make a rest worth stopping at; 0: melons only
    Integer speed;  // twips per tick the player may move sideways at most; 0: no limit
};
constexpr Variant kVariants[] = {
    {Guide::NearestMelon, 500, 30},
    {Guide::BestOrder, 500, 30},
    {Guide::NearestMelon, 1500, 60},
    {Guide::BestOrder, 0, 0},
};
// The order the searches are started in when they share threads: the longest first (the
// one with no limits, which stops only for a melon, takes as long as the others together),
// so that the others run beside it rather than after it.
constexpr std::array<std::size_t, std::size(kVariants)> kLongestFirst = {3, 2, 0, 1};
// Ways to the finish one search offers at most while it looks on for a rest.
constexpr int kFinishesPerSearch = 16;

bool box_just_below(const Form1& f, const PlayerState& s) {
    const std::int32_t feet = s.pos_y + static_cast<std::int32_t>(f.player.Height);
    const std::int32_t right = s.pos_x + static_cast<std::int32_t>(f.player.Width);
    for (const Rect& r : f.box_rects)
        if (r.top >= feet - kLandingSpeed && r.top <= feet + kLandingHeight && s.pos_x < r.left + r.width &&
            right > r.left)
            return true;
    return false;
}

// Where the player comes to a stand when the keys are let go in one state, with the
// guards as they stand at the rest. The four searches from a rest reach many of the
// same states, so each state is settled once.
struct Settled {
    bool stands = false;  // came to a stand out of every guard's reach
    PlayerState still;
};
struct StateHash {
    std::size_t operator()(const PlayerState& s) const {
        std::uint64_t h = hash_mix(0, static_cast<std::uint16_t>(s.pos_x));
        h = hash_mix(h, static_cast<std::uint16_t>(s.pos_y));
        h = hash_mix(h, static_cast<std::uint16_t>(s.speed_x));
        h = hash_mix(h, static_cast<std::uint16_t>(s.speed_y));
        h = hash_mix(h, s.contacts);
        for (const std::uint64_t word : s.melons_taken.bits) h = hash_mix(h, word);
        return static_cast<std::size_t>(h);
    }
};

}  // namespace

bool MoveSources::search_moves(const Game& rest, std::size_t index, const Round& round, const OfferMove& offer) const {
    const Game here_game = rest;
    const PlayerState from = capture_player(here_game.form);
    const int melons_before = from.melons_taken.count();
    const float way_before = level_.tour.way_left(from.pos_x, from.pos_y, from.melons_taken);
    std::mutex settled_lock;
    std::unordered_map<PlayerState, Settled, StateHash> settled;
    // The moves each search finds, offered once all have run, in the searches' order.
    struct Found {
        std::vector<InputRun> runs;
        bool stopped;  // at a rest, rather than at the finish
    };
    std::array<std::vector<Found>, std::size(kVariants)> found;
    // The searches are shared out among the threads, each with its own record of the
    // world and its own game to settle in; a thread takes the next search when it is
    // free, as they differ much in length, the longest first.
    std::atomic<std::size_t> next_search = 0;
    run_shared(pool_, [&](unsigned, unsigned) {
        SearchLevel here(here_game, level_);
        Game probe = here_game;
        auto settle_from = [&](const PlayerState& c) {
            {
                const std::lock_guard lock(settled_lock);
                if (const auto at = settled.find(c); at != settled.end()) return at->second;
            }
            Settled end;
            probe = here_game;
            restore_player(probe.form, c, here_game.form.points);
            std::int32_t ticks = 0;
            if (settle(probe, kSettleLimit, ticks)) {
                end.still = capture_player(probe.form);
                end.stands = out_of_guards_reach(probe.form, end.still.pos_x, end.still.pos_y);
            }
            const std::lock_guard lock(settled_lock);
            settled.try_emplace(c, end);
            return end;
        };
        for (std::size_t started = next_search++; started < std::size(kVariants); started = next_search++) {
            const std::size_t k = kLongestFirst[started];
            const Variant& v = kVariants[k];
            bool stopped = false;
            Search search(here, v.guide, round, kMoveStates);
            if (v.speed > 0) search.keep_only([&](const PlayerState& c) { return std::abs(c.speed_x) <= v.speed; });
            search.stop_also_at([&](const PlayerState& c) {
                // (only just above a box and neither rising nor falling fast: the moves'
                // lengths keep in step with the bounce, so on_ground alone is seldom seen)
                if (c.speed_y < -kLandingSpeed || c.speed_y > kLandingSpeed || !box_just_below(here_game.form, c))
                    return false;
                // letting go here must bring the player to a stand at a rest that gets on
                // (the guards are not where they will be, which the move's replay checks)
                const Settled end = settle_from(c);
                if (!end.stands) return false;
                const PlayerState& still = end.still;
                stopped = still.melons_taken.count() > melons_before ||
                          (v.step > 0 &&
                           level_.tour.way_left(still.pos_x, still.pos_y, still.melons_taken) <= way_before - v.step);
                return stopped;
            });
            // A search that finishes the level before it finds a rest goes on looking for
            // one: the careful way, with a stop on the way, may be the easier.
            for (bool looking = true; looking;) {
                stopped = false;
                Search::Progress progress = Search::Progress::Searching;
                while (progress == Search::Progress::Searching && search.expansions() < kMoveExpansions && may_go_on())
                    progress = search.advance(kExpansionsPerStep, deadline_);
                if (progress != Search::Progress::Solved) break;
                found[k].push_back({search.solution(), stopped});
                looking = !stopped && v.step > 0;
            }
        }
    });
    std::uint64_t salt = index * 64;
    bool any = false;
    for (const std::vector<Found>& moves : found) {
        ++salt;
        int finishes_offered = 0;
        for (const Found& move : moves) {
            any = true;
            if (move.stopped || finishes_offered < kFinishesPerSearch) offer(move.runs, salt++);
            if (!move.stopped) ++finishes_offered;
        }
    }
    return any;
}

bool MoveSources::offer_repertoire(const Game& rest, std::size_t index, const OfferMove& offer) const {
    const Game here_game = rest;
    const PlayerState from = capture_player(here_game.form);
    const float way_before = level_.tour.way_left(from.pos_x, from.pos_y, from.melons_taken);
    std::uint64_t salt = index * 64 + 0x8000'0000ull;
    bool sure_melon = false;
    for (const RepertoireMove& m : repertoire_moves(here_game, pool_)) {
        const bool gets_on =
            m.finishes || m.end.melons_taken.count() > from.melons_taken.count() ||
            level_.tour.way_left(m.end.pos_x, m.end.pos_y, m.end.melons_taken) <= way_before - kRepertoireStep;
        if (!gets_on) continue;
        const bool melon = m.finishes || m.end.melons_taken.count() > from.melons_taken.count();
        if (offer(m.keys, ++salt) >= 1 - kOddsStep && melon) sure_melon = true;
    }
    return sure_melon;
}

bool MoveSources::finish_from(const Game& rest, const OfferFinish& offer) const {
    const Game here_game = rest;
    SearchLevel here(here_game, level_);
    for (const Round& round : {kCoarse, kFine}) {
        for (const Guide guide : {Guide::NearestMelon, Guide::BestOrder}) {
            Search search(here, guide, round, kFinishStates);
            Search::Progress progress = Search::Progress::Searching;
            while (progress == Search::Progress::Searching && may_go_on())
                progress = search.advance(kExpansionsPerStep, deadline_);
            if (progress != Search::Progress::Solved) continue;
            if (offer(search.solution(), 0xF1F1u + static_cast<std::uint64_t>(guide))) return true;
        }
    }
    return false;
}

}  // namespace zorblax
