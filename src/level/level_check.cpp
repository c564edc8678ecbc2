/*
 * Tests a level against the limits the loader sets and gathers each breach as a fault instead of
 * stopping at the first. Counts come first, then the numbers of the boxes and melons, which go
 * through one shared range test, and last the length of the text the writer makes. Faults of the
 * level as a whole carry index 0.
 */
#include "level/level_check.h"

#include <cmath>

#include "level/level_writer.h"

namespace zorblax {

namespace {

constexpr std::size_t kMostOfAnything = kIntegerMax;  // counts are read as 16-bit numbers

// The loader rounds a number and needs the result to fit a 16-bit whole number.
bool fits(float value) {
    if (!std::isfinite(value)) return false;
    // Rounding comes before the range test, as in the loader, and by default halves go to the even
    // neighbour: -32768.5 becomes -32768 and fits, 32767.5 becomes 32768 and does not.
    const double whole = std::nearbyint(static_cast<double>(value));
    return whole >= kIntegerMin && whole <= kIntegerMax;
}

std::string shown(float value) { return std::isfinite(value) ? level_number_text(value) : "not a number"; }

std::string box_name(std::size_t i) { return i == 0 ? std::string("The exit (box 0)") : "Box " + std::to_string(i); }

void check_fields(std::vector<LevelFault>& faults, LevelFault::Item item, std::size_t index, const std::string& name,
                  std::initializer_list<std::pair<const char*, float>> fields) {
    for (const auto& [field, value] : fields)
        if (!fits(value))
            faults.push_back({item, static_cast<int>(index),
                              name + ": its " + field + " is " + shown(value) +
                                  ", outside the game's range of -32768 to 32767 twips"});
}

}  // namespace

std::vector<LevelFault> check_level(const LevelData& level) {
    std::vector<LevelFault> faults;
    using Item = LevelFault::Item;
    if (level.boxes.empty())
        faults.push_back({Item::Level, 0, "The level has no boxes; it needs at least the exit (box 0)"});
    if (level.boxes.size() > kMostOfAnything)
        faults.push_back(
            {Item::Level, 0,
             "The level has " + std::to_string(level.boxes.size()) + " boxes; the game reads at most 32767"});
    if (level.melons.size() > kMostOfAnything)
        faults.push_back(
            {Item::Level, 0,
             "The level has " + std::to_string(level.melons.size()) + " melons; the game reads at most 32767"});
    // The loader reads one reserved field and one flag for each box, so the two lists must match
    // in length.
    if (level.guards.size() != level.boxes.size())
        faults.push_back({Item::Level, 0,
                          "The level has " + std::to_string(level.guards.size()) + " guard flags for " +
                              std::to_string(level.boxes.size()) + " boxes; each box needs one"});
    for (std::size_t i = 0; i < level.boxes.size(); ++i) {
        const LevelBox& b = level.boxes[i];
        check_fields(faults, Item::Box, i, box_name(i),
                     {{"left", b.left}, {"top", b.top}, {"width", b.width}, {"height", b.height}});
    }
    for (std::size_t i = 0; i < level.melons.size(); ++i) {
        const LevelMelon& m = level.melons[i];
        // The name counts from 1 but the index from 0: the first melon is "Melon 1" with index 0.
        check_fields(faults, Item::Melon, i, "Melon " + std::to_string(i + 1), {{"left", m.left}, {"top", m.top}});
    }
    // The level is written out in full just to measure it; a length equal to the limit already
    // fails.
    const std::size_t bytes = write_level(level).size();
    if (bytes >= kLevelFileLimit)
        faults.push_back({Item::Level, 0,
                          "The file would be " + std::to_string(bytes) +
                              " bytes long; the game reads only files shorter than " + std::to_string(kLevelFileLimit) +
                              " bytes"});
    return faults;
}

}  // namespace zorblax
