#pragma once
// The kinds of control on the window, as plain data. Sizes and positions are
// single-precision twips; texts are single-byte (Latin-1) strings.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorblax {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kLightGrey{192, 192, 192};    // the window's own colour
constexpr Rgb kLighterGrey{224, 224, 224};  // menu items and panel labels
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

struct Control {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    bool operator==(const Control&) const = default;
};

// A picture stretched to its control's size. An empty Picture draws a placeholder.
struct Sprite : Control {
    std::string_view Picture;  // always one of the picture names below
    std::string ToolTipText;
    bool operator==(const Sprite&) const = default;
};

// A filled rectangle with a thin black outline.
struct Shape : Control {
    Rgb FillColor;
    bool operator==(const Shape&) const = default;
};

enum class Align { Left, Centre };

struct Label : Control {
    std::string Caption;
    Rgb BackColor = kLighterGrey;
    Align Alignment = Align::Centre;
    bool WordWrap = false;
    bool Border = false;  // the pressed look of a menu item
    bool operator==(const Label&) const = default;
};

struct TextBox : Control {
    std::string Text;
    Align Alignment = Align::Centre;
    bool MultiLine = false;
    bool Enabled = true;    // a disabled box takes neither the focus nor edits
    bool HasFocus = false;  // the keyboard types into this box (the binding records it)
    bool operator==(const TextBox&) const = default;
};

struct Button : Control {
    std::string Caption;
    Rgb BackColor = kLighterGrey;
    bool DefaultLook = true;  // the toolkit's own button colours
    bool operator==(const Button&) const = default;
};

// A panel with a caption in its frame; its contents are placed relative to it.
struct Frame : Control {
    std::string Caption;
    Rgb BackColor = kLightGrey;
    bool DefaultColour = false;  // the toolkit's default panel colour instead of BackColor
    bool operator==(const Frame&) const = default;
};

// Self-sizing picture box of an off-screen arrow.
struct ArrowBox : Control {
    bool operator==(const ArrowBox&) const = default;
};

struct TimerControl {
    bool Enabled = false;
    int Interval = 0;  // milliseconds, as asked of the platform
    bool operator==(const TimerControl&) const = default;
};

// The picture files the game shows, read from the working directory.
namespace pictures {
constexpr std::string_view kMelon = "melon.bmp";
constexpr std::string_view kPlayerRight = "ninja2right.bmp";
constexpr std::string_view kPlayerLeft = "ninja2left.bmp";
constexpr std::string_view kGuardRight = "heroictoastright.BMP";
constexpr std::string_view kGuardLeft = "heroictoastleft.BMP";
}  // namespace pictures

}  // namespace zorblax
