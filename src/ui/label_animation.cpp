#include "ui/label_animation.h"

namespace zorblax {

namespace {
constexpr int kHoldInterval = 3000;  // ms the labels stand popped out
constexpr int kStepInterval = 10;    // ms between shrink steps
constexpr float kShrinkStep = 10;    // twips per step
constexpr float kShrunkWidth = 16;   // twips: at or below this a label counts as shrunk
}  // namespace

void labeltimer_Timer(Game& game) {
    Form1& f = game.form;
    TimerControl& timer = f.labeltimer;
    if (timer.Interval == kHoldInterval) {
        timer.Interval = kStepInterval;
        return;
    }
    bool points_shrunk = false;
    if (f.points_box.Width > kShrunkWidth)
        f.points_box.Width -= kShrinkStep;
    else
        points_shrunk = true;
    if (f.lives_indicator.Width > kShrunkWidth) {
        f.lives_indicator.Width -= kShrinkStep;
    } else if (points_shrunk) {
        timer.Interval = kHoldInterval;
        timer.Enabled = false;
    }
}

}  // namespace zorblax
