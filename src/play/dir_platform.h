#pragma once
// The platform without a window: level files from a folder, pictures always there,
// messages collected for the caller, no events to pump.

#include <filesystem>
#include <string>
#include <vector>

#include "game/platform.h"

namespace zorblax {

class DirPlatform : public Platform {
public:
    explicit DirPlatform(std::filesystem::path folder) : folder_(std::move(folder)) {}

    FileText readTextFile(const std::string& name, std::size_t limit) override;
    bool loadPicture(std::string_view) override { return true; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void pumpEvents() override {}
    std::uint64_t clockReading() override;

    std::vector<std::string> messages;

private:
    std::filesystem::path folder_;
};

}  // namespace zorblax
