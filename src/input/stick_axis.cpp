#include "input/stick_axis.h"

namespace zorblax::input {

int StickAxis::follow(int reading) {
    if (direction_ > 0 && reading < kReleaseWithin) direction_ = 0;
    if (direction_ < 0 && reading > -kReleaseWithin) direction_ = 0;
    // A stick flung from one side to the other in one reading is let go and taken again.
    if (direction_ == 0) {
        if (reading > kPressBeyond) direction_ = 1;
        if (reading < -kPressBeyond) direction_ = -1;
    }
    return direction_;
}

}  // namespace zorblax::input
