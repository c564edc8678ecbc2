/*
 * Takes a tick's guard walk from the shared record, or plays the tick in full and may record it.
 */
#include "rate/replayed_world.h"

#include "game/tick.h"
#include "play/sim_run.h"

namespace zorblax {

void ReplayedWorld::play_tick(Game& game, std::int32_t tick) {
    // (a finished level's tick walks no guards)
    if (tick < timeline_.known_ticks() && !game.form.progress_frame.Visible) {
        timeline_.restore_walk(game, tick);
        tick_after_walk(game, timeline_.guard_boxes());
        return;
    }
    zorblax::tick(game);
    // Tested after the tick, as this may be the one that completes the level.
    if (tick <= most_ticks_ && !level_complete(game.form)) timeline_.record(game, tick);
}

}  // namespace zorblax
