#pragma once
// The moves a person makes without working them out: a walk; a jump, with or without a
// run-up; steering in the air towards a box, with a brake before landing. Each is tried
// from the rest as it stands, and for each place they bring the player to (a box, with
// the melons taken on the way, or the finished level) the steadiest one is kept: the
// one whose neighbours, a few ticks longer or shorter in each part, end there too.

#include <vector>

#include "game/form.h"
#include "play/input_script.h"
#include "rate/worker_pool.h"
#include "solve/player_state.h"

namespace zorblax {

struct RepertoireMove {
    std::vector<InputRun> keys;  // the last run ends with all keys up
    PlayerState end;             // where the player stands still after it
    bool finishes = false;       // it completes the level
    int steadiness = 0;          // neighbours in the repertoire that end at the same place
};

// The steadiest move of the repertoire to every place it reaches from where the player
// stands in `at_rest`, losing no life; the guards move as they would. The two phases of
// the resting bounce are played on two threads of `pool`, when given.
std::vector<RepertoireMove> repertoire_moves(const Game& at_rest, WorkerPool* pool = nullptr);

}  // namespace zorblax
