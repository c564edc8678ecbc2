#pragma once
// Text from a file or a command line, shown back in a message: in double quotes, cut
// short, and with every byte a terminal or message box could mistake for something else
// written as an escape (\" \\ \r \n \t \0 \xHH), so the player sees exactly what is there.

#include <cstddef>
#include <string>
#include <string_view>

namespace zorblax {

// At most `limit` characters are shown between the quotes (an escape counts as its
// characters); "..." after the closing quote says the text goes on.
std::string quoted_text(std::string_view text, std::size_t limit);

}  // namespace zorblax
