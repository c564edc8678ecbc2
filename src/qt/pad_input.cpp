#include "qt/pad_input.h"

namespace zorblax::qt {

namespace {
// With no pad plugged in, SDL is asked this often whether one has come.
constexpr int kLookForPadMs = 250;
// With a pad, four readings a tick (15.625 ms): a press reaches the next tick.
constexpr int kReadPadMs = 4;
}  // namespace

PadInput::PadInput(QWidget* window, const Form1& form, const Panels& panels, Hooks hooks)
    : QObject(window),
      window_(window),
      form_(form),
      hooks_(std::move(hooks)),
      marker_(new PadMarker(form, panels, window)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PadInput::poll);
    timer_.start(kLookForPadMs);
}

PadInput::~PadInput() = default;

void PadInput::poll() {
    if (!tried_) {
        tried_ = true;
        if (!pads_.start()) {
            timer_.stop();  // no SDL: the game plays on without a pad
            return;
        }
    }
    const input::PadButtons held = pads_.poll();
    const bool active = window_->isActiveWindow();
    const auto actions = keys_.follow(active ? held : input::PadButtons{0}, form_);
    for (const auto& a : actions) act(a);
    if (!actions.empty()) hooks_.afterEvent();
    marker_->follow(active && pads_.count() > 0 && input::pad_works_panels(form_));
    const int every = pads_.count() > 0 ? kReadPadMs : kLookForPadMs;
    if (timer_.interval() != every) timer_.setInterval(every);
}

void PadInput::act(const input::PadAction& action) {
    using Kind = input::PadAction::Kind;
    switch (action.kind) {
        case Kind::KeyDown:
            hooks_.keyDown(action.code);
            break;
        case Kind::KeyUp:
            hooks_.keyUp(action.code);
            break;
        case Kind::MarkPrevious:
            marker_->step(-1);
            break;
        case Kind::MarkNext:
            marker_->step(1);
            break;
        case Kind::PressMarked:
            marker_->press();
            break;
        case Kind::ReleaseMarked:
            marker_->release(window_->isActiveWindow());
            break;
    }
}

}  // namespace zorblax::qt
