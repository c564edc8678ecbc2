/*
 * Serves level files to the game from a map in memory, so that a test's level needs no disk.
 * LevelText::str turns numbers into level text; Fixture::load files such text under the level's
 * name, loads it and ends the banner.
 */
#include "support/fake_platform.h"

#include <sstream>

#include "level/loader.h"

namespace zorblax::testing {

FileText FakePlatform::readTextFile(const std::string& name, std::size_t limit) {
    FileText result;
    const auto file = files.find(name);
    if (file == files.end()) return result;
    // A text exactly as long as the limit is already too long: 100 characters need a limit of at
    // least 101.
    if (file->second.size() >= limit) {
        result.status = FileText::Status::TooLong;
        return result;
    }
    result.status = FileText::Status::Ok;
    result.text = file->second;
    return result;
}

void Fixture::load(const std::string& text, Integer level) {
    platform.files["lvl" + std::to_string(level) + ".txt"] = text;
    f.butter_time = 10000;
    f.lives = 2;
    f.lvl = level;
    if (!LoadLevel(game)) throw std::runtime_error("fixture level did not load");
    difficulty_timer_Timer(game);  // play begins at once
    f.difficulty_timer.Enabled = false;
}

std::string LevelText::str() const {
    std::ostringstream out;
    out << start_x << ';' << start_y << ';' << boxes.size() << ';';
    for (const auto& b : boxes) out << b[0] << ';' << b[1] << ';' << b[2] << ';' << b[3] << ';';
    out << melons.size() << ';';
    for (const auto& m : melons) out << m[0] << ';' << m[1] << ';';
    for (std::size_t i = 0; i < boxes.size(); ++i)
        out << "x;" << (i < guards.size() && guards[i] ? "true" : "false") << ';';
    return out.str();
}

}  // namespace zorblax::testing
