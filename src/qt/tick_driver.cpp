#include "qt/tick_driver.h"

namespace zorblax::qt {

TickDriver::TickDriver(std::function<void()> runTick, std::function<bool()> timerOn, QObject* parent)
    : QObject(parent), runTick_(std::move(runTick)), timerOn_(std::move(timerOn)) {
    clock_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &TickDriver::wake);
}

void TickDriver::follow() {
    const bool on = timerOn_();
    if (on == running_) return;
    running_ = on;
    if (on) {
        ++run_;
        step_.restart(clock_.nsecsElapsed());
        arm();
    } else {
        wakeUp_.stop();
    }
}

void TickDriver::stop() {
    running_ = false;
    wakeUp_.stop();
}

void TickDriver::arm() { wakeUp_.start(static_cast<int>(step_.waitMs(clock_.nsecsElapsed()))); }

void TickDriver::wake() {
    if (!running_) return;
    const std::uint64_t run = run_;
    const std::int64_t ticks = step_.take(clock_.nsecsElapsed());
    // Ticks dropped by the catch-up limit are skipped, so the ones run are the latest.
    const std::int64_t firstDeadline = step_.next() - ticks * kTickNs;
    for (std::int64_t i = 0; i < ticks; ++i) {
        emit tickStarting(firstDeadline + i * kTickNs, clock_.nsecsElapsed());
        runTick_();
        // A tick that switched the Timer off ends the burst, even if something switched
        // it on again meanwhile: that starts a fresh run with its own deadlines.
        if (!running_ || run != run_) return;
    }
    arm();
}

}  // namespace zorblax::qt
