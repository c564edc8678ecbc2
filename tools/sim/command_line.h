#pragma once
// Reading the tools' command-line arguments.

#include <charconv>
#include <string_view>

namespace zorblax {

// The whole of `text` as a number of type T: no blanks, no sign where T has none, nothing after.
template <class T>
bool parse_whole(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace zorblax
