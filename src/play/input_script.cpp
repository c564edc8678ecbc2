/*
 * Turns script text into runs of held keys and back, and deals the keys out tick by tick. The
 * parser makes one run of each line that is neither blank nor a comment, and a cursor walks those
 * runs during play. A cursor keeps only a pointer to its script, so the script must outlive it and
 * stay unchanged while it is in use.
 */
#include "play/input_script.h"

#include <charconv>
#include <limits>
#include <ostream>

#include "level/quoted_text.h"
#include "play/whole_number.h"

namespace zorblax {

namespace {
constexpr std::size_t kShownTextLimit = 40;  // characters of a bad line quoted back

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

HeldKeys InputScript::Cursor::next() {
    // This is a loop because several runs of 0 ticks may follow one another. With the runs 2 R, 0
    // L, 1 U the calls give R, R, U and then no keys.
    while (run_ < script_->runs.size() && used_ >= script_->runs[run_].ticks) {
        ++run_;
        used_ = 0;
    }
    if (run_ >= script_->runs.size()) return {};
    ++used_;
    return script_->runs[run_].keys;
}

std::optional<InputScript> parse_input_script(std::string_view text, std::string& error) {
    InputScript script;
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // Without a final newline the rest of the text is the last line, and removing all of it
        // ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Skipped lines are counted too, so an error names the line's place in the whole text.
        ++line_number;
        if (line.empty() || line.front() == '#') continue;

        const std::size_t gap = line.find_first_of(" \t");
        const std::string_view count = line.substr(0, gap);
        const std::string_view keys = gap == std::string_view::npos ? std::string_view{} : trim(line.substr(gap));
        InputRun run;
        if (!parse_whole(count, run.ticks) || run.ticks < 0) {
            error = "line " + std::to_string(line_number) + ": the tick count " + quoted_text(count, kShownTextLimit) +
                    " is not a whole number of 0 or more";
            return std::nullopt;
        }
        if (keys != "-") {
            for (const char c : keys) {
                bool* key = c == 'L' ? &run.keys.left : c == 'R' ? &run.keys.right : c == 'U' ? &run.keys.up : nullptr;
                // A repeated letter finds its flag already set and is refused like an unknown one:
                // "LL" fails, while "UL" and "LU" mean the same.
                if (key == nullptr || *key) {
                    error = "line " + std::to_string(line_number) + ": the keys " + quoted_text(keys, kShownTextLimit) +
                            " should be \"-\" or some of L, R and U, each once";
                    return std::nullopt;
                }
                *key = true;
            }
            if (keys.empty()) {
                error = "line " + std::to_string(line_number) + ": the keys are missing (\"-\" holds none)";
                return std::nullopt;
            }
        }
        script.runs.push_back(run);
    }
    return script;
}

std::string keys_text(const HeldKeys& keys) {
    std::string text;
    if (keys.left) text += 'L';
    if (keys.right) text += 'R';
    if (keys.up) text += 'U';
    return text.empty() ? "-" : text;
}

void write_input_script(std::ostream& out, const std::vector<InputRun>& runs) {
    std::size_t i = 0;
    while (i < runs.size()) {
        InputRun merged = runs[i];
        // runs too long to add up stay separate lines
        for (++i; i < runs.size() && runs[i].keys == merged.keys &&
                  runs[i].ticks <= std::numeric_limits<std::int64_t>::max() - merged.ticks;
             ++i)
            merged.ticks += runs[i].ticks;
        // A run of 0 ticks is not written but still keeps its neighbours apart: 5 R, 0 L, 4 R
        // gives the lines "5 R" and "4 R".
        if (merged.ticks > 0) out << merged.ticks << ' ' << keys_text(merged.keys) << '\n';
    }
}

std::vector<InputRun> merged_runs(const std::vector<InputRun>& runs) {
    std::vector<InputRun> out;
    for (const InputRun& r : runs) {
        // Empty runs are dropped before keys are compared, so here their neighbours do join: 5 R,
        // 0 L, 4 R becomes 9 R.
        if (r.ticks <= 0) continue;
        if (!out.empty() && out.back().keys == r.keys)
            out.back().ticks += r.ticks;
        else
            out.push_back(r);
    }
    return out;
}

}  // namespace zorblax
