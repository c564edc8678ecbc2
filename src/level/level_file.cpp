#include "level/level_file.h"

#include <charconv>
#include <cmath>
#include <string>

#include "level/quoted_text.h"

namespace zorblax {

namespace {

constexpr std::string_view kGuardFlag = "true";
constexpr std::size_t kShownTextLimit = 24;  // bytes of a bad field quoted back
// What a text editor may put in front of UTF-8 text; no number starts with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string quoted(std::string_view text) { return quoted_text(text, kShownTextLimit); }

// Hands out the fields one by one and names each for the messages.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : rest_(text) {}

    bool next(std::string_view& field) {
        const std::size_t end = rest_.find(';');
        if (end == std::string_view::npos) return false;
        field = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// A field's name, put into words only when a message needs it.
struct Name {
    const char* before;
    int index = -1;
    const char* after = "";
    std::string text() const { return before + (index >= 0 ? std::to_string(index) : std::string()) + after; }
};

struct Parser {
    FieldReader reader;
    LevelProblem problem;

    bool fail(const Name& name, const std::string& why) {
        problem.what = name.text() + " (field " + std::to_string(reader.number()) + ") " + why;
        return false;
    }

    bool take(const Name& name, std::string_view& field) {
        if (reader.next(field)) return true;
        problem.what = "the file ends before " + name.text() + " (field " + std::to_string(reader.number() + 1) +
                       "); every field needs a \";\" after it";
        return false;
    }

    // A number whose rounded value fits the game's 16-bit whole numbers. `field` is the
    // text as written, for messages about the value.
    bool number(const Name& name, double& value, std::string_view& field) {
        if (!take(name, field)) return false;
        if (!parse_decimal(field, value)) return fail(name, "is " + quoted(field) + ", which is not a number");
        const double whole = std::nearbyint(value);
        if (whole > kIntegerMax || whole < kIntegerMin)
            return fail(name, "is " + quoted(field) + ", outside the range -32768 to 32767");
        return true;
    }

    bool integer(const Name& name, Integer& value, std::string_view& field) {
        double v = 0;
        if (!number(name, v, field)) return false;
        value = rounded(v);
        return true;
    }
    bool integer(const Name& name, Integer& value) {
        std::string_view field;
        return integer(name, value, field);
    }

    bool single(const Name& name, float& value) {
        double v = 0;
        std::string_view field;
        if (!number(name, v, field)) return false;
        value = static_cast<float>(v);
        return true;
    }
};

}  // namespace

bool parse_decimal(std::string_view text, double& value) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // digits, at most one point, and at least one digit
    std::size_t digits = 0, points = 0;
    for (const char c : text) {
        if (is_digit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1) return false;
    if (text.back() == '.') text.remove_suffix(1);  // "5." reads as 5
    if (text.empty()) return false;
    double magnitude = 0;
    // from_chars reads ".5" as it stands; it only refuses signs, which are handled above
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size()) {
        if (error != std::errc::result_out_of_range) return false;
        // Out of range is either way: with no digit but 0 before the point the number
        // is too small for a double, so it is 0; otherwise it is far too large.
        const bool below_one = text.find_first_not_of('0') == text.find('.');
        magnitude = below_one ? 0.0 : HUGE_VAL;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

std::variant<LevelData, LevelProblem> parse_level(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        return LevelProblem{"the file starts with a byte-order mark; save it as plain text without one"};
    Parser p{FieldReader(text), {}};
    LevelData level;

    Integer box_count = 0;
    std::string_view count_field;
    if (!p.integer({"the start x"}, level.start_x) || !p.integer({"the start y"}, level.start_y) ||
        !p.integer({"the box count"}, box_count, count_field))
        return p.problem;
    if (box_count < 1) {
        p.fail({"the box count"}, "is " + quoted(count_field) + "; a level needs at least one box, the exit");
        return p.problem;
    }
    for (int i = 0; i < box_count; ++i) {
        LevelBox box;
        if (!p.single({"box ", i, " left"}, box.left) || !p.single({"box ", i, " top"}, box.top) ||
            !p.single({"box ", i, " width"}, box.width) || !p.single({"box ", i, " height"}, box.height))
            return p.problem;
        level.boxes.push_back(box);
    }

    Integer melon_count = 0;
    if (!p.integer({"the melon count"}, melon_count, count_field)) return p.problem;
    if (melon_count < 0) {
        p.fail({"the melon count"}, "is " + quoted(count_field) + "; it cannot be negative");
        return p.problem;
    }
    for (int i = 1; i <= melon_count; ++i) {
        LevelMelon melon;
        if (!p.single({"melon ", i, " left"}, melon.left) || !p.single({"melon ", i, " top"}, melon.top))
            return p.problem;
        level.melons.push_back(melon);
    }

    for (int i = 0; i < box_count; ++i) {
        std::string_view reserved, flag;
        if (!p.take({"the reserved field of box ", i}, reserved) || !p.take({"the guard flag of box ", i}, flag))
            return p.problem;
        level.guards.push_back(flag == kGuardFlag);
    }
    return level;
}

}  // namespace zorblax
