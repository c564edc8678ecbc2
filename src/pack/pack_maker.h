#pragma once
// Makes a pack from a folder of levels: every level gets a proof that wins it, checked by
// playing it (its lvlN.proof.txt, else the proof in the folder's pack.json, else one the
// solver finds) and a rating (the folder's, where it is the level's, else a fresh one).

#include <iosfwd>
#include <string>
#include <vector>

#include "pack/folder_reader.h"
#include "pack/pack.h"

namespace zorblax {

struct MakeOptions {
    std::string title;            // the pack's; empty keeps the folder's pack.json title
    std::string author;           // likewise
    bool solve = true;            // prove a level that has no winning proof with the solver
    double solve_seconds = 60;    // per level
    bool rate = true;             // rate a level that has no rating of its own
    double rate_seconds = 60;     // per level
    std::ostream* log = nullptr;  // one line per level and step, when wanted
};

struct MadePack {
    Pack pack;
    std::vector<std::string> unproven;  // one sentence per level no proof wins: the pack is not made
    std::vector<std::string> notes;     // e.g. a level the rating gave up on
};

MadePack make_pack(const LevelFolder& folder, const MakeOptions& options);

}  // namespace zorblax
