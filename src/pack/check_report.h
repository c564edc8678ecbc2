#pragma once
// What `zorblax-pack check` prints: one line a level, whether its proof wins it and its
// rating, e.g.
//   lvl1.txt "First steps": proven in 213 ticks; rating {"level":1,"ticks":213,...}
//   lvl2.txt "Gap": proof fails: the game is over after 900 ticks; rating stale
//   lvl3.txt "Tower": no proof; not rated

#include <iosfwd>

#include "pack/pack.h"

namespace zorblax {

// Plays every level's proof. True when every level is proven.
bool report_pack_check(const Pack& pack, std::ostream& out);

}  // namespace zorblax
