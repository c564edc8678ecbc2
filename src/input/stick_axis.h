#pragma once
// One axis of an analogue stick read as a direction. A dead zone round the middle keeps a
// stick that drifts from doing anything; the direction is taken a little beyond its edge
// and let go a little inside it, so a stick resting on the edge does not flicker.

namespace zorblax::input {

class StickAxis {
public:
    // Axis readings run from -32768 to 32767; the dead zone is about a quarter of that.
    static constexpr int kPressBeyond = 9216;    // 28 % of full tilt: the direction is held
    static constexpr int kReleaseWithin = 7168;  // 22 % of full tilt: it is let go

    // Takes one reading: -1 towards the negative end, +1 towards the positive end, 0 for
    // neither.
    int follow(int reading);
    int direction() const { return direction_; }
    void reset() { direction_ = 0; }

private:
    int direction_ = 0;
};

}  // namespace zorblax::input
