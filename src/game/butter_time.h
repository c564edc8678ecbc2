#pragma once
// Butter time: the count-down of each life, and its yellow bar.

#include "game/form.h"

namespace zorblax {

constexpr Integer kFullButterTime = 10000;  // ticks
constexpr Integer kFullBarHeight = 3855;    // twips
constexpr Integer kBarRefreshTicks = 70;    // the bar is redrawn once in 71 steps

// CurrentValue / (MaxValue + 1) * MaxBarheight. A value above MaxValue gives a full bar.
double Barheight(Integer CurrentValue, Integer MaxValue, Integer MaxBarheight);

// One tick of butter time: running out costs a life and starts a fresh count.
void butter_time_step(Form1& form);

}  // namespace zorblax
