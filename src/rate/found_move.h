#pragma once
// A move as the repertoire or the solver's searches found it, made into a person's
// move: its keys played once from the rest exactly as found, to see where it ends and
// which guard it waits for; and polished into keys a person would rather press.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/form.h"
#include "play/input_script.h"
#include "rate/move.h"
#include "rate/timing_model.h"

namespace zorblax {

struct FoundMove {
    Move move;
    Game game;  // where the move leaves the game when played as found
};

// `runs` played from the player standing at `rest`, reached `rest_tick` ticks into the
// route: the runs that hold no keys at first are the wait. The guard the move waits for
// is named as it stands `cue_lead_ticks` before the go (TimingModel::cue_lead_ticks).
// Empty when no key is held, a life is lost, or the player does not come to a stand out
// of every guard's reach.
std::optional<FoundMove> build_move(const Game& rest, std::int32_t rest_tick, const std::vector<InputRun>& runs,
                                    std::int32_t cue_lead_ticks);

struct PolishedMove {
    FoundMove found;
    MoveOdds odds;  // on fresh timing errors
};

// `move` from `rest` polished (see polish_move), with its waits for the guard as the
// person would see them from there. Empty unless the polished keys, played as found, end
// as the move does and succeed more often than `odds` on `draws`, both in the polish and
// on fresh timing errors.
std::optional<PolishedMove> polish_found_move(const GuardDraws& draws, const TimingModel& model, const Game& rest,
                                              std::int32_t rest_tick, const Move& move, const MoveOdds& odds,
                                              std::uint64_t salt);

}  // namespace zorblax
