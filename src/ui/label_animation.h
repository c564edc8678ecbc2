#pragma once
#include "game/form.h"

namespace zorblax {

// The Timer event of `labeltimer`: hold the popped-out score labels, then shrink them.
void labeltimer_Timer(Game& game);

}  // namespace zorblax
