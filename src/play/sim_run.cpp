/*
 * Drives the game tick by tick without a window and reports on it as JSON lines. start_headless
 * prepares the form, and run_ticks then repeats one cycle: set the keys, call tick, look at the
 * form to see whether play has ended. The form is the shared state from which both the trace and
 * the final result are taken.
 */
#include "play/sim_run.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>

#include "game/tick.h"
#include "level/loader.h"
#include "play/dir_platform.h"

namespace zorblax {

bool start_headless(Game& game, Integer level, std::string& error) {
    auto* dir = dynamic_cast<DirPlatform*>(game.platform);
    // Only a message added during this start may serve as the error, since an older one would name
    // the wrong cause. Platforms other than DirPlatform get the general text.
    const std::size_t seen = dir ? dir->messages.size() : 0;
    if (!start_game(game, level)) {
        error = dir && dir->messages.size() > seen ? dir->messages.back() : "the level cannot be loaded";
        return false;
    }
    Form1& f = game.form;
    f.paused = false;
    f.Difficulty_label.Visible = false;
    f.difficulty_timer.Enabled = false;
    return true;
}

void hold_keys(Form1& f, const HeldKeys& keys) {
    // All three flags are overwritten each time, so a key that the next run does not hold is
    // released.
    f.key_left = keys.left;
    f.key_right = keys.right;
    f.key_up = keys.up;
}

bool level_complete(const Form1& f) { return f.progress_frame.Visible; }

SimResult run_ticks(Game& game, const InputScript& inputs, std::int64_t max_ticks, std::ostream* trace) {
    Form1& f = game.form;
    SimResult result;
    if (trace) write_trace_line(*trace, f, 0);
    InputScript::Cursor cursor(inputs);
    while (result.ticks < max_ticks) {
        // Once the script is used up the cursor gives no keys, so a larger max_ticks plays on with
        // nothing held.
        hold_keys(f, cursor.next());
        tick(game);
        ++result.ticks;
        if (trace) write_trace_line(*trace, f, result.ticks);
        // a tick that both completes the level and ends the game ends the game
        if (f.lives < 0) {
            // Having 0 lives left does not end the run; the count has to drop to -1.
            result.outcome = Outcome::GameOver;
            break;
        }
        if (level_complete(f)) {
            result.outcome = Outcome::Complete;
            result.code = f.lvlCode_Box.Text;
            break;
        }
    }
    // These are read after the loop so that every outcome reports them, whereas code is set only
    // on completion and is otherwise written as null.
    result.points = f.points;
    result.lives = f.lives;
    return result;
}

namespace {

// The shortest text that reads back as the same single-precision value.
void put_float(std::ostream& out, float v) {
    // JSON has no number for infinity or NaN.
    if (!std::isfinite(v)) {
        out << "null";
        return;
    }
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    // to_chars adds no terminating null, so the length has to come from end.
    out.write(text, end - text);
}

const char* json_bool(bool b) { return b ? "true" : "false"; }

// A single-byte (Latin-1) text as a JSON string: each byte is the character of that code.
void put_json_text(std::ostream& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\')
            out << '\\' << c;
        else if (byte >= 0x20 && byte < 0x7f)
            out << c;
        else
            out << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xf];
    }
    out << '"';
}

}  // namespace

void write_trace_line(std::ostream& out, const Form1& f, std::int64_t tick) {
    out << "{\"tick\": " << tick << ", \"pos_x\": " << f.pos_x << ", \"pos_y\": " << f.pos_y
        << ", \"speed_x\": " << f.speed_x << ", \"speed_y\": " << f.speed_y
        << ", \"on_ground\": " << json_bool(f.on_ground) << ", \"wall_left\": " << json_bool(f.wall_left)
        << ", \"wall_right\": " << json_bool(f.wall_right) << ", \"lives\": " << f.lives
        << ", \"butter_time\": " << f.butter_time << ", \"bar_tick\": " << f.bar_tick << ", \"bt_height\": ";
    put_float(out, f.BT_indicator.Height);
    out << ", \"points\": " << f.points << ", \"melons_got\": " << f.melons_got
        << ", \"died_in_level\": " << json_bool(f.died_in_level) << ", \"complete\": " << json_bool(level_complete(f))
        << ", \"melons\": [";
    // Melons are numbered from 1, so element 0 is passed over, while the guards below start at 0.
    // Both loops also stop at the end of their array, should the form's count be larger.
    for (std::size_t i = 1; i < f.Melon.size() && i <= static_cast<std::size_t>(f.melon_count); ++i)
        out << (i > 1 ? ", " : "") << json_bool(f.Melon[i].Visible);
    out << "], \"guards\": [";
    for (std::size_t i = 0; i < f.enemy.size() && i < static_cast<std::size_t>(f.box_count); ++i) {
        out << (i > 0 ? ", " : "") << "{\"left\": ";
        put_float(out, f.enemy[i].Left);
        out << ", \"top\": ";
        put_float(out, f.enemy[i].Top);
        out << ", \"right\": " << json_bool(f.enemy_heading_right[i])
            << ", \"visible\": " << json_bool(f.enemy[i].Visible) << '}';
    }
    out << "]}\n";
}

const char* outcome_name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Complete:
            return "complete";
        case Outcome::GameOver:
            return "game_over";
        case Outcome::Timeout:
            return "timeout";
    }
    // Reached only by a value outside the enum, as the switch covers all its names.
    return "timeout";
}

void write_result_line(std::ostream& out, const SimResult& r) {
    out << "{\"result\": \"" << outcome_name(r.outcome) << "\", \"ticks\": " << r.ticks << ", \"points\": " << r.points
        << ", \"lives\": " << r.lives << ", \"code\": ";
    if (r.code)
        put_json_text(out, *r.code);
    else
        out << "null";
    out << "}\n";
}

}  // namespace zorblax
