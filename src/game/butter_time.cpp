/*
 * Counts butter time down by one a step and keeps the bar's height in line with it, at once after
 * a lost life and otherwise at intervals.
 */
#include "game/butter_time.h"

#include <cmath>
#include <cstdint>

#include "game/lives.h"

namespace zorblax {

double Barheight(Integer CurrentValue, Integer MaxValue, Integer MaxBarheight) {
    // the divisor is taken in 32 bits so that MaxValue 32767 does not overflow
    const std::int32_t divisor = std::int32_t{MaxValue} + 1;
    // This also catches a MaxValue below 0, before it can become a zero or negative divisor.
    if (CurrentValue >= divisor || divisor <= 0) return MaxBarheight;
    // A full count of 10000 gives 10000 / 10001 * 3855, about 3854.6.
    return static_cast<double>(CurrentValue) / divisor * MaxBarheight;
}

void butter_time_step(Form1& f) {
    f.butter_time = sub(f.butter_time, 1);
    if (f.butter_time < 1) {
        f.butter_time = kFullButterTime;
        LoseLife(f);
        f.BT_indicator.Height = static_cast<float>(Barheight(f.butter_time, kFullButterTime, kFullBarHeight));
    }
    if (f.bar_tick == kBarRefreshTicks) {
        f.BT_indicator.Height =
            static_cast<float>(std::floor(Barheight(f.butter_time, kFullButterTime, kFullBarHeight)));
        f.bar_tick = 0;
    } else {
        f.bar_tick = add(f.bar_tick, 1);
    }
}

}  // namespace zorblax
