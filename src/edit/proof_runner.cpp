#include "edit/proof_runner.h"

#include <chrono>
#include <sstream>

#include "game/tick.h"
#include "level/level_writer.h"
#include "play/input_script.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"

namespace zorblax::edit {

namespace {

constexpr Integer kProvedLevel = 1;  // the level's number plays no part in winning it
constexpr auto kProgressEvery = std::chrono::milliseconds(100);

// Plays the found keys on a fresh game and notes where the player stands each tick and
// in which order the melons go.
std::shared_ptr<Route> replayRoute(Platform& platform, const SolverOptions& options, const SolveResult& solved) {
    auto route = std::make_shared<Route>();
    Game game(platform, options.seed);
    std::string error;
    if (!start_headless(game, kProvedLevel, error)) return route;
    InputScript script;
    script.runs = solved.runs;
    InputScript::Cursor keys(script);
    Form1& f = game.form;
    std::vector<bool> taken(f.Melon.size(), false);
    route->positions.push_back({f.pos_x, f.pos_y});
    for (std::int64_t t = 0; t < solved.ticks; ++t) {
        hold_keys(f, keys.next());
        tick(game);
        for (std::size_t m = 1; m < f.Melon.size(); ++m)
            if (!taken[m] && !f.Melon[m].Visible) {
                taken[m] = true;
                route->melonOrder.push_back(static_cast<int>(m) - 1);
            }
        // the tick that touches the exit puts the player back at the start's x: no part of the route
        if (level_complete(f)) break;
        route->positions.push_back({f.pos_x, f.pos_y});
    }
    route->ticks = solved.ticks;
    return route;
}

}  // namespace

ProofResult proveLevel(const LevelData& level, quint64 revision, const SolverOptions& options) {
    MemoryPlatform platform;  // the one level file the solver reads
    platform.files[level_file_name(kProvedLevel)] = write_level(level);
    const SolveResult solved = solve_level(platform, kProvedLevel, options);
    ProofResult result;
    result.revision = revision;
    result.outcome = solved.outcome;
    result.why = QString::fromStdString(solved.why);
    result.melonsNeverTaken = solved.melons_never_taken;
    result.seconds = solved.seconds;
    result.states = solved.states;
    result.seed = options.seed;
    if (solved.outcome == SolveOutcome::Solved) {
        result.route = replayRoute(platform, options, solved);
        std::ostringstream script;
        script << "# seed " << options.seed << "\n";
        write_input_script(script, solved.runs);
        result.inputs = script.str();
    }
    return result;
}

ProofRunner::ProofRunner(QObject* parent)
    : QObject(parent), job_([this](const ProofResult& result) { emit finished(result); }) {}

ProofRunner::~ProofRunner() = default;

void ProofRunner::start(const LevelData& level, quint64 revision, double timeLimitSeconds) {
    job_.start([this, level, revision, timeLimitSeconds](const std::atomic<bool>& cancel) {
        SolverOptions options;
        options.time_limit = timeLimitSeconds;
        options.cancel = &cancel;
        auto last = std::chrono::steady_clock::now();
        options.progress = [this, &last](const SolveProgress& p) {
            const auto now = std::chrono::steady_clock::now();
            if (now - last < kProgressEvery) return;
            last = now;
            emit progress(p.seconds, static_cast<qulonglong>(p.states));  // queued to the GUI thread
        };
        return proveLevel(level, revision, options);
    });
}

}  // namespace zorblax::edit
