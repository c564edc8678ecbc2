#pragma once
// A file a tool reads whole (an input script, ratings, a drawing), or standard input when
// its name is "-", so that one tool's output can be piped into another.

#include <cstddef>
#include <string>
#include <string_view>

namespace zorblax {

inline constexpr std::string_view kStandardInput = "-";
// bytes: far above any script a level needs, low enough that an endless pipe ends soon
inline constexpr std::size_t kInputFileLimit = std::size_t{16} << 20;

struct InputFile {
    enum class Status { Ok, NotPlain, TooLong, Unreadable };
    Status status = Status::Unreadable;
    std::string text;  // the whole file when status is Ok
};

// Reads a plain file, a pipe or a FIFO, at most `limit` bytes of it: the limit holds while
// reading, so a pipe that never ends is refused once it passes it. A folder, a device or
// a missing file is not opened at all: reading it could fail midway or never end.
InputFile read_input_file(const std::string& name, std::size_t limit = kInputFileLimit);

// Why a file could not be used, e.g. "it is missing or not a plain file"; empty when it could.
std::string input_file_problem(const InputFile& file, std::size_t limit = kInputFileLimit);

}  // namespace zorblax
