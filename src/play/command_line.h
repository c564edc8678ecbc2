#pragma once
// Reading the tools' command-line arguments.

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "level/quoted_text.h"

namespace zorblax {

// The whole of `text` as a number of type T: no blanks, no minus where T has none, nothing
// after. A plus sign before the digits is allowed, as people write "+5" for 5.
template <class T>
bool parse_whole(std::string_view text, T& value) {
    if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

inline constexpr std::size_t kShownArgumentLimit = 60;  // characters of a bad argument quoted back

// The problem with `arg`, one of `flags_with_values` given last with nothing after it; empty
// when there is none.
inline std::string missing_value(std::string_view arg, bool has_value,
                                 std::initializer_list<std::string_view> flags_with_values) {
    if (has_value || std::find(flags_with_values.begin(), flags_with_values.end(), arg) == flags_with_values.end())
        return {};
    return std::string(arg) + " needs a value after it";
}

inline std::string unexpected_argument(std::string_view arg) {
    return "unexpected argument " + quoted_text(arg, kShownArgumentLimit);
}

}  // namespace zorblax
