#include "game/guard_pass.h"

#include <algorithm>

#include "game/lives.h"
#include "game/platform.h"
#include "game/random.h"

namespace zorblax {

namespace {

void set_picture(Game& game, Sprite& guard, std::string_view picture) {
    // a picture that will not load leaves the guard looking the way it did
    if (game.platform->loadPicture(picture)) guard.Picture = picture;
}

// Walks the guard one step and turns it once it has passed the end of its box. A turned
// guard is not pulled back: it walks back from wherever its step left it.
void step_and_turn(Game& game, std::size_t i) {
    Form1& f = game.form;
    Sprite& guard = f.enemy[i];
    const Shape& box = f.Box[i];
    if (f.enemy_heading_right[i]) {
        const Integer step = RandomBetween(game.random, *game.platform, kGuardStepMin, kGuardStepMax);
        guard.Left = guard.Left + static_cast<float>(step);
        const float box_right = box.Left + box.Width;
        const float guard_right = guard.Left + guard.Width;
        if (box_right < guard_right) {
            f.enemy_heading_right[i] = false;
            set_picture(game, guard, pictures::kGuardLeft);
        }
    } else {
        guard.Left = guard.Left - kGuardStepLeft;
        if (guard.Left < box.Left) {
            f.enemy_heading_right[i] = true;
            set_picture(game, guard, pictures::kGuardRight);
        }
    }
}

// The guard's middle 70 % against the player's whole sprite rectangle. The far edges
// are compared in double precision, the near ones as single-precision sums.
bool touches_player(const Form1& f, const Sprite& guard) {
    const double left = guard.Left, top = guard.Top, width = guard.Width, height = guard.Height;
    return left + kGuardHitFar * width > static_cast<double>(f.pos_x) &&
           static_cast<float>(left + kGuardHitNear * width) < static_cast<float>(f.pos_x) + f.player.Width &&
           top + kGuardHitFar * height > static_cast<double>(f.pos_y) &&
           static_cast<float>(top + kGuardHitNear * height) < static_cast<float>(f.pos_y) + f.player.Height;
}

// Nothing in the pass adds or removes guards, so the count is settled once.
std::size_t guard_count(const Form1& f) {
    return std::min({static_cast<std::size_t>(std::max<Integer>(f.box_count, 0)), f.enemy.size(), f.Box.size(),
                     f.enemy_heading_right.size()});
}

}  // namespace

void guard_walk(Game& game) {
    const std::size_t count = guard_count(game.form);
    for (std::size_t i = 0; i < count; ++i)
        if (game.form.enemy[i].Visible) step_and_turn(game, i);
}

void guard_touches(Form1& f) {
    const std::size_t count = guard_count(f);
    for (std::size_t i = 0; i < count; ++i)
        if (f.enemy[i].Visible && touches_player(f, f.enemy[i])) LoseLife(f);
}

void guard_touches(Form1& f, std::span<const std::size_t> boxes) {
    const std::size_t count = guard_count(f);
    for (const std::size_t i : boxes)
        if (i < count && f.enemy[i].Visible && touches_player(f, f.enemy[i])) LoseLife(f);
}

void guard_pass(Game& game) {
    guard_walk(game);
    guard_touches(game.form);
}

}  // namespace zorblax
