#pragma once
// Everything the rules ask of the machine they run on. The Qt binding implements it for
// the real window; the headless runner and the tests implement it with plain C++.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorblax {

struct FileText {
    enum class Status { Ok, Missing, TooLong };
    Status status = Status::Missing;
    std::string text;  // the whole file, single-byte text, when status is Ok
};

class Platform {
public:
    virtual ~Platform() = default;

    // Reads the whole file `name` (relative to the working directory). A file of
    // `limit` bytes or more is not read: it reports TooLong. Called by the level loader.
    virtual FileText readTextFile(const std::string& name, std::size_t limit) = 0;

    // Whether the picture `name` can be shown. The rules only switch a control to a
    // picture that loads; otherwise the control keeps the picture it had. Called
    // whenever the game sets a picture (player turning, guards turning, melons).
    virtual bool loadPicture(std::string_view name) = 0;

    // A modal message with an OK button only. Other handlers (timers included) may run
    // while it is open. Called by the level loader for a file it cannot use.
    virtual void showMessage(const std::string& text) = 0;

    // Handles the window's pending events once. Called between the characters of a
    // level code, while one is read or made.
    virtual void pumpEvents() = 0;

    // A reading of the system clock, for reseeding the random generator.
    virtual std::uint64_t clockReading() = 0;
};

}  // namespace zorblax
