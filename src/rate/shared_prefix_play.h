#pragma once
// Plays many key sequences from one game, each shared beginning only once: the moves of
// the repertoire are a grid whose cells differ in the lengths of their later parts, so
// most of their key ticks are the same ticks played again. The game is copied where the
// sequences part, and every sequence sees exactly the ticks it would see played alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/form.h"
#include "play/input_script.h"

namespace zorblax {

// Plays the tick that brings a game played on from the start to tick number `tick`
// (the first tick played is number 1).
using PlayTick = std::function<void(Game& game, std::int32_t tick)>;
// Called after every tick played with keys held: true ends every sequence that held keys
// in that tick, there and then.
using StopAfterTick = std::function<bool(const Game&)>;
// Called once per sequence, with the game after its last key tick, or after the tick on
// which `stop` ended it (`stopped`). The game is the sequence's own to change.
using SequenceEnd = std::function<void(std::size_t sequence, Game& game, bool stopped)>;

// Each sequence holds its runs' keys tick by tick from `start`; a sequence of no ticks
// ends on `start` as it is.
void play_sharing_prefixes(const Game& start, const std::vector<std::vector<InputRun>>& sequences,
                           const PlayTick& play_tick, const StopAfterTick& stop, const SequenceEnd& end);

}  // namespace zorblax
