#include "qt/key_codes.h"

#include <QKeyEvent>

#include "ui/keys.h"

namespace zorblax::qt {

namespace {

// The key left of "1" is the same physical key on every layout, so it is found by its
// scan code where the platform gives one: X11 and Wayland report evdev code 41 + 8.
#if defined(Q_OS_WIN)
constexpr quint32 kConsoleScanCode = 0x29;
#elif defined(Q_OS_MACOS)
constexpr quint32 kConsoleScanCode = 0;  // not reported: the layout fallback below serves
#else
constexpr quint32 kConsoleScanCode = 49;
#endif

// Without a scan code, the characters that key carries on the common layouts: grave and
// tilde (US, UK), not-sign (UK shifted), superscript two (French), dead circumflex and
// degree (German), section and one-half (Nordic).
bool isConsoleKeyByLayout(int key) {
    switch (key) {
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
        case Qt::Key_notsign:
        case Qt::Key_twosuperior:
        case Qt::Key_Dead_Circumflex:
        case Qt::Key_degree:
        case Qt::Key_section:
        case Qt::Key_onehalf:
            return true;
        default:
            return false;
    }
}

constexpr int kVkBack = 8, kVkTab = 9, kVkReturn = 13, kVkSpace = 32, kVkDown = 40;

}  // namespace

int gameKeyCode(const QKeyEvent& event) {
    const quint32 scan = event.nativeScanCode();
    if (kConsoleScanCode != 0 && scan == kConsoleScanCode) return keycode::kConsole;
    if (scan == 0 && isConsoleKeyByLayout(event.key())) return keycode::kConsole;

    const int key = event.key();
    switch (key) {
        case Qt::Key_Left:
            return keycode::kLeft;
        case Qt::Key_Up:
            return keycode::kUp;
        case Qt::Key_Right:
            return keycode::kRight;
        case Qt::Key_Down:
            return kVkDown;
        case Qt::Key_Escape:
            return keycode::kEscape;
        case Qt::Key_Space:
            return kVkSpace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kVkReturn;
        case Qt::Key_Backspace:
            return kVkBack;
        case Qt::Key_Tab:
            return kVkTab;
        default:
            break;
    }
    // Qt's codes for letters and digits are their capital ASCII codes, as the game's are.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    return 0;
}

}  // namespace zorblax::qt
