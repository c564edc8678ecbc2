#pragma once
// Level codes: a text names the level whose number times 111 is closest to the sum of
// its character codes. Made codes hit that sum exactly, with random letters up front.

#include <string>

#include "game/form.h"

namespace zorblax {

constexpr int kCodeSumPerLevel = 111;
constexpr int kRandomLettersUntil = 240;  // remaining sum at which the tail begins
constexpr int kLargestTailChar = 122;     // "z"
constexpr int kTailFirstOfTwo = 121;      // "y", leaving room for a second tail character

// A code for `level`; empty for levels 0 and below. The target is worked out in 32
// bits, so every positive level has a code. Every character is a digit or a letter,
// so a player can type back what is shown. Pumps events once per tail character.
std::string MakeLevelCode(Game& game, Integer level);

// Reads the code box character by character (pumping events between them, so the box
// may change under it), leaves the box empty and returns the level it names. Returns
// nothing when the box holds the prompt "Enter a Level Code".
bool decode_level_code(Game& game, Integer& level);

}  // namespace zorblax
