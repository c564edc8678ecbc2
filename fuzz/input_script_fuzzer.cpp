// Input scripts, fed any bytes. A script that reads is written back out and read again
// to the same keys tick for tick; one that does not gets a short message that names a line.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "game_checks.h"
#include "play/input_script.h"

namespace {

using namespace zorblax;
using zorblax::fuzz::check;

constexpr std::size_t kLongestMessage = 200;  // characters
constexpr int kTicksCompared = 2000;

// The runs with empty ones dropped and equal neighbours joined: what the keys are, tick
// for tick, whatever the lines looked like. Totals may pass the 64-bit range when joined.
__extension__ using Ticks = __int128;

std::vector<std::pair<HeldKeys, Ticks>> keys_over_time(const InputScript& script) {
    std::vector<std::pair<HeldKeys, Ticks>> out;
    for (const InputRun& run : script.runs) {
        if (run.ticks == 0) continue;
        if (!out.empty() && out.back().first == run.keys)
            out.back().second += run.ticks;
        else
            out.push_back({run.keys, run.ticks});
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = parse_input_script(text, error);
    if (!script) {
        check(error.starts_with("line "), "a refused script names the line");
        check(error.size() <= kLongestMessage, "a refused script's message is short");
        for (const char c : error)
            check(static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127,
                  "a refused script's message is printable");
        return 0;
    }
    for (const InputRun& run : script->runs) check(run.ticks >= 0, "no run is negative");

    std::ostringstream written;
    write_input_script(written, script->runs);
    std::string again_error;
    const auto again = parse_input_script(written.str(), again_error);
    check(again.has_value(), "a written script reads back");
    check(keys_over_time(*again) == keys_over_time(*script), "a written script holds the same keys");

    InputScript::Cursor a(*script), b(*again);
    for (int t = 0; t < kTicksCompared; ++t) check(a.next() == b.next(), "both scripts hold the same keys each tick");
    return 0;
}
