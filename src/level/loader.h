#pragma once
#include "game/form.h"
#include "level/level_file.h"

namespace zorblax {

// Whether a load first reads a typed code out of the code box lvlCode_Box.
enum class CodeBox : std::uint8_t {
    Decode,  // a code in the box names the level; the box is left empty
    Leave,   // `lvl` names the level; the box keeps whatever it holds
};

// Builds the level that `lvl` names (after decoding a typed code in lvlCode_Box, unless
// told to leave the box alone). A file that cannot be used shows one message and leaves
// the game as it was; the result then is false. A load entered while another load is
// decoding is ignored.
bool LoadLevel(Game& game, CodeBox code_box = CodeBox::Decode);

// The field of a level as a load builds it: the start, the boxes, the melons and a guard
// slot for each box, replacing the elements of the level before. Nothing else changes:
// no banner, no life, no butter time. The editor draws what this builds.
void build_level(Game& game, const LevelData& level);

// A new game at `level`: full butter time, two lives and the level's one more. False
// when the level cannot be built.
bool start_game(Game& game, Integer level);

// The window's Load event: the first game, level 1. False when level 1 cannot be
// built; the caller then ends the program (there is nothing to play).
bool Form_Load(Game& game);

// The banner's timer: hides the difficulty banner and lets play begin.
void difficulty_timer_Timer(Game& game);

}  // namespace zorblax
