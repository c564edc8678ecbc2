/*
 * Reads a named file or standard input into memory under a size cap, and words the reason when
 * that fails. read_input_file first checks what kind of file the name leads to, then passes either
 * std::cin or an opened file to read_stream. The status starts as Unreadable, so a return that
 * sets nothing else already reports a failure.
 */
#include "play/input_file.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace zorblax {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// Where Linux shows this process's standard input as a file, to learn what kind it is.
constexpr const char* kStandardInputPath = "/dev/stdin";

bool readable_kind(const std::filesystem::path& path) {
    std::error_code error;
    // Symbolic links are followed here, so /dev/stdin is judged by what it leads to: a pipe
    // passes, a terminal does not.
    const auto status = std::filesystem::status(path, error);
    if (error) return false;
    return std::filesystem::is_regular_file(status) || std::filesystem::is_fifo(status) ||
           std::filesystem::is_socket(status);
}

// Reads `in` to its end, or until it has given more than `limit` bytes.
InputFile read_stream(std::istream& in, std::size_t limit) {
    InputFile file;
    std::array<char, kChunkBytes> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and sets the fail state, yet gcount still counts
        // what arrived: 70000 bytes come as 65536 and then 4464.
        file.text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (file.text.size() > limit) {
            file.text.clear();
            file.status = InputFile::Status::TooLong;
            return file;
        }
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error drops the text.
    if (in.bad()) {
        file.text.clear();
        return file;
    }
    file.status = InputFile::Status::Ok;
    return file;
}

}  // namespace

InputFile read_input_file(const std::string& name, std::size_t limit) {
    InputFile file;
    const bool standard_input = name == kStandardInput;
    if (!readable_kind(standard_input ? kStandardInputPath : name)) {
        file.status = InputFile::Status::NotPlain;
        return file;
    }
    if (standard_input) return read_stream(std::cin, limit);
    std::ifstream in(name, std::ios::binary);
    if (!in) return file;
    return read_stream(in, limit);
}

std::string input_file_problem(const InputFile& file, std::size_t limit) {
    switch (file.status) {
        case InputFile::Status::Ok:
            return {};
        case InputFile::Status::NotPlain:
            return "it is missing or not a plain file";
        case InputFile::Status::TooLong:
            return "it is longer than " + std::to_string(limit) + " bytes";
        case InputFile::Status::Unreadable:
            break;
    }
    return "it cannot be read";
}

}  // namespace zorblax
