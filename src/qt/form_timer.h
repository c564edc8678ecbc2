#pragma once
// A timer of the form (labeltimer, difficulty_timer) run by a QTimer that follows the
// form's Enabled and Interval.

#include <QObject>
#include <QTimer>
#include <functional>

#include "game/controls.h"

namespace zorblax::qt {

class FormTimer : public QObject {
    Q_OBJECT
public:
    FormTimer(const TimerControl& control, std::function<void()> onTimer, QObject* parent);

    // Starts, stops or re-times the QTimer to match the form. A changed interval starts
    // the count afresh; an unchanged one leaves a running timer alone.
    void follow();
    void stop() { timer_.stop(); }

    QTimer& qtimer() { return timer_; }

private:
    const TimerControl& control_;
    QTimer timer_;
};

}  // namespace zorblax::qt
