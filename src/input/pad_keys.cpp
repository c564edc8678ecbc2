#include "input/pad_keys.h"

#include <array>

#include "ui/keys.h"

namespace zorblax::input {

namespace {

struct Arrow {
    PadButton direction;
    int code;
};
constexpr std::array kArrows{Arrow{kPadLeft, keycode::kLeft}, Arrow{kPadRight, keycode::kRight},
                             Arrow{kPadUp, keycode::kUp}};

}  // namespace

bool pad_works_panels(const Form1& f) {
    const bool panelOpen = f.Main_menu.Visible || f.Help_credits.Visible || f.TheWay.Visible || f.Frame2.Visible ||
                           f.progress_frame.Visible || f.ending_frame.Visible || f.Console.Visible;
    return panelOpen && (f.paused || f.progress_frame.Visible);
}

std::vector<PadAction> PadKeys::follow(PadButtons held, const Form1& form) {
    using Kind = PadAction::Kind;
    std::vector<PadAction> out;
    const PadButtons pressed = held & ~previous_;
    const PadButtons released = previous_ & ~held;
    previous_ = held;
    const bool panels = pad_works_panels(form);

    // The arrows: on a panel the pad steers the mark, not the player, so the arrows it
    // held are let go.
    PadButtons arrows = 0;
    if (!panels) {
        arrows = held & (kPadLeft | kPadRight | kPadUp);
        if (held & kPadSouth) arrows |= kPadUp;
    }
    for (const Arrow& a : kArrows)
        if ((directionsDown_ & a.direction) && !(arrows & a.direction)) out.push_back({Kind::KeyUp, a.code});
    for (const Arrow& a : kArrows)
        if (!(directionsDown_ & a.direction) && (arrows & a.direction)) out.push_back({Kind::KeyDown, a.code});
    directionsDown_ = arrows;

    // The pad never types: where P would go into a text box as a letter, Start is Escape,
    // which pauses and resumes the same.
    if (released & kPadStart) out.push_back({Kind::KeyUp, startCode_});
    if (pressed & kPadStart) {
        startCode_ = typing_in_a_text_box(form) ? keycode::kEscape : keycode::kP;
        out.push_back({Kind::KeyDown, startCode_});
    }
    if (released & kPadEast) out.push_back({Kind::KeyUp, keycode::kEscape});
    if (pressed & kPadEast) out.push_back({Kind::KeyDown, keycode::kEscape});

    // A mark pressed on a panel comes up again wherever the pad now is, as a mouse button
    // does.
    if ((released & kPadSouth) && markPressed_) {
        out.push_back({Kind::ReleaseMarked});
        markPressed_ = false;
    }
    if (panels) {
        if (pressed & (kPadLeft | kPadUp)) out.push_back({Kind::MarkPrevious});
        if (pressed & (kPadRight | kPadDown)) out.push_back({Kind::MarkNext});
        if (pressed & kPadSouth) {
            out.push_back({Kind::PressMarked});
            markPressed_ = true;
        }
    }
    return out;
}

}  // namespace zorblax::input
