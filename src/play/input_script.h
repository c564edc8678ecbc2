#pragma once
// Input scripts: lines "COUNT KEYS", KEYS a set of L, R, U (left, right, up held) or "-"
// for none, held for COUNT ticks. Blank lines and lines starting with "#" are skipped.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorblax {

struct HeldKeys {
    bool left = false, right = false, up = false;
    bool operator==(const HeldKeys&) const = default;
};

struct InputRun {
    std::int64_t ticks = 0;
    HeldKeys keys;
};

struct InputScript {
    std::vector<InputRun> runs;
    // The keys held in tick number `tick` (counted from 0); none after the last run.
    class Cursor {
    public:
        explicit Cursor(const InputScript& script) : script_(&script) {}
        HeldKeys next();

    private:
        const InputScript* script_;
        std::size_t run_ = 0;
        std::int64_t used_ = 0;
    };
};

// Reads a script; on a bad line, returns nothing and says which line and why.
std::optional<InputScript> parse_input_script(std::string_view text, std::string& error);

// The same keys over the same ticks, with neighbouring runs that hold the same keys made
// one run and empty runs left out.
std::vector<InputRun> merged_runs(const std::vector<InputRun>& runs);

// Writes runs in the same format (consecutive runs with the same keys are merged).
void write_input_script(std::ostream& out, const std::vector<InputRun>& runs);

std::string keys_text(const HeldKeys& keys);

}  // namespace zorblax
