// zorblax-sounds: makes the game's sound files from their recipes (src/sound/sound_set.cpp).
//
//   zorblax-sounds <data-dir>           write every sound, e.g. <data-dir>/sounds/jump.wav
//   zorblax-sounds --check <data-dir>   write nothing; fail if a file differs from its recipe

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/sound_set.h"
#include "sound/synth.h"
#include "sound/wav_file.h"

namespace fs = std::filesystem;
using namespace zorblax::sound;

namespace {

constexpr int kExitCannotWrite = 1;
// Differs from the write failure's status, so a calling script can tell stale files from a failed
// run.
constexpr int kExitStale = 2;
constexpr int kExitUsage = 64;

// A file that cannot be opened gives an empty vector, since the iterators meet the end at once;
// under --check a missing sound therefore counts as stale.
std::vector<std::uint8_t> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // A failure here is not reported on its own: without the directory the open below fails, and
    // the result returned is false.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, and a failure then sets the stream's state; tested
    // before the close, a full disk could pass as success.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check) args.erase(args.begin());
    // The flag counts only in first place: "<data-dir> --check" leaves two arguments and ends in
    // the usage text. The size test comes first, so args[0] exists when it is read.
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::cerr << "usage: zorblax-sounds [--check] <data-dir>\n";
        return kExitUsage;
    }
    const fs::path data_dir = args[0];

    int stale = 0;
    for (const SoundId id : all_sounds()) {
        const fs::path target = data_dir / fs::path(std::string(file_name(id)));
        const std::vector<std::uint8_t> bytes = wav_bytes({kSoundRate, synthesise(recipe(id), kSoundRate)});
        if (check) {
            if (read_bytes(target) != bytes) {
                std::cerr << target.string() << ": differs from the recipe of \"" << sound_name(id) << "\"\n";
                // Checking goes on after a mismatch, so one run names every stale file, whereas a
                // failed write stops at once and keeps the files already written.
                ++stale;
            }
        } else if (!write_bytes(target, bytes)) {
            std::cerr << "zorblax-sounds: " << target.string() << ": cannot be written\n";
            return kExitCannotWrite;
        } else {
            std::cout << "wrote " << target.string() << " (" << sound_name(id) << ", " << bytes.size() << " bytes)\n";
        }
    }
    if (stale > 0) {
        std::cerr << "zorblax-sounds: " << stale << " sound(s) out of date; run zorblax-sounds " << data_dir.string()
                  << "\n";
        return kExitStale;
    }
    return 0;
}
