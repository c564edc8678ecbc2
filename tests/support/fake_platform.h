#pragma once
// A platform for tests: level files in memory, pictures that can be taken away, messages
// recorded, and hooks that run inside every event pump and while a message is open.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/form.h"
#include "game/platform.h"

namespace zorblax::testing {

class FakePlatform : public Platform {
public:
    FileText readTextFile(const std::string& name, std::size_t limit) override;
    bool loadPicture(std::string_view name) override { return !missing_pictures.contains(name); }
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        if (on_message) on_message();  // what runs while the modal box is open
    }
    void pumpEvents() override {
        ++pumps;
        if (on_pump) on_pump();
    }
    std::uint64_t clockReading() override { return clock; }

    std::map<std::string, std::string> files;
    std::set<std::string, std::less<>> missing_pictures;
    std::vector<std::string> messages;
    std::function<void()> on_pump;
    std::function<void()> on_message;
    int pumps = 0;
    std::uint64_t clock = 12345;  // stands still unless a test moves it
};

// A game whose level `level` is `text`, started as the window starts it, with the banner
// (if any) already over so that ticks run.
struct Fixture {
    FakePlatform platform;
    Game game{platform, 7};
    Form1& f = game.form;

    void load(const std::string& text, Integer level = 2);
};

// Level text from boxes (left, top, width, height), melons (left, top) and guard flags.
struct LevelText {
    int start_x = 0, start_y = 0;
    std::vector<std::array<float, 4>> boxes;
    std::vector<std::array<float, 2>> melons;
    std::vector<bool> guards;  // missing entries mean no guard
    std::string str() const;
};

}  // namespace zorblax::testing
