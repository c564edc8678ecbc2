#include "qt/game_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "game/tick.h"
#include "level/loader.h"
#include "qt/caption_text.h"
#include "qt/game_fonts.h"
#include "render/twips.h"
#include "ui/keys.h"
#include "ui/label_animation.h"

namespace zorblax::qt {

GameWindow::GameWindow(Game& game, QtPlatform& platform)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), game_(game), platform_(platform) {
    // A normal top-level window: a tool window would stay out of the task bar but on some
    // desktops it is not given the keyboard, and the game is played with the keyboard.
    setObjectName("Form1");
    setWindowTitle(captionText(game_.form.Caption));
    setFixedSize(render::toPixels(game_.form.Width), render::toPixels(game_.form.Height));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(kLightGrey.r, kLightGrey.g, kLightGrey.b));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(interfaceFont());

    field_ = new PlayField(game_.form, platform_.pictures(), this);
    field_->setObjectName("play_field");
    field_->setGeometry(rect());
    panels_ = new Panels(
        game_, platform_.pictures(), this, [this](const Panels::Handler& h) { handle(h); }, [this] { sync(); });

    ticks_ = new TickDriver([this] { tickOnce(); }, [this] { return game_.form.Timer.Enabled; }, this);
    labelTimer_ = new FormTimer(
        game_.form.labeltimer, [this] { handle(labeltimer_Timer); }, this);
    difficultyTimer_ = new FormTimer(
        game_.form.difficulty_timer, [this] { handle(difficulty_timer_Timer); }, this);

    platform_.setMessageParent(this);
    placeCentred();
    installKeyFilter();
}

GameWindow::~GameWindow() {
    platform_.setMessageParent(nullptr);
    platform_.setMessageShown(nullptr);
    stopEverything();
}

void GameWindow::installKeyFilter() {
    winId();  // the QWindow must exist before a filter can sit on it
    KeyFilter::Hooks hooks;
    hooks.keyDown = [this](int code) { return Form_KeyDown(game_, code); };
    hooks.keyUp = [this](int code) { Form_KeyUp(game_, code); };
    hooks.focusLost = [this] { Form_FocusLost(game_); };
    hooks.afterEvent = [this] { sync(); };
    // The gamepad presses the same keys, through the same handlers.
    pad_ = new PadInput(this, game_.form, *panels_, {hooks.keyDown, hooks.keyUp, hooks.afterEvent});
    keys_ = new KeyFilter(windowHandle(), std::move(hooks), this);
}

void GameWindow::placeCentred() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

bool GameWindow::load() {
    const bool playable = Form_Load(game_);
    if (!playable) game_.form.unloaded = true;
    sync();
    return playable;
}

void GameWindow::setSounds(GameSounds* sounds) {
    sounds_ = sounds;
    platform_.setMessageShown([this](bool shown) {
        if (sounds_) sounds_->messageShown(shown);
    });
    connect(panels_, &Panels::itemClicked, this, [this] {
        if (sounds_) sounds_->click();
    });
}

void GameWindow::handle(const std::function<void(Game&)>& handler) {
    if (closing_) return;
    // an event handled inside a tick (while it pumps events) is heard with the tick
    const bool heard = sounds_ && !inTick_;
    if (heard) sounds_->before(game_.form);
    handler(game_);
    if (heard) sounds_->after(game_.form, sound::Step::Event);
    sync();
}

void GameWindow::tickOnce() {
    // The tick may pump events (while it makes a level code); no second tick starts then.
    if (inTick_ || closing_) return;
    inTick_ = true;
    if (sounds_) sounds_->before(game_.form);
    tick(game_);
    if (sounds_) sounds_->after(game_.form, sound::Step::Tick);
    inTick_ = false;
    sync();
}

void GameWindow::sync() {
    if (closing_) return;
    if (game_.form.unloaded) {
        closing_ = true;
        stopEverything();
        close();
        return;
    }
    if (sounds_) sounds_->follow(game_.form);
    panels_->mirror();
    ticks_->follow();
    labelTimer_->follow();
    difficultyTimer_->follow();
    field_->prepare();
    field_->update();
}

void GameWindow::stopEverything() {
    ticks_->stop();
    labelTimer_->stop();
    difficultyTimer_->stop();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    field_->setGeometry(rect());
    handle(Form_Resize);
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) activateWindow();  // the game is played from the keyboard
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game, however it was closed.
    if (!closing_) {
        game_.form.unloaded = true;
        closing_ = true;
        stopEverything();
    }
    event->accept();
}

}  // namespace zorblax::qt
