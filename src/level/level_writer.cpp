#include "level/level_writer.h"

#include <charconv>
#include <cmath>

namespace zorblax {

namespace {

constexpr std::string_view kReserved = "-";  // the loader skips this field unread
constexpr int kMostFractionDigits = 160;     // a float's exact decimal needs at most 149

bool reads_back(std::string_view text, float value) {
    double read = 0;
    return parse_decimal(text, read) && static_cast<float>(read) == value;
}

void field(std::string& out, std::string_view text) {
    out += text;
    out += ';';
}

}  // namespace

std::string level_number_text(float value) {
    if (!std::isfinite(value)) return "0";  // nothing the reader gives; never a broken field
    if (value == 0) return "0";             // also for -0, which the reader cannot tell apart
    char text[256];
    // The shortest form reads back through a double first, which in rare cases rounds
    // to the neighbouring float; then more digits are written until it does not.
    std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (r.ec == std::errc() && reads_back({text, static_cast<std::size_t>(r.ptr - text)}, value)) return {text, r.ptr};
    for (int digits = 1; digits <= kMostFractionDigits; ++digits) {
        r = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, digits);
        if (r.ec == std::errc() && reads_back({text, static_cast<std::size_t>(r.ptr - text)}, value))
            return {text, r.ptr};
    }
    return {text, r.ptr};
}

std::string write_level(const LevelData& level) {
    std::string out;
    out.reserve(16 + level.boxes.size() * 32 + level.melons.size() * 12);
    field(out, std::to_string(level.start_x));
    field(out, std::to_string(level.start_y));
    field(out, std::to_string(level.boxes.size()));
    for (const LevelBox& box : level.boxes)
        for (const float v : {box.left, box.top, box.width, box.height}) field(out, level_number_text(v));
    field(out, std::to_string(level.melons.size()));
    for (const LevelMelon& melon : level.melons)
        for (const float v : {melon.left, melon.top}) field(out, level_number_text(v));
    for (std::size_t i = 0; i < level.boxes.size(); ++i) {
        field(out, kReserved);
        field(out, i < level.guards.size() && level.guards[i] ? "true" : "false");
    }
    out += '\n';
    return out;
}

}  // namespace zorblax
