#pragma once
// Form1 on screen: the borderless window that holds the play field and the panels, runs
// the game's timers and hands every event to the game's handlers. After each handled
// event it shows the form as it now stands; it decides nothing itself.

#include <QWidget>
#include <functional>
#include <memory>

#include "game/form.h"
#include "qt/form_timer.h"
#include "qt/game_sounds.h"
#include "qt/key_filter.h"
#include "qt/pad_input.h"
#include "qt/panels.h"
#include "qt/play_field.h"
#include "qt/qt_platform.h"
#include "qt/tick_driver.h"

namespace zorblax::qt {

class GameWindow : public QWidget {
    Q_OBJECT
public:
    // `game` must run on `platform` and outlive the window.
    GameWindow(Game& game, QtPlatform& platform);
    ~GameWindow() override;

    // The window's Load event: the first game. False when there is nothing to play (the
    // loader has already said why); the window is then closed.
    bool load();

    // Runs a game handler, then brings the window up to date.
    void handle(const std::function<void(Game&)>& handler);
    // Runs one game tick the way the tick timer does.
    void tickOnce();
    // Shows the form's current state: widgets, timers, the play field; closes the window
    // once the game has unloaded it.
    void sync();

    // Plays the game's sounds from now on; `sounds` must outlive the window.
    void setSounds(GameSounds* sounds);

    Game& game() { return game_; }
    PlayField* playField() const { return field_; }
    Panels& panels() const { return *panels_; }
    TickDriver& ticks() const { return *ticks_; }
    FormTimer& labelTimer() const { return *labelTimer_; }
    FormTimer& difficultyTimer() const { return *difficultyTimer_; }
    PadInput& gamepad() const { return *pad_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeCentred();
    void installKeyFilter();
    void stopEverything();

    Game& game_;
    QtPlatform& platform_;
    PlayField* field_;
    Panels* panels_;
    TickDriver* ticks_;
    FormTimer* labelTimer_;
    FormTimer* difficultyTimer_;
    KeyFilter* keys_ = nullptr;
    PadInput* pad_ = nullptr;
    GameSounds* sounds_ = nullptr;
    bool inTick_ = false;
    bool closing_ = false;
};

}  // namespace zorblax::qt
