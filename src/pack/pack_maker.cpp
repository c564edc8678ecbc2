/*
 * Builds a new pack from a folder's levels, giving each one a hash, a title, a proof and a rating.
 * A proof counts only once replay_proof has won the level with it, whether it came from the folder
 * or from the solver. Old ratings are reused by comparing hashes, and new ones are made only for
 * proven levels. Failures of single levels are collected as sentences in the result, so one run
 * reports on all of them.
 */
#include "pack/pack_maker.h"

#include <ostream>
#include <sstream>

#include "game/level_file_name.h"
#include "pack/content_hash.h"
#include "pack/pack_names.h"
#include "pack/pack_platform.h"
#include "pack/proof_check.h"
#include "rate/level_rating.h"
#include "solve/solver.h"

namespace zorblax {

namespace {

std::string file_of(int level) { return level_file_name(static_cast<Integer>(level)); }

std::string seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

void say(const MakeOptions& options, const std::string& line) {
    if (options.log) *options.log << line << "\n" << std::flush;
}

// The first of the folder's proofs that wins the level as it is now, with where it came from.
std::optional<Proof> kept_proof(const LevelFolder& folder, int level, const MakeOptions& options) {
    // Candidates are listed in order of preference: the proof file first, then pack.json. A proof
    // file that loses therefore does not rule out a good proof in pack.json.
    std::vector<std::pair<std::string, Proof>> candidates;
    if (const auto file = folder.proofs.find(level); file != folder.proofs.end()) {
        if (const auto proof = proof_from_script(file->second))
            candidates.emplace_back(proof_file_name(level), *proof);
        else
            say(options, proof_file_name(level) + ": not used, its first line is not \"# seed S\"");
    }
    if (const auto info = folder.pack.info.levels.find(level); info != folder.pack.info.levels.end())
        if (info->second.proof) candidates.emplace_back(std::string(kPackInfoName), *info->second.proof);
    for (const auto& [source, proof] : candidates) {
        const ProofReplay replay = replay_proof(folder.pack.levels, level, proof);
        if (replay.wins) {
            say(options, file_of(level) + ": proven by the proof in " + source);
            return proof;
        }
        say(options, file_of(level) + ": the proof in " + source + " does not win it: " + replay.why);
    }
    return std::nullopt;
}

// On failure the result is empty and `why` holds the reason; on success `why` is left alone.
std::optional<Proof> solved_proof(const Pack& pack, int level, const MakeOptions& options, std::string& why) {
    PackPlatform platform(pack.levels);
    SolverOptions solver;
    solver.time_limit = options.solve_seconds;
    say(options, file_of(level) + ": solving (at most " + seconds(options.solve_seconds) + ")");
    const SolveResult solved = solve_level(platform, static_cast<std::int16_t>(level), solver);
    if (solved.outcome != SolveOutcome::Solved) {
        why = "the solver gave up: " + solved.why;
        return std::nullopt;
    }
    std::ostringstream script;
    // The seed goes on the first line, the form that proof_from_script needs in a proof file. It
    // is the one in the solver's options, which the replay must share for the keys to have the
    // same effect.
    script << "# seed " << solver.seed << "\n";
    write_input_script(script, solved.runs);
    Proof proof{solver.seed, script.str()};
    // the solver replays what it found; the pack's own replay has the last word
    if (const ProofReplay replay = replay_proof(pack.levels, level, proof); !replay.wins) {
        why = "the solver's keys do not win it: " + replay.why;
        return std::nullopt;
    }
    say(options, file_of(level) + ": proven by the solver in " + std::to_string(solved.ticks) + " ticks");
    return proof;
}

// The rating is written as a line of JSON and parsed back, so the pack stores the same keys that
// write_rating_line produces.
nlohmann::ordered_json fresh_rating(const Pack& pack, int level, const MakeOptions& options, std::string& why) {
    PackPlatform platform(pack.levels);
    RouteOptions route;
    route.time_limit = options.rate_seconds;
    say(options, file_of(level) + ": rating (at most " + seconds(options.rate_seconds) + ")");
    const RatingResult rated = rate_level(platform, static_cast<Integer>(level), route);
    if (rated.outcome != RatingOutcome::Rated) {
        why = rated.why;
        // This becomes a JSON null, which make_pack takes as the sign of failure before it uses
        // `why`.
        return nullptr;
    }
    std::ostringstream line;
    write_rating_line(line, rated.rating);
    return nlohmann::ordered_json::parse(line.str());
}

}  // namespace

MadePack make_pack(const LevelFolder& folder, const MakeOptions& options) {
    MadePack made;
    Pack& pack = made.pack;
    // Levels are copied before the loop because solving and rating play them from this pack. The
    // loop then writes only to pack.info.levels, a different map from the one it walks.
    pack.levels = folder.pack.levels;
    pack.pictures = folder.pack.pictures;
    pack.info.title = options.title.empty() ? folder.pack.info.title : options.title;
    pack.info.author = options.author.empty() ? folder.pack.info.author : options.author;
    for (const auto& [level, text] : pack.levels) {
        LevelInfo info;
        const auto before = folder.pack.info.levels.find(level);
        const bool described = before != folder.pack.info.levels.end();
        info.sha256 = sha256_hex(text);
        info.title = described ? before->second.title : "Level " + std::to_string(level);
        info.proof = kept_proof(folder, level, options);
        // This text stands when solving is switched off; otherwise solved_proof replaces it with
        // its own reason.
        std::string why = "no proof wins it";
        if (!info.proof && options.solve) info.proof = solved_proof(pack, level, options, why);
        // The level is still described in the pack and the loop goes on, so a caller must look at
        // `unproven` before using the result.
        if (!info.proof) made.unproven.push_back(file_of(level) + ": " + why);

        // a rating belongs to the level file it was made for
        if (described && before->second.sha256 == info.sha256 && !before->second.rating.is_null())
            info.rating = before->second.rating;
        else if (options.rate && info.proof) {
            // Reached only with a proof in hand, so no rating time goes into a level that nothing
            // has been shown to win. A failed rating is a note and leaves the level proven.
            info.rating = fresh_rating(pack, level, options, why);
            if (info.rating.is_null()) made.notes.push_back(file_of(level) + ": not rated: " + why);
        }
        pack.info.levels[level] = std::move(info);
    }
    return made;
}

}  // namespace zorblax
