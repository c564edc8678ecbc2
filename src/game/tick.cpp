#include "game/tick.h"

#include "game/box_pass.h"
#include "game/butter_time.h"
#include "game/guard_pass.h"
#include "game/lives.h"
#include "game/melon_pass.h"
#include "game/movement.h"
#include "game/offscreen_arrows.h"

namespace zorblax {

namespace {

// `walked`: the guards shown, when their walk of this tick is already done.
void run_tick(Game& game, const std::span<const std::size_t>* walked) {
    Form1& f = game.form;

    // A pause takes effect from the next tick: this one still runs in full.
    if (f.paused) f.Timer.Enabled = false;

    if (f.progress_frame.Visible) {
        // level finished: the player waits at the start until the next level is built
        f.speed_y = 0;
        f.speed_x = 0;
        f.pos_x = f.start_x;
        f.pos_y = f.start_y;
    } else {
        if (walked) {
            guard_touches(f, *walked);
        } else {
            guard_walk(game);
            guard_touches(f);
        }
        butter_time_step(f);
        key_and_speed_step(f);
        box_pass(game);
        melon_pass(f);
        offscreen_arrows(f);
        out_of_world_test(f);
        f.pos_x = add(f.pos_x, f.speed_x);
        f.pos_y = sub(f.pos_y, f.speed_y);
    }

    f.player.Left = f.pos_x;
    f.player.Top = f.pos_y;

    if (f.lives < 0) f.unloaded = true;
}

}  // namespace

void tick(Game& game) { run_tick(game, nullptr); }

void tick_after_walk(Game& game, std::span<const std::size_t> guards) { run_tick(game, &guards); }

}  // namespace zorblax
