/*
 * Replays a level's stored inputs in the game itself and turns the outcome into a verdict.
 * check_level finds the level in the pack, compares hashes and hands the proof to replay_proof,
 * which parses the script, bounds its length, starts a fresh game with the proof's seed and runs
 * it. Where replay_proof gives up before play begins, its result keeps 0 ticks and no win, with
 * the reason in why.
 */
#include "pack/proof_check.h"

#include <charconv>

#include "pack/content_hash.h"
#include "pack/pack_platform.h"
#include "play/input_script.h"
#include "play/sim_run.h"

namespace zorblax {

ProofReplay replay_proof(const std::map<int, std::string>& levels, int level, const Proof& proof) {
    ProofReplay replay;
    std::string error;
    const auto script = parse_input_script(proof.inputs, error);
    if (!script) {
        replay.why = "its input script cannot be read: " + error;
        return replay;
    }
    std::int64_t total = 0;
    for (const InputRun& run : script->runs) {
        // Subtracting from the limit cannot overflow, since the parser lets no negative count
        // through and total never passes the limit. With 230000 of the 230400 ticks used, a run of
        // 400 still fits and one of 401 is refused.
        if (run.ticks > kLongestProofTicks - total) {
            replay.why = "it plays longer than an hour";
            return replay;
        }
        total += run.ticks;
    }
    PackPlatform platform(levels);
    Game game(platform, proof.seed);
    if (!start_headless(game, static_cast<Integer>(level), error)) {
        replay.why = "the level cannot be played: " + error;
        return replay;
    }
    // The script's own length is the tick limit, so a timeout here means the inputs ran out before
    // a win.
    const SimResult result = run_ticks(game, *script, total, nullptr);
    replay.ticks = result.ticks;
    replay.wins = result.outcome == Outcome::Complete;
    if (result.outcome == Outcome::GameOver)
        replay.why = "the game is over after " + std::to_string(result.ticks) + " ticks";
    else if (!replay.wins)
        replay.why = "the level is not complete when its " + std::to_string(result.ticks) + " ticks are over";
    return replay;
}

std::optional<Proof> proof_from_script(const std::string& text) {
    const std::string_view head = "# seed ";
    if (!text.starts_with(head)) return std::nullopt;
    Proof proof;
    // The seed line can stay in the inputs, because the script parser skips lines that begin with
    // "#".
    proof.inputs = text;
    const char* begin = text.data() + head.size();
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(begin, end, proof.seed);
    // The number must fill the rest of its line: "# seed 12x" is refused, while a CR LF line end
    // is accepted.
    if (ec != std::errc() || (stop != end && *stop != '\n' && *stop != '\r')) return std::nullopt;
    return proof;
}

LevelCheck check_level(const Pack& pack, int level) {
    LevelCheck check;
    check.level = level;
    const auto info = pack.info.levels.find(level);
    const auto text = pack.levels.find(level);
    if (text == pack.levels.end()) {
        check.verdict = ProofVerdict::Fails;
        check.why = "the pack does not hold the level";
        return check;
    }
    check.current = info != pack.info.levels.end() && info->second.sha256 == sha256_hex(text->second);
    if (info == pack.info.levels.end() || !info->second.proof) {
        check.verdict = ProofVerdict::Missing;
        return check;
    }
    const ProofReplay replay = replay_proof(pack.levels, level, *info->second.proof);
    check.ticks = replay.ticks;
    // The proof has been played even when the hash differs, so that the reason can say whether it
    // still wins.
    if (!check.current) {
        check.verdict = ProofVerdict::Fails;
        check.why = std::string("the level file is not the one its proof was made for (its SHA-256 differs)") +
                    (replay.wins ? "; the proof still wins it" : "; " + replay.why);
        return check;
    }
    check.verdict = replay.wins ? ProofVerdict::Proven : ProofVerdict::Fails;
    if (!replay.wins) check.why = replay.why;
    return check;
}

}  // namespace zorblax
