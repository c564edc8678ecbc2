#pragma once
// Drives the game tick at a steady 64 per second while the form's Timer is on.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "game/fixed_step.h"

namespace zorblax::qt {

class TickDriver : public QObject {
    Q_OBJECT
public:
    // `runTick` runs one game tick; `timerOn` reads the form's Timer.Enabled, which a
    // tick may switch off, ending its burst.
    TickDriver(std::function<void()> runTick, std::function<bool()> timerOn, QObject* parent);

    // Follows the form's Timer: switched on, the first tick comes one step from now (no
    // burst of stale ticks); switched off, no tick comes.
    void follow();
    void stop();

    bool running() const { return running_; }

signals:
    // One tick is about to run: its deadline and the moment it starts, in nanoseconds of
    // the driver's clock. For measuring the delivered rate.
    void tickStarting(qint64 deadlineNs, qint64 startNs);

private:
    void wake();
    void arm();

    std::function<void()> runTick_;
    std::function<bool()> timerOn_;
    QElapsedTimer clock_;
    QTimer wakeUp_;
    FixedStep step_;
    bool running_ = false;
    std::uint64_t run_ = 0;  // counts switch-ons, so a burst knows it has been superseded
};

}  // namespace zorblax::qt
