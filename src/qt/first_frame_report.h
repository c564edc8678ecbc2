#pragma once
// A check that an installed game starts, for machines without a screen: with the
// environment variable ZORBLAX_FIRST_FRAME_REPORT set (to anything but empty), the game
// prints one line once the play field has painted its first frame, then quits:
//
//   first frame: level 1, no message
//
// A message box opened before that frame is answered with OK at once, so that nobody has
// to close it, and is reported: its text on a line "message: ..." when it opens, and the
// first-frame line ends in the number of messages instead ("level 1, 1 message"). The game
// then quits with status 1. Without the variable the report does nothing at all.

#include <QObject>

namespace zorblax::qt {

class GameWindow;

class FirstFrameReport : public QObject {
public:
    // Watches `window` from before its Load event (where a level's message can open).
    explicit FirstFrameReport(GameWindow& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportFrame();

    GameWindow& window_;
    int messages_ = 0;
    bool reported_ = false;
};

}  // namespace zorblax::qt
