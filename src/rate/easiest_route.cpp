#include "rate/easiest_route.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <tuple>

#include "game/guard_pass.h"
#include "game/tick.h"
#include "play/sim_run.h"
#include "rate/move_polish.h"
#include "rate/move_repertoire.h"
#include "rate/rest.h"
#include "solve/hash_mix.h"
#include "solve/search.h"

namespace zorblax {

namespace {

// Ticks the player may take to come to a stand, at the start and after a move.
constexpr std::int32_t kSettleLimit = 256;
// Twips per tick of upward or downward speed of a player landing, bouncing or running
// on a box, and twips between its feet and a box top below it then.
constexpr Integer kLandingSpeed = 15;
constexpr std::int32_t kLandingHeight = 400;
// A guard whose hit box comes this near the player during a move is the one it waits for.
constexpr double kGuardConcern = 900;  // twips
// Bounds on one search for the moves out of a rest.
constexpr std::size_t kMoveStates = 400000;
constexpr std::size_t kMoveExpansions = 15000;
constexpr std::size_t kExpansionsPerStep = 500;
// States of the one search that goes the rest of the way when no short move leads on.
constexpr std::size_t kFinishStates = 2'000'000;
// Rests on the same box this near (and with the same melons) are taken to be the same
// rest: a person walks that far without a second thought.
constexpr Integer kRestCellX = 1800;  // twips
// Routes whose weakest moves (or expected lives) differ by less than this are as good as
// each other to a person; the one with the least way to go is taken first. A move that
// succeeds this often is sure.
constexpr double kOddsStep = 0.05;
// Moves that succeed less often than this under the timing model are polished.
constexpr double kPolishBelow = 0.97;
// Twips of way nearer the goal that make a place a move of the repertoire reaches worth
// going to, when it takes no melon.
constexpr float kRepertoireStep = 300;
// A route about to be chosen has its moves tried again, this many times each on other
// draws of the guards; a move that does this much worse there takes its new odds, and
// the routes are weighed again, a few times at most.
constexpr int kVerifyTrials = 64;
constexpr double kVerifySlack = 0.1;
constexpr int kVerifyRounds = 8;
constexpr std::uint64_t kVerifySeedOffset = 2;
constexpr std::uint64_t kVerifySalt = 0x7E41'F100'0000ull;
// Ticks past the route's own wait that a polish may wait longer for the guard.
constexpr std::int32_t kLongestWaitShift = 128;
constexpr std::uint64_t kFreshErrors = 0xF2E5'0000'0000ull;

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
// Rests taken before the search stops weighing every route and heads for the finish.
constexpr int kRestsBeforeHurry = 70;
// Ways to the finish one search offers at most while it looks on for a rest.
constexpr int kFinishesPerSearch = 16;
// Cells of the searches: coarse first; finer only when no coarse one found a move.
constexpr Round kCoarse = {60, 6, 12};
constexpr Round kFine = {15, 2, 4};

struct RestNode {
    explicit RestNode(Game at) : game(std::move(at)) {}
    Game game;
    std::int32_t tick = 0;
    int parent = -1;
    Move move;  // from the parent's rest to this one
    MoveOdds odds;
    double weakest = 1;  // success of the hardest move on the way here
    double lives = 0;    // expected lives lost on the way here
    float way = 0;       // twips still to go, a melon counted as its worth
    bool finished = false;
    bool expanded = false;
    bool polished = false;  // the move here has been polished, or needs no polish
    bool verified = false;  // the move here has been tried again on other draws
};

struct QueueEntry {
    double weakest, lives;
    float way;
    std::size_t node;
    // the best entry on top: strongest weakest move, then fewest lives, then least way
    bool operator<(const QueueEntry& o) const {
        return std::tie(weakest, o.lives, o.way) < std::tie(o.weakest, lives, way);
    }
};

std::uint64_t rest_key(const Form1& f, const PlayerState& s, bool finished) {
    std::uint64_t h = finished ? 0x51ED27u : 0x7A3Du;
    h = hash_mix(h, static_cast<std::uint32_t>(box_under(f, s.pos_x, s.pos_y)));
    h = hash_mix(h, static_cast<std::uint32_t>(s.pos_x / kRestCellX));
    for (const auto word : s.melons_taken.bits) h = hash_mix(h, word);
    return h;
}

double odds_step(double odds) { return odds >= 1 - kOddsStep ? 1 : std::floor(odds / kOddsStep) * kOddsStep; }
double lives_step(double lives) { return std::round(lives / kOddsStep) * kOddsStep; }

double hit_distance(const Form1& f, std::size_t i) {
    const Sprite& g = f.enemy[i];
    const double left = g.Left + kGuardHitNear * g.Width, right = g.Left + kGuardHitFar * g.Width;
    const double top = g.Top + kGuardHitNear * g.Height, bottom = g.Top + kGuardHitFar * g.Height;
    const double px = f.pos_x, py = f.pos_y;
    const double dx = std::max({0.0, left - (px + f.player.Width), px - right});
    const double dy = std::max({0.0, top - (py + f.player.Height), py - bottom});
    return std::hypot(dx, dy);
}

bool box_just_below(const Form1& f, const PlayerState& s) {
    const std::int32_t feet = s.pos_y + static_cast<std::int32_t>(f.player.Height);
    const std::int32_t right = s.pos_x + static_cast<std::int32_t>(f.player.Width);
    for (const Rect& r : f.box_rects)
        if (r.top >= feet - kLandingSpeed && r.top <= feet + kLandingHeight && s.pos_x < r.left + r.width &&
            right > r.left)
            return true;
    return false;
}

class Planner {
public:
    Planner(const Game& start, const RouteOptions& options, Clock::time_point began, Clock::time_point deadline)
        : hurry_at_(began + (deadline - began) * 3 / 4),
          start_(start),
          options_(options),
          deadline_(deadline),
          base_(start),
          draws_(start, options.planning_trials, options.model.seed),
          verify_draws_(start, kVerifyTrials, options.model.seed + kVerifySeedOffset) {}

    RouteResult run();

private:
    float way_of(const PlayerState& s) const {
        const float way = base_.tour.way_left(s.pos_x, s.pos_y, s.melons_taken);
        const int left = static_cast<int>(base_.melons) - s.melons_taken.count();
        return std::min(way, NavigationGrid::kUnreachable) + static_cast<float>(left) * melon_way_;
    }
    void expand(std::size_t index);
    bool finish_from(std::size_t index);
    RouteResult route_to(std::size_t last);
    bool search_moves(std::size_t index, const Round& round);
    // True when the repertoire offered a sure move that takes a melon or finishes.
    bool offer_repertoire(std::size_t index);
    // Polishes the move to a rest about to be taken; true when it got better, and the
    // rest must then take its new place in the queue.
    bool polish(std::size_t index);
    // Tries the moves on the way to `last` again, on other draws and more of them; true
    // when one proved weaker than it looked, and the routes must be weighed again.
    bool verify_route(std::size_t last);
    void reweigh();
    struct Built {
        Move move;
        Game game;  // where the move leaves the game when played as found
    };
    std::optional<Built> build_move(std::size_t parent, const std::vector<InputRun>& runs) const;
    // The move's success in the planning tries, or -1 when it was not taken in.
    double offer(std::size_t parent, const std::vector<InputRun>& runs, std::uint64_t salt);
    RouteResult finish(RouteOutcome outcome, std::string why);

    Clock::time_point hurry_at_;
    const Game& start_;
    const RouteOptions& options_;
    Clock::time_point deadline_;
    SearchLevel base_;         // the way-finding of the level, shared by every rest
    GuardDraws draws_;         // the guards' luck of the tries while routes are compared
    GuardDraws verify_draws_;  // other luck, for the moves of a route about to be chosen
    int verify_rounds_ = 0;
    float melon_way_ = 0;
    std::deque<RestNode> nodes_;
    std::map<std::uint64_t, std::size_t> by_key_;
    std::vector<QueueEntry> queue_;                                // a heap, ordered by `before`
    bool hurry_ = false;                                           // the budget is half spent: head for the finish
    bool before(const QueueEntry& a, const QueueEntry& b) const {  // a comes out after b
        if (hurry_) return std::tie(a.way, b.weakest, a.lives) > std::tie(b.way, a.weakest, b.lives);
        return a < b;
    }
    static QueueEntry entry_of(const RestNode& n, std::size_t index) {
        return {odds_step(n.weakest), lives_step(n.lives), n.way, index};
    }
    void push(const QueueEntry& e) {
        queue_.push_back(e);
        std::push_heap(queue_.begin(), queue_.end(), [this](const auto& a, const auto& b) { return before(a, b); });
    }
    QueueEntry pop() {
        std::pop_heap(queue_.begin(), queue_.end(), [this](const auto& a, const auto& b) { return before(a, b); });
        const QueueEntry e = queue_.back();
        queue_.pop_back();
        return e;
    }
    std::vector<std::vector<InputRun>> tried_;
    RouteResult result_;
    // seconds spent finding moves by each way, for --verbose
    double repertoire_seconds_ = 0, search_seconds_ = 0, polish_seconds_ = 0;
    static double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
};

RouteResult Planner::finish(RouteOutcome outcome, std::string why) {
    result_.outcome = outcome;
    result_.why = std::move(why);
    return result_;
}

std::optional<Planner::Built> Planner::build_move(std::size_t parent_index, const std::vector<InputRun>& runs) const {
    const RestNode& parent = nodes_[parent_index];
    Built built{Move{}, parent.game};
    Move& move = built.move;
    move.from = capture_player(parent.game.form);
    move.from_butter_time = parent.game.form.butter_time;
    move.from_tick = parent.tick;
    std::size_t first = 0;
    while (first < runs.size() && runs[first].keys == HeldKeys{})
        move.wait += static_cast<std::int32_t>(runs[first++].ticks);
    move.keys.assign(runs.begin() + static_cast<std::ptrdiff_t>(first), runs.end());
    if (move.keys.empty()) return std::nullopt;

    Game& game = built.game;
    Form1& f = game.form;
    const Integer lives = f.lives;
    for (std::int32_t t = 0; t < move.wait; ++t) {
        hold_keys(f, {});
        tick(game);
    }
    struct Seen {
        bool heading_right;
        float left;
    };
    std::vector<Seen> at_go(f.enemy.size());
    for (std::size_t i = 0; i < f.enemy.size(); ++i) at_go[i] = {f.enemy_heading_right[i] != 0, f.enemy[i].Left};
    std::vector<double> nearest(f.enemy.size(), 1e9);
    InputScript script;
    script.runs = move.keys;
    InputScript::Cursor cursor(script);
    const std::int32_t key_ticks = move.key_ticks();
    std::int32_t played = 0;
    for (; played < key_ticks && !level_complete(f); ++played) {
        hold_keys(f, cursor.next());
        tick(game);
        if (f.lives != lives) return std::nullopt;
        for (std::size_t i = 0; i < f.enemy.size() && i < static_cast<std::size_t>(f.box_count); ++i)
            if (f.enemy[i].Visible) nearest[i] = std::min(nearest[i], hit_distance(f, i));
    }
    move.finishes = level_complete(f);
    // the keys after the finish are never played: the route ends at the exit
    for (std::int64_t left = played; auto& run : move.keys) {
        run.ticks = std::min(run.ticks, left);
        left -= run.ticks;
    }
    std::erase_if(move.keys, [](const InputRun& r) { return r.ticks <= 0; });
    if (!move.finishes) {
        if (!settle(game, kSettleLimit, move.settle) || !out_of_guards_reach(f, f.pos_x, f.pos_y)) return std::nullopt;
        move.to = capture_player(f);
    }
    const auto closest = std::min_element(nearest.begin(), nearest.end());
    if (closest != nearest.end() && *closest < kGuardConcern) {
        const auto g = static_cast<std::size_t>(closest - nearest.begin());
        move.condition = GuardCondition{g, at_go[g].heading_right, at_go[g].left};
    }
    return built;
}

double Planner::offer(std::size_t parent_index, const std::vector<InputRun>& runs, std::uint64_t salt) {
    auto same_runs = [&](const std::vector<InputRun>& other) {
        return std::equal(runs.begin(), runs.end(), other.begin(), other.end(),
                          [](const InputRun& a, const InputRun& b) { return a.ticks == b.ticks && a.keys == b.keys; });
    };
    if (std::any_of(tried_.begin(), tried_.end(), same_runs)) return -1;
    tried_.push_back(runs);
    std::optional<Built> built = build_move(parent_index, runs);
    if (!built) return -1;
    MoveOdds odds = try_move(draws_, built->move, options_.model, salt);
    RestNode child(std::move(built->game));
    Move& move = built->move;
    child.tick = nodes_[parent_index].tick + move.ticks();
    child.parent = static_cast<int>(parent_index);
    child.finished = move.finishes;
    child.odds = odds;
    child.move = std::move(move);
    const double p = child.odds.success();
    if (options_.log)
        *options_.log << "  move to (" << child.game.form.pos_x << ", " << child.game.form.pos_y << ")"
                      << (child.finished ? " finishing" : "") << " after " << child.move.ticks() << " ticks: success "
                      << p << "\n";
    child.weakest = std::min(nodes_[parent_index].weakest, p);
    child.lives = nodes_[parent_index].lives + child.odds.expected_lives();
    child.way = child.finished ? 0 : way_of(child.move.to);

    const std::uint64_t key = rest_key(child.game.form, capture_player(child.game.form), child.finished);
    const auto known = by_key_.find(key);
    if (known != by_key_.end()) {
        RestNode& old = nodes_[known->second];
        if (old.expanded || std::tie(old.weakest, child.lives) >= std::tie(child.weakest, old.lives)) return p;
        old = std::move(child);
        push(entry_of(old, known->second));
        return p;
    }
    by_key_[key] = nodes_.size();
    nodes_.push_back(std::move(child));
    const RestNode& added = nodes_.back();
    push(entry_of(added, nodes_.size() - 1));
    return p;
}

bool Planner::search_moves(std::size_t index, const Round& round) {
    const Game here_game = nodes_[index].game;
    SearchLevel here(here_game, base_);
    const PlayerState from = capture_player(here_game.form);
    const int melons_before = from.melons_taken.count();
    const float way_before = base_.tour.way_left(from.pos_x, from.pos_y, from.melons_taken);
    bool found = false;
    Game probe = here_game;
    bool stopped = false;
    std::uint64_t salt = index * 64;
    for (const Variant& v : kVariants) {
        ++salt;
        Search search(here, v.guide, round, kMoveStates);
        if (v.speed > 0) search.keep_only([&](const PlayerState& c) { return std::abs(c.speed_x) <= v.speed; });
        search.stop_also_at([&](const PlayerState& c) {
            // (only just above a box and neither rising nor falling fast: the moves'
            // lengths keep in step with the bounce, so on_ground alone is seldom seen)
            if (c.speed_y < -kLandingSpeed || c.speed_y > kLandingSpeed || !box_just_below(here_game.form, c))
                return false;
            // letting go here must bring the player to a stand at a rest that gets on
            // (the guards are not where they will be, which the move's replay checks)
            probe = here_game;
            restore_player(probe.form, c, here_game.form.points);
            std::int32_t ticks = 0;
            if (!settle(probe, kSettleLimit, ticks)) return false;
            const PlayerState still = capture_player(probe.form);
            if (!out_of_guards_reach(probe.form, still.pos_x, still.pos_y)) return false;
            stopped = still.melons_taken.count() > melons_before ||
                      (v.step > 0 &&
                       base_.tour.way_left(still.pos_x, still.pos_y, still.melons_taken) <= way_before - v.step);
            return stopped;
        });
        int finishes_offered = 0;
        // A search that finishes the level before it finds a rest goes on looking for
        // one: the careful way, with a stop on the way, may be the easier.
        for (bool looking = true; looking;) {
            stopped = false;
            Search::Progress progress = Search::Progress::Searching;
            while (progress == Search::Progress::Searching && search.expansions() < kMoveExpansions &&
                   Clock::now() < deadline_)
                progress = search.advance(kExpansionsPerStep, deadline_);
            if (progress != Search::Progress::Solved) break;
            found = true;
            if (stopped || finishes_offered < kFinishesPerSearch) offer(index, search.solution(), salt++);
            if (!stopped) ++finishes_offered;
            looking = !stopped && v.step > 0;
        }
    }
    return found;
}

bool Planner::polish(std::size_t index) {
    RestNode& node = nodes_[index];
    node.polished = true;
    if (node.parent < 0 || node.odds.successes == node.odds.trials || node.odds.success() >= kPolishBelow) return false;
    const auto parent = static_cast<std::size_t>(node.parent);
    const std::uint64_t salt = 0x9011'5400ull + index;
    // the guard waited for, as the person would see it after each wait at the rest
    ConditionsByWait waits;
    if (node.move.condition) {
        Game probe = nodes_[parent].game;
        const std::size_t g = node.move.condition->guard;
        for (std::int32_t t = 0; t < node.move.wait + kLongestWaitShift && g < probe.form.enemy.size(); ++t) {
            waits.push_back({g, probe.form.enemy_heading_right[g] != 0, probe.form.enemy[g].Left});
            hold_keys(probe.form, {});
            tick(probe);
        }
    }
    MoveOdds polished_odds;
    const Move polished =
        polish_move(draws_, node.move, options_.model, salt, polished_odds, waits.empty() ? nullptr : &waits);
    if (polished_odds.successes <= node.odds.successes) return false;
    std::vector<InputRun> runs;
    if (polished.wait > 0) runs.push_back({polished.wait, {}});
    runs.insert(runs.end(), polished.keys.begin(), polished.keys.end());
    std::optional<Built> again = build_move(parent, runs);
    if (!again || again->move.finishes != node.finished) return false;
    // (fresh timing errors: the polish chose the keys that beat the errors it saw)
    const MoveOdds odds = try_move(draws_, again->move, options_.model, salt ^ kFreshErrors);
    if (odds.successes <= node.odds.successes) return false;
    if (options_.log)
        *options_.log << "  polished the move here: success " << node.odds.success() << " -> " << odds.success()
                      << "\n";
    node.game = std::move(again->game);
    node.move = std::move(again->move);
    node.odds = odds;
    node.tick = nodes_[parent].tick + node.move.ticks();
    node.weakest = std::min(nodes_[parent].weakest, odds.success());
    node.lives = nodes_[parent].lives + odds.expected_lives();
    if (!node.finished) node.way = way_of(node.move.to);
    return true;
}

bool Planner::offer_repertoire(std::size_t index) {
    const Game here_game = nodes_[index].game;
    const PlayerState from = capture_player(here_game.form);
    const float way_before = base_.tour.way_left(from.pos_x, from.pos_y, from.melons_taken);
    std::uint64_t salt = index * 64 + 0x8000'0000ull;
    bool sure_melon = false;
    for (const RepertoireMove& m : repertoire_moves(here_game)) {
        const bool gets_on =
            m.finishes || m.end.melons_taken.count() > from.melons_taken.count() ||
            base_.tour.way_left(m.end.pos_x, m.end.pos_y, m.end.melons_taken) <= way_before - kRepertoireStep;
        if (!gets_on) continue;
        const bool melon = m.finishes || m.end.melons_taken.count() > from.melons_taken.count();
        if (offer(index, m.keys, ++salt) >= 1 - kOddsStep && melon) sure_melon = true;
    }
    return sure_melon;
}

bool Planner::verify_route(std::size_t last) {
    bool weaker = false;
    for (int i = static_cast<int>(last); i >= 0 && nodes_[static_cast<std::size_t>(i)].parent >= 0;
         i = nodes_[static_cast<std::size_t>(i)].parent) {
        RestNode& node = nodes_[static_cast<std::size_t>(i)];
        if (node.verified) continue;
        node.verified = true;
        const MoveOdds odds =
            try_move(verify_draws_, node.move, options_.model, kVerifySalt + static_cast<std::uint64_t>(i));
        if (odds.success() < node.odds.success() - kVerifySlack) {
            if (options_.log)
                *options_.log << "  the move to rest " << i << " holds up less well: success " << node.odds.success()
                              << " -> " << odds.success() << "\n";
            node.odds = odds;
            weaker = true;
        }
    }
    return weaker;
}

void Planner::reweigh() {
    // a rest's figures come from its parent's: settle them again in as many passes as
    // the longest chain of rests needs (usually two; a replaced rest may come before
    // its parent)
    for (bool changed = true; changed;) {
        changed = false;
        for (RestNode& node : nodes_) {
            if (node.parent < 0) continue;
            const RestNode& parent = nodes_[static_cast<std::size_t>(node.parent)];
            const double weakest = std::min(parent.weakest, node.odds.success());
            const double lives = parent.lives + node.odds.expected_lives();
            if (weakest != node.weakest || lives != node.lives) {
                node.weakest = weakest;
                node.lives = lives;
                changed = true;
            }
        }
    }
    queue_.clear();
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (!nodes_[i].expanded) push(entry_of(nodes_[i], i));
}

void Planner::expand(std::size_t index) {
    nodes_[index].expanded = true;
    tried_.clear();
    const auto began = Clock::now();
    // Where the moves a person makes without thinking surely take a melon, the solver's
    // searches are not needed: what they find there is seldom easier.
    const bool enough = offer_repertoire(index);
    const auto searched = Clock::now();
    repertoire_seconds_ += since(began);
    if (!enough && !search_moves(index, kCoarse) && Clock::now() < deadline_) search_moves(index, kFine);
    search_seconds_ += since(searched);
}

RouteResult Planner::route_to(std::size_t last) {
    if (options_.log)
        *options_.log << "seconds spent: " << repertoire_seconds_ << " on the repertoire, " << search_seconds_
                      << " on the solver's searches, " << polish_seconds_ << " polishing\n";
    std::vector<std::size_t> chain;
    for (int i = static_cast<int>(last); nodes_[static_cast<std::size_t>(i)].parent >= 0;
         i = nodes_[static_cast<std::size_t>(i)].parent)
        chain.push_back(static_cast<std::size_t>(i));
    std::reverse(chain.begin(), chain.end());
    for (const std::size_t i : chain) {
        result_.route.moves.push_back(nodes_[i].move);
        result_.odds.push_back(nodes_[i].odds);
    }
    return finish(RouteOutcome::Found, "");
}

bool Planner::finish_from(std::size_t index) {
    const Game here_game = nodes_[index].game;
    SearchLevel here(here_game, base_);
    const std::size_t before = nodes_.size();
    for (const Round& round : {kCoarse, kFine}) {
        for (const Guide guide : {Guide::NearestMelon, Guide::BestOrder}) {
            Search search(here, guide, round, kFinishStates);
            Search::Progress progress = Search::Progress::Searching;
            while (progress == Search::Progress::Searching && Clock::now() < deadline_)
                progress = search.advance(kExpansionsPerStep, deadline_);
            if (progress != Search::Progress::Solved) continue;
            offer(index, search.solution(), 0xF1F1u + static_cast<std::uint64_t>(guide));
            for (std::size_t i = before; i < nodes_.size(); ++i)
                if (nodes_[i].finished) return true;
        }
    }
    return false;
}

RouteResult Planner::run() {
    melon_way_ = base_.tour.longest_leg() + 1;
    Game first = start_;
    std::int32_t lead_in = 0;
    if (!settle(first, kSettleLimit, lead_in))
        return finish(RouteOutcome::NoRoute, "the player does not come to a stand at the start");
    RestNode root(std::move(first));
    root.tick = lead_in;
    root.way = way_of(capture_player(root.game.form));
    nodes_.push_back(std::move(root));
    push({1, 0, nodes_[0].way, 0});
    result_.route.seed = options_.seed;
    result_.route.lead_in = lead_in;

    while (!queue_.empty()) {
        if (Clock::now() >= deadline_) {
            std::ostringstream why;
            why << "time limit of " << options_.time_limit << " s reached after " << result_.rests << " rests";
            return finish(RouteOutcome::TimeLimit, why.str());
        }
        // Past its budget of rests the search stops weighing every route and heads for
        // the finish by the least way, so that a large level is rated at all; its route
        // is then a good one rather than the best. The budget is counted in rests, so
        // that a rating does not depend on how busy the machine is; three quarters of
        // the time limit is only a last resort.
        if (!hurry_ && (result_.rests >= kRestsBeforeHurry || Clock::now() >= hurry_at_)) {
            hurry_ = true;
            result_.hurried = true;
            std::make_heap(queue_.begin(), queue_.end(), [this](const auto& a, const auto& b) { return before(a, b); });
        }
        const QueueEntry entry = pop();
        RestNode& node = nodes_[entry.node];
        if (node.expanded || entry.weakest != odds_step(node.weakest) || entry.lives != lives_step(node.lives))
            continue;
        // A move found at the edge of what works is polished into the one a person
        // would make, once its rest is about to be taken: most moves found never are.
        if (!node.polished) {
            const auto began = Clock::now();
            const bool better = polish(entry.node);
            polish_seconds_ += since(began);
            if (better) {
                push(entry_of(node, entry.node));
                continue;
            }
        }
        ++result_.rests;
        if (options_.log) {
            const PlayerState s = capture_player(node.game.form);
            *options_.log << "rest " << result_.rests << ": (" << s.pos_x << ", " << s.pos_y << ") with "
                          << s.melons_taken.count() << " melons at tick " << node.tick << ", weakest move "
                          << node.weakest << ", lives " << node.lives << (node.finished ? ", finished" : "") << "\n";
        }
        if (node.finished) {
            // The tries that chose this route were few, and among many routes some look
            // better than they are: a route is only taken once its moves hold up on
            // other tries.
            if (!hurry_ && verify_rounds_ < kVerifyRounds && verify_route(entry.node)) {
                ++verify_rounds_;
                reweigh();
                continue;
            }
            return route_to(entry.node);
        }
        expand(entry.node);
    }
    // No short move leads on from any rest found: go the rest of the way in one move,
    // from the rest nearest the goal, as the solver alone would.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < nodes_.size(); ++i)
        if (!nodes_[i].finished && nodes_[i].way < nodes_[nearest].way) nearest = i;
    if (options_.log) *options_.log << "no rest leads on: the rest of the way in one move\n";
    if (finish_from(nearest)) {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].finished && nodes_[i].parent == static_cast<int>(nearest)) {
                polish(i);  // the last move: nothing follows from where it ends
                return route_to(i);
            }
    }
    return finish(RouteOutcome::NoRoute,
                  "no line of rests reaches the exit: from the rests found, the solver's moves reach no further");
}

}  // namespace

std::int32_t Route::ticks() const {
    std::int32_t t = lead_in;
    for (const Move& m : moves) t += m.ticks();
    return t;
}

std::vector<InputRun> Route::lead_in_runs() const {
    if (lead_in == 0) return {};
    return {{lead_in, {}}};
}

std::vector<std::vector<InputRun>> Route::runs_per_move() const {
    std::vector<std::vector<InputRun>> all;
    for (const Move& m : moves) {
        std::vector<InputRun> runs;
        if (m.wait > 0) runs.push_back({m.wait, {}});
        runs.insert(runs.end(), m.keys.begin(), m.keys.end());
        if (m.settle > 0) runs.push_back({m.settle, {}});
        all.push_back(std::move(runs));
    }
    return all;
}

RouteResult find_easiest_route(Platform& platform, Integer level, const RouteOptions& options) {
    const auto began = Clock::now();
    const auto deadline = began + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::min(options.time_limit, 1e6)));
    Game start(platform, options.seed);
    std::string error;
    if (!start_headless(start, level, error)) {
        RouteResult r;
        r.outcome = RouteOutcome::Unplayable;
        r.why = "the level cannot be built: " + error;
        return r;
    }
    if (start.form.melon_count > static_cast<Integer>(kMaxSolverMelons)) {
        RouteResult r;
        r.outcome = RouteOutcome::Unplayable;
        r.why = "the level has more melons than the solver keeps track of";
        return r;
    }
    Planner planner(start, options, began, deadline);
    return planner.run();
}

}  // namespace zorblax
