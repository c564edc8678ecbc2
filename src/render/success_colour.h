#pragma once
// The colour of a chance of success, the same wherever one is drawn (the difficulty chart,
// the editor's rated route): green for a move that always works, through yellow, to red
// for one that never does.

#include <QColor>

namespace zorblax::render {

QColor successColour(double chance);  // chance from 0 to 1; outside is clamped

}  // namespace zorblax::render
