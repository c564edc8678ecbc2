#pragma once
// Application-wide settings shared by the game and its window tests.

class QApplication;

namespace zorblax::qt {

// The game's name for message boxes and the one widget style used everywhere, so the
// panels look and measure the same on every desktop.
void prepareApplication(QApplication& app);

}  // namespace zorblax::qt
