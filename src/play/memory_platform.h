#pragma once
// Level files held in memory, for solver tests that write their own small levels.

#include <map>
#include <string>

#include "game/platform.h"

namespace zorblax::testing {

class MemoryPlatform : public Platform {
public:
    FileText readTextFile(const std::string& name, std::size_t limit) override {
        FileText result;
        const auto file = files.find(name);
        if (file == files.end()) return result;
        result.status = file->second.size() < limit ? FileText::Status::Ok : FileText::Status::TooLong;
        if (result.status == FileText::Status::Ok) result.text = file->second;
        return result;
    }
    bool loadPicture(std::string_view) override { return true; }
    void showMessage(const std::string&) override {}
    void pumpEvents() override {}
    std::uint64_t clockReading() override { return 0; }

    std::map<std::string, std::string> files;  // "lvl2.txt" -> its text
};

}  // namespace zorblax::testing
