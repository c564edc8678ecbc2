#include "qt/form_timer.h"

namespace zorblax::qt {

FormTimer::FormTimer(const TimerControl& control, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), control_(control) {
    connect(&timer_, &QTimer::timeout, this, std::move(onTimer));
}

void FormTimer::follow() {
    // An interval of 0 never fires, as on the form.
    const bool run = control_.Enabled && control_.Interval > 0;
    if (!run) {
        if (timer_.isActive()) timer_.stop();
        return;
    }
    // The label timer's 10 ms steps want millisecond precision; a coarse timer may be 5 %
    // late, which only slows the shrinking a little.
    timer_.setTimerType(control_.Interval < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
    if (!timer_.isActive() || timer_.interval() != control_.Interval) timer_.start(control_.Interval);
}

}  // namespace zorblax::qt
