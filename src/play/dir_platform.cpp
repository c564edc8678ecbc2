/*
 * Serves the game's file reads from one folder and its clock from the steady clock; a read that
 * fails leaves the result's initial status in place.
 */
#include "play/dir_platform.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zorblax {

FileText DirPlatform::readTextFile(const std::string& name, std::size_t limit) {
    FileText result;
    const std::filesystem::path path = folder_ / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return result;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return result;
    // A file of exactly limit bytes already counts as too long, and its size is checked before its
    // text is loaded.
    if (size >= limit) {
        result.status = FileText::Status::TooLong;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return result;
    result.status = FileText::Status::Ok;
    return result;
}

std::uint64_t DirPlatform::clockReading() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace zorblax
