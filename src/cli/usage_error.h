#pragma once
// What every tool says about a command line it cannot use, and what it says its version
// is: the same words and the same exit status whichever parser read the line (CLI11 for
// the tools, Qt's for the editor).

#include <cstddef>
#include <string>
#include <string_view>

#include "level/quoted_text.h"

#ifndef ZORBLAX_VERSION
#error "ZORBLAX_VERSION comes from the zorblax_cli target: link it"
#endif

namespace zorblax::cli {

inline constexpr int kExitUsage = 64;  // a wrong command line, as sysexits.h numbers it
inline constexpr std::string_view kVersion = ZORBLAX_VERSION;
inline constexpr std::size_t kShownArgumentLimit = 60;  // characters of a bad argument quoted back

// "zorblax-sim 1.0": what --version prints.
inline std::string version_line(std::string_view tool) { return std::string(tool) + " " + std::string(kVersion); }

// An argument in double quotes, cut short, with every byte a terminal could take for
// something else written as an escape, as the level reader quotes file text.
inline std::string shown_argument(std::string_view text) { return quoted_text(text, kShownArgumentLimit); }

inline std::string needs_value(std::string_view option) { return std::string(option) + " needs a value after it"; }

inline std::string unexpected_argument(std::string_view argument) {
    return "unexpected argument " + shown_argument(argument);
}

}  // namespace zorblax::cli
