/*
 * Answers the game's file, message and event calls from plain members that a caller can fill
 * beforehand and look at afterwards.
 */
#include "play/memory_platform.h"

namespace zorblax {

FileText MemoryPlatform::readTextFile(const std::string& name, std::size_t limit) {
    FileText result;
    const auto file = files.find(name);
    if (file == files.end()) return result;
    if (file->second.size() >= limit) {
        result.status = FileText::Status::TooLong;
        return result;
    }
    result.status = FileText::Status::Ok;
    result.text = file->second;
    return result;
}

void MemoryPlatform::showMessage(const std::string& text) {
    messages.push_back(text);
    // The message is stored first, so the hook already finds it at the back of messages.
    if (on_message) on_message();
}

void MemoryPlatform::pumpEvents() {
    ++pumps;
    if (on_pump) on_pump();
}

}  // namespace zorblax
