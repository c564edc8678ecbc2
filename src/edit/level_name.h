#pragma once
// What a level file's name tells: the game reads "lvl" + number + ".txt", and the number
// decides the difficulty banner.

#include <QString>
#include <optional>

namespace zorblax::edit {

// The level number in a name like "lvl12.txt", or nothing for another name.
std::optional<int> levelNumber(const QString& fileName);

// "Easy", "Hard", "Insane!" or "Give up now", the tier whose banner the level falls under.
QString tierName(int level);

// Whether the game shows the difficulty banner as this level begins.
bool showsBanner(int level);

}  // namespace zorblax::edit
