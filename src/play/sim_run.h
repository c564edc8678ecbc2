#pragma once
// Plays a level without a window: the game's own start-up and tick, keys from a script.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "game/form.h"
#include "play/input_script.h"

namespace zorblax {

// Starts a game at `level` as the window does, except that the difficulty banner does
// not hold it: play may begin at once. False (the loader's message in `error`) when the
// level cannot be built.
bool start_headless(Game& game, Integer level, std::string& error);

// Holds the keys for the next tick.
void hold_keys(Form1& form, const HeldKeys& keys);

bool level_complete(const Form1& form);

enum class Outcome { Complete, GameOver, Timeout };

struct SimResult {
    Outcome outcome = Outcome::Timeout;
    std::int64_t ticks = 0;
    Integer points = 0;
    Integer lives = 0;
    std::optional<std::string> code;  // what the code box was given when the level was completed
};

// Runs ticks until `max_ticks` have run, the level is completed, or lives fall below 0.
// With `trace`, writes one JSON line for tick 0 and one after every tick.
SimResult run_ticks(Game& game, const InputScript& inputs, std::int64_t max_ticks, std::ostream* trace);

void write_trace_line(std::ostream& out, const Form1& form, std::int64_t tick);
void write_result_line(std::ostream& out, const SimResult& result);
const char* outcome_name(Outcome outcome);

}  // namespace zorblax
