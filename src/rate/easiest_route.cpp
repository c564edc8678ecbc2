#include "rate/easiest_route.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

#include "play/sim_run.h"
#include "rate/found_move.h"
#include "rate/move_sources.h"
#include "rate/rest.h"
#include "rate/rest_queue.h"
#include "rate/route_tuning.h"
#include "solve/search.h"

namespace zorblax {

namespace {

// Moves that succeed less often than this under the timing model are polished.
constexpr double kPolishBelow = 0.97;
// A route about to be chosen has its moves tried again, this many times each on other
// draws of the guards; a move that does this much worse there takes its new odds, and
// the routes are weighed again, a few times at most.
constexpr int kVerifyTrials = 64;
constexpr double kVerifySlack = 0.1;
constexpr int kVerifyRounds = 8;
constexpr std::uint64_t kVerifySeedOffset = 2;
constexpr std::uint64_t kVerifySalt = 0x7E41'F100'0000ull;
// Rests taken before the search stops weighing every route and heads for the finish.
constexpr int kRestsBeforeHurry = 70;

class Planner {
public:
    Planner(const Game& start, const RouteOptions& options, Clock::time_point began, Clock::time_point deadline)
        : hurry_at_(began + (deadline - began) * 3 / 4),
          start_(start),
          options_(options),
          deadline_(deadline),
          base_(start, Deadline{}, threads_of(options)),
          pool_(threads_of(options)),
          sources_(base_, deadline, options.cancel, &pool_),
          draws_(start, options.planning_trials, options.model.seed, &pool_),
          verify_draws_(start, kVerifyTrials, options.model.seed + kVerifySeedOffset, &pool_) {}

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
    // Polishes the move to a rest about to be taken; true when it got better, and the
    // rest must then take its new place in the queue.
    bool polish(std::size_t index);
    // Tries the moves on the way to `last` again, on other draws and more of them; true
    // when one proved weaker than it looked, and the routes must be weighed again.
    bool verify_route(std::size_t last);
    // The move's success in the planning tries, or -1 when it was not taken in.
    double offer(std::size_t parent, const std::vector<InputRun>& runs, std::uint64_t salt);
    OfferMove offer_from(std::size_t parent) {
        return
            [this, parent](const std::vector<InputRun>& runs, std::uint64_t salt) { return offer(parent, runs, salt); };
    }
    RouteResult finish(RouteOutcome outcome, std::string why);

    Clock::time_point hurry_at_;
    const Game& start_;
    const RouteOptions& options_;
    Clock::time_point deadline_;
    SearchLevel base_;         // the way-finding of the level, shared by every rest
    WorkerPool pool_;
    MoveSources sources_;      // the moves out of a rest
    GuardDraws draws_;         // the guards' luck of the tries while routes are compared
    GuardDraws verify_draws_;  // other luck, for the moves of a route about to be chosen
    int verify_rounds_ = 0;
    float melon_way_ = 0;
    RestQueue rests_;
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

double Planner::offer(std::size_t parent_index, const std::vector<InputRun>& runs, std::uint64_t salt) {
    auto same_runs = [&](const std::vector<InputRun>& other) {
        return std::equal(runs.begin(), runs.end(), other.begin(), other.end(),
                          [](const InputRun& a, const InputRun& b) { return a.ticks == b.ticks && a.keys == b.keys; });
    };
    if (std::any_of(tried_.begin(), tried_.end(), same_runs)) return -1;
    tried_.push_back(runs);
    const RestNode& parent = rests_[parent_index];
    std::optional<FoundMove> built = build_move(parent.game, parent.tick, runs, options_.model.cue_lead_ticks());
    if (!built) return -1;
    MoveOdds odds = try_move(draws_, built->move, options_.model, salt);
    RestNode child(std::move(built->game));
    Move& move = built->move;
    child.tick = parent.tick + move.ticks();
    child.parent = static_cast<int>(parent_index);
    child.finished = move.finishes;
    child.odds = odds;
    child.move = std::move(move);
    const double p = child.odds.success();
    if (options_.log)
        *options_.log << "  move to (" << child.game.form.pos_x << ", " << child.game.form.pos_y << ")"
                      << (child.finished ? " finishing" : "") << " after " << child.move.ticks() << " ticks: success "
                      << p << "\n";
    child.weakest = std::min(parent.weakest, p);
    child.lives = parent.lives + child.odds.expected_lives();
    child.way = child.finished ? 0 : way_of(child.move.to);
    rests_.offer(std::move(child));
    return p;
}

bool Planner::polish(std::size_t index) {
    RestNode& node = rests_[index];
    node.polished = true;
    if (node.parent < 0 || node.odds.successes == node.odds.trials || node.odds.success() >= kPolishBelow) return false;
    const RestNode& parent = rests_[static_cast<std::size_t>(node.parent)];
    const std::uint64_t salt = 0x9011'5400ull + index;
    std::optional<PolishedMove> polished =
        polish_found_move(draws_, options_.model, parent.game, parent.tick, node.move, node.odds, salt);
    if (!polished) return false;
    const MoveOdds& odds = polished->odds;
    if (options_.log)
        *options_.log << "  polished the move here: success " << node.odds.success() << " -> " << odds.success()
                      << "\n";
    node.game = std::move(polished->found.game);
    node.move = std::move(polished->found.move);
    node.odds = odds;
    node.tick = parent.tick + node.move.ticks();
    node.weakest = std::min(parent.weakest, odds.success());
    node.lives = parent.lives + odds.expected_lives();
    if (!node.finished) node.way = way_of(node.move.to);
    return true;
}

bool Planner::verify_route(std::size_t last) {
    bool weaker = false;
    for (int i = static_cast<int>(last); i >= 0 && rests_[static_cast<std::size_t>(i)].parent >= 0;
         i = rests_[static_cast<std::size_t>(i)].parent) {
        RestNode& node = rests_[static_cast<std::size_t>(i)];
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

void Planner::expand(std::size_t index) {
    rests_[index].expanded = true;
    tried_.clear();
    const auto began = Clock::now();
    // Where the moves a person makes without thinking surely take a melon, the solver's
    // searches are not needed: what they find there is seldom easier.
    const bool enough = sources_.offer_repertoire(rests_[index].game, index, offer_from(index));
    const auto searched = Clock::now();
    repertoire_seconds_ += since(began);
    if (!enough && !sources_.search_moves(rests_[index].game, index, kCoarse, offer_from(index)) &&
        Clock::now() < deadline_)
        sources_.search_moves(rests_[index].game, index, kFine, offer_from(index));
    search_seconds_ += since(searched);
}

RouteResult Planner::route_to(std::size_t last) {
    if (options_.log)
        *options_.log << "seconds spent: " << repertoire_seconds_ << " on the repertoire, " << search_seconds_
                      << " on the solver's searches, " << polish_seconds_ << " polishing\n";
    std::vector<std::size_t> chain;
    for (int i = static_cast<int>(last); rests_[static_cast<std::size_t>(i)].parent >= 0;
         i = rests_[static_cast<std::size_t>(i)].parent)
        chain.push_back(static_cast<std::size_t>(i));
    std::reverse(chain.begin(), chain.end());
    for (const std::size_t i : chain) {
        result_.route.moves.push_back(rests_[i].move);
        result_.odds.push_back(rests_[i].odds);
    }
    return finish(RouteOutcome::Found, "");
}

bool Planner::finish_from(std::size_t index) {
    const std::size_t before = rests_.size();
    return sources_.finish_from(rests_[index].game, [&](const std::vector<InputRun>& runs, std::uint64_t salt) {
        offer(index, runs, salt);
        for (std::size_t i = before; i < rests_.size(); ++i)
            if (rests_[i].finished) return true;
        return false;
    });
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
    rests_.start(std::move(root));
    result_.route.seed = options_.seed;
    result_.route.lead_in = lead_in;

    while (!rests_.empty()) {
        if (options_.cancel && options_.cancel->load()) return finish(RouteOutcome::Cancelled, "cancelled");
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
        if (!rests_.hurried() && (result_.rests >= kRestsBeforeHurry || Clock::now() >= hurry_at_)) {
            rests_.hurry();
            result_.hurried = true;
        }
        const QueueEntry entry = rests_.pop();
        if (!rests_.current(entry)) continue;
        RestNode& node = rests_[entry.node];
        // A move found at the edge of what works is polished into the one a person
        // would make, once its rest is about to be taken: most moves found never are.
        if (!node.polished) {
            const auto began = Clock::now();
            const bool better = polish(entry.node);
            polish_seconds_ += since(began);
            if (better) {
                rests_.requeue(entry.node);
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
            if (!rests_.hurried() && verify_rounds_ < kVerifyRounds && verify_route(entry.node)) {
                ++verify_rounds_;
                rests_.reweigh();
                continue;
            }
            return route_to(entry.node);
        }
        expand(entry.node);
    }
    // No short move leads on from any rest found: go the rest of the way in one move,
    // from the rest nearest the goal, as the solver alone would.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < rests_.size(); ++i)
        if (!rests_[i].finished && rests_[i].way < rests_[nearest].way) nearest = i;
    if (options_.log) *options_.log << "no rest leads on: the rest of the way in one move\n";
    if (finish_from(nearest)) {
        for (std::size_t i = 0; i < rests_.size(); ++i)
            if (rests_[i].finished && rests_[i].parent == static_cast<int>(nearest)) {
                polish(i);  // the last move: nothing follows from where it ends
                return route_to(i);
            }
    }
    return finish(RouteOutcome::NoRoute,
                  "no line of rests reaches the exit: from the rests found, the solver's moves reach no further");
}

}  // namespace

unsigned threads_of(const RouteOptions& options) {
    return options.threads > 0 ? options.threads : WorkerPool::machine_threads();
}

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
