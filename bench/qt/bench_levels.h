#pragma once
// Level texts for measuring: a typical level and the largest the file format allows in
// practice, both laid out inside the window so that everything is drawn.

#include <string>

namespace zorblax::bench {

// About 20 boxes, 10 melons and 5 guards.
std::string typicalLevel();
// 900 boxes, each with a guard, and 100 melons.
std::string largestLevel();

}  // namespace zorblax::bench
