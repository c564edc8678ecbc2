#pragma once
// A whole number written as people write one on a command line or in an input script.

#include <charconv>
#include <string_view>

namespace zorblax {

// The whole of `text` as a number of type T: no blanks, no minus where T has none, nothing
// after. A plus sign before the digits is allowed, as people write "+5" for 5.
template <class T>
bool parse_whole(std::string_view text, T& value) {
    if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace zorblax
