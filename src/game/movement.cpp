#include "game/movement.h"

namespace zorblax {

namespace {
// A speed within one step of zero stops; a faster one loses one step.
Integer towards_zero(Integer speed, Integer step) {
    if (speed > step) return sub(speed, step);
    if (speed < -step) return add(speed, step);
    return 0;
}
}  // namespace

void GroundFriction(Form1& form) { form.speed_x = towards_zero(form.speed_x, kGroundFrictionStep); }

void WallFriction(Form1& form) { form.speed_y = towards_zero(form.speed_y, kWallFrictionStep); }

void key_and_speed_step(Form1& f) {
    f.speed_y = sub(f.speed_y, kGravity);
    // a wall on the side of a held arrow stops the push into it
    if (f.key_right && !f.wall_right) f.speed_x = add(f.speed_x, kRunAcceleration);
    if (f.key_left && !f.wall_left) f.speed_x = sub(f.speed_x, kRunAcceleration);
    // Holding up jumps again on every tick that finds a footing, not only when pressed.
    if (f.key_up) {
        if (f.on_ground) {
            f.speed_y = add(f.speed_y, kJumpSpeed);
        } else if (f.wall_right) {
            f.speed_y = add(f.speed_y, kWallJumpSpeed);
            f.speed_x = sub(f.speed_x, kWallJumpPush);
        } else if (f.wall_left) {
            f.speed_y = add(f.speed_y, kWallJumpSpeed);
            f.speed_x = add(f.speed_x, kWallJumpPush);
        }
    }
    f.on_ground = false;
    f.wall_right = false;
    f.wall_left = false;
}

}  // namespace zorblax
