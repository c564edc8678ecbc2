#pragma once
// What no way from the start reaches, by the solver's own way-finding: a melon or an exit
// that the way maps cannot reach from where the player begins. The editor lists these as
// it goes, long before a proof would give up on them.

#include <vector>

#include "game/form.h"
#include "solve/deadline.h"

namespace zorblax {

struct Unreached {
    std::vector<int> melons;  // numbered from 1, as the game numbers them
    bool exit = false;
    bool finished = true;  // false when `deadline` passed first: then nothing above is known
};

// `form` as the level's load leaves it (the start, boxes and melons in place).
Unreached unreached_from_start(const Form1& form, const Deadline& deadline = {});

}  // namespace zorblax
