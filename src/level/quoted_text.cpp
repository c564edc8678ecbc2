/*
 * Builds the quoted form one byte at a time, stopping before the first piece that would pass the
 * limit.
 */
#include "level/quoted_text.h"

namespace zorblax {

std::string quoted_text(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string inside;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string one;
        switch (c) {
            case '"':
                one = "\\\"";
                break;
            case '\\':
                one = "\\\\";
                break;
            case '\r':
                one = "\\r";
                break;
            case '\n':
                one = "\\n";
                break;
            case '\t':
                one = "\\t";
                break;
            case '\0':
                one = "\\0";
                break;
            default:
                if (c >= 32 && c < 127) {
                    one = static_cast<char>(c);
                } else {
                    // High half first: byte 0x1B is written as \x1B. Bytes from 127 up land here
                    // too, so UTF-8 letters show as escapes.
                    one = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
                }
        }
        // An escape goes in whole or not at all: with limit 4, abc followed by a line break shows
        // only abc.
        if (inside.size() + one.size() > limit) break;
        inside += one;
    }
    return "\"" + inside + (i < text.size() ? "\"..." : "\"");
}

}  // namespace zorblax
