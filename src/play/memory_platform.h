#pragma once
// The game's platform in memory: level files held as strings, pictures that load unless a
// caller takes them away, messages kept rather than shown, a clock that stands still, and
// hooks that run inside every event pump and while a message is open. The tests, the
// benchmarks, the fuzzers, the solver's callers and the editor all play on it.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform.h"

namespace zorblax {

class MemoryPlatform : public Platform {
public:
    FileText readTextFile(const std::string& name, std::size_t limit) override;
    bool loadPicture(std::string_view name) override { return !missing_pictures.contains(name); }
    void showMessage(const std::string& text) override;
    void pumpEvents() override;
    std::uint64_t clockReading() override { return clock; }

    std::map<std::string, std::string> files;  // "lvl2.txt" -> its text
    std::set<std::string, std::less<>> missing_pictures;
    std::vector<std::string> messages;  // every message shown, in order
    std::function<void()> on_pump;      // runs inside every event pump
    std::function<void()> on_message;   // runs while a message is open
    int pumps = 0;
    std::uint64_t clock = 0;  // stands still unless its owner moves it
};

}  // namespace zorblax
