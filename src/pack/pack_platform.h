#pragma once
// The platform a pack's levels are played on without a window: the level files from the
// pack in memory, every picture there, no messages shown.

#include <map>
#include <string>

#include "game/level_file_name.h"
#include "game/platform.h"

namespace zorblax {

class PackPlatform : public Platform {
public:
    explicit PackPlatform(const std::map<int, std::string>& levels) : levels_(&levels) {}

    FileText readTextFile(const std::string& name, std::size_t limit) override {
        FileText file;
        for (const auto& [number, text] : *levels_)
            if (name == level_file_name(static_cast<Integer>(number))) {
                file.status = text.size() < limit ? FileText::Status::Ok : FileText::Status::TooLong;
                if (file.status == FileText::Status::Ok) file.text = text;
            }
        return file;
    }
    bool loadPicture(std::string_view) override { return true; }
    void showMessage(const std::string&) override {}
    void pumpEvents() override {}
    std::uint64_t clockReading() override { return 0; }

private:
    const std::map<int, std::string>* levels_;
};

}  // namespace zorblax
