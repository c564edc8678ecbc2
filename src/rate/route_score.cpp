/*
 * Turns a written route into moves, proves each by playing it, and rates the whole. The text is
 * first cut into parts at its "# rest" lines; `score_route` then walks the parts with one game
 * that advances from rest to rest, so each move starts from the state the one before it left.
 * Ticks without keys are carried in `idle` from part to part, because a move's wait may be written
 * on either side of a rest line. The first move that cannot be built ends the scoring, and its
 * keys are played once more just to find the reason.
 */
#include "rate/route_score.h"

#include <algorithm>

#include "game/tick.h"
#include "play/sim_run.h"
#include "play/whole_number.h"
#include "rate/found_move.h"
#include "rate/rest.h"
#include "rate/route_tuning.h"

namespace zorblax {

namespace {

// Dropping '\r' as well lets text with Windows line ends read the same, since lines are cut at
// '\n' alone.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "# WORD REST", or nothing when `line` is another kind of line.
std::optional<std::string_view> comment_after(std::string_view line, std::string_view word) {
    if (line.empty() || line.front() != '#') return std::nullopt;
    line = trim(line.substr(1));
    if (line.substr(0, word.size()) != word) return std::nullopt;
    const std::string_view rest = line.substr(word.size());
    // The word must end here, so "# restful" is no rest line. A bare "# rest" gives an empty view,
    // which is not the same as nothing.
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') return std::nullopt;
    return trim(rest);
}

// A run of zero ticks holds nothing, whatever keys it names, so it can neither begin nor end a
// move.
bool holds_keys(const InputRun& run) { return run.ticks > 0 && !(run.keys == HeldKeys{}); }

// Adds up the ticks of every run in the range, with keys or without; callers also use it for the
// length of a whole move.
std::int64_t idle_ticks(std::vector<InputRun>::const_iterator from, std::vector<InputRun>::const_iterator to) {
    std::int64_t t = 0;
    for (; from != to; ++from) t += from->ticks;
    return t;
}

std::string move_name(std::size_t index, int line) {
    return "move " + std::to_string(index) + " (after the rest on line " + std::to_string(line) + ")";
}

// Why `runs` from the rest in `game` make no move: build_move says only that they do not.
std::string why_no_move(Game game, const std::vector<InputRun>& runs) {
    Form1& f = game.form;
    const Integer lives = f.lives;
    InputScript script;
    script.runs = runs;
    InputScript::Cursor cursor(script);
    const std::int64_t ticks = idle_ticks(runs.begin(), runs.end());
    for (std::int64_t t = 0; t < ticks; ++t) {
        hold_keys(f, cursor.next());
        tick(game);
        if (f.lives != lives) return "loses a life " + std::to_string(t + 1) + " ticks after the rest";
        // The keys do reach the finish here although no move came of them, so there is no fault in
        // the play to report.
        if (level_complete(f)) return "cannot be rated";
    }
    std::int32_t settled = 0;
    if (!settle(game, kSettleLimit, settled)) {
        if (f.lives != lives) return "loses a life after its last key";
        return "does not bring the player to a stand within " + std::to_string(kSettleLimit) + " ticks of its last key";
    }
    // Reached by elimination: no life was lost and the player came to a stand, so the place itself
    // is taken to be the reason.
    const int box = box_under(f, f.pos_x, f.pos_y);
    return "ends at (" + std::to_string(f.pos_x) + ", " + std::to_string(f.pos_y) + ") on box " + std::to_string(box) +
           ", within reach of a guard's walk: a rest must be out of every guard's reach";
}

}  // namespace

std::optional<RouteScript> read_route_script(std::string_view text, std::string& error) {
    // the runs, with their line numbers in every message
    if (!parse_input_script(text, error)) return std::nullopt;
    RouteScript script;
    // The part before the first "# rest" exists from the outset, so `parts.back()` is valid for
    // runs that come before any rest line.
    script.parts.emplace_back();
    bool seen_seed = false;
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so the numbers in messages match the text as its
        // writer sees it.
        ++line_number;
        if (line.empty()) continue;
        if (!seen_seed) {
            const auto seed = comment_after(line, "seed");
            if (!seed || !parse_whole(*seed, script.seed)) {
                error = "line " + std::to_string(line_number) +
                        ": a route begins with a line \"# seed S\", S the guards' seed (a whole number of 0 or more)";
                return std::nullopt;
            }
            seen_seed = true;
            continue;
        }
        if (const auto rest = comment_after(line, "rest")) {
            if (!rest->empty()) {
                error = "line " + std::to_string(line_number) + ": \"# rest\" takes nothing after it";
                return std::nullopt;
            }
            script.parts.push_back({line_number, {}});
            continue;
        }
        if (line.front() == '#') continue;
        std::string ignored;
        const auto run = parse_input_script(line, ignored);  // (already read above)
        if (run && !run->runs.empty()) script.parts.back().runs.push_back(run->runs.front());
    }
    if (!seen_seed) {
        error = "the route is empty: it begins with a line \"# seed S\"";
        return std::nullopt;
    }
    if (script.parts.size() < 2) {
        error = "no \"# rest\" line: each move is the keys after a line \"# rest\"";
        return std::nullopt;
    }
    if (std::any_of(script.parts.front().runs.begin(), script.parts.front().runs.end(), holds_keys)) {
        error = "keys before the first \"# rest\": a route begins with the player coming to a stand at the start";
        return std::nullopt;
    }
    if (std::none_of(script.parts.begin() + 1, script.parts.end(), [](const RouteScript::Part& p) {
            return std::any_of(p.runs.begin(), p.runs.end(), holds_keys);
        })) {
        error = "no move: each move is the keys after a line \"# rest\"";
        return std::nullopt;
    }
    return script;
}

ScoreResult score_route(Platform& platform, Integer level, std::string_view text, const TimingModel& model) {
    ScoreResult result;
    std::string error;
    const std::optional<RouteScript> script = read_route_script(text, error);
    if (!script) {
        result.why = error;
        return result;
    }
    Game start(platform, script->seed);
    if (!start_headless(start, level, error)) {
        result.outcome = ScoreOutcome::Unplayable;
        result.why = "the level cannot be built: " + error;
        return result;
    }
    // From here on the script is well formed and the level built, so each early return means a
    // route that fails in play; only the end changes this to `Scored`.
    result.outcome = ScoreOutcome::DoesNotWin;
    Game game = start;
    Route route;
    route.seed = script->seed;
    if (!settle(game, kSettleLimit, route.lead_in)) {
        result.why = "the player does not come to a stand at the start";
        return result;
    }
    // Ticks without keys written since the last move's keys, less those the player took
    // to come to a stand: the next move's wait. The rater writes the settling before a
    // "# rest" and the wait after it; a person may put the rest line anywhere between.
    std::int64_t idle =
        idle_ticks(script->parts.front().runs.begin(), script->parts.front().runs.end()) - route.lead_in;
    std::int32_t at_tick = route.lead_in;
    for (std::size_t i = 1; i < script->parts.size(); ++i) {
        const RouteScript::Part& part = script->parts[i];
        const auto first = std::find_if(part.runs.begin(), part.runs.end(), holds_keys);
        if (first == part.runs.end()) {  // a rest and no move: more waiting
            // Nothing is played for such a part: its ticks join the wait of the next move, which
            // is why moves are numbered by `route.moves` and not by rest lines.
            idle += idle_ticks(part.runs.begin(), part.runs.end());
            continue;
        }
        // The last run without keys is the settling (and any wait before the next rest
        // line); runs without keys before it, after the last keys, belong to the move.
        auto last = std::find_if(part.runs.rbegin(), part.runs.rend(), holds_keys).base();
        // With runs of 30 ticks idle, 12 with keys, 5 idle and 200 idle, `last` first points at
        // the 5. Two runs remain, so it moves to the 200: the move is the 12 and the 5, and the
        // 200 is settling.
        if (part.runs.end() - last >= 2) last = part.runs.end() - 1;
        const std::string name = move_name(route.moves.size() + 1, part.line);
        // `idle` may be below zero when the player took longer to stand than the ticks written. At
        // -12, a part that opens with 20 idle ticks leaves a wait of 8; one that opens with 10
        // gives -2, and its keys come too early.
        const std::int64_t wait = idle + idle_ticks(part.runs.begin(), first);
        if (wait < 0) {
            result.why = name + ": its keys begin " + std::to_string(-wait) +
                         " ticks before the player comes to a stand at the rest";
            return result;
        }
        const std::int64_t ticks = wait + idle_ticks(first, last);
        // Using up the butter time exactly is refused too: a move needs at least one tick to
        // spare.
        if (ticks >= game.form.butter_time) {
            result.why = name + " takes " + std::to_string(ticks) +
                         " ticks with its wait, and the butter time left at the rest is " +
                         std::to_string(game.form.butter_time) + ": a life is lost";
            return result;
        }
        std::vector<InputRun> runs;
        // The wait becomes a single run in front, standing for the idle runs of this part and
        // those carried over, so the copy below starts at the first keys.
        if (wait > 0) runs.push_back({wait, {}});
        runs.insert(runs.end(), first, last);
        std::optional<FoundMove> built = build_move(game, at_tick, runs, model.cue_lead_ticks());
        // The move is built first without the ticks after its last keys. The longer version is
        // tried even if that worked, but replaces it only when it finishes the level; otherwise
        // the shorter result stands, failed or not.
        if ((!built || !built->move.finishes) && last != part.runs.end()) {
            // The player may reach the exit after letting go: the keys of a finishing
            // move run to the finish.
            std::vector<InputRun> to_finish = runs;
            to_finish.insert(to_finish.end(), last, part.runs.end());
            std::optional<FoundMove> finishing = build_move(game, at_tick, to_finish, model.cue_lead_ticks());
            if (finishing && finishing->move.finishes) built = std::move(finishing);
        }
        if (!built) {
            result.why = name + " " + why_no_move(game, runs);
            return result;
        }
        route.moves.push_back(built->move);
        // The next part plays on from the game as this move left it, and `at_tick` moves along by
        // the same move's ticks.
        game = std::move(built->game);
        at_tick += route.moves.back().ticks();
        if (route.moves.back().finishes) break;  // what follows the finish is never played
        // If 200 ticks are written after the keys and the player stood after 60, the other 140 go
        // to the next move's wait.
        idle = idle_ticks(last, part.runs.end()) - route.moves.back().settle;
    }
    if (route.moves.empty() || !route.moves.back().finishes) {
        result.why = "the route does not finish the level: after its last move the player stands at (" +
                     std::to_string(game.form.pos_x) + ", " + std::to_string(game.form.pos_y) + ") with " +
                     std::to_string(game.form.melons_got) + " of " + std::to_string(game.form.melon_count) + " melons";
        return result;
    }
    // The rating gets `start`, the game from before the lead-in was played, not `game`, which has
    // reached the finish by now.
    result.rating = rate_route(start, level, route, model);
    result.outcome = ScoreOutcome::Scored;
    return result;
}

}  // namespace zorblax
