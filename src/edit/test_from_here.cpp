/*
 * Plays a copy of the level with the player's start moved to a chosen point, leaving the document
 * unchanged. The point comes either from the last pointer position the canvas reported, for the
 * shortcut, or from the place where the context menu was opened. Both ways end in testAt, which
 * checks the document, then the moved copy, and only then calls the launcher. A step that fails
 * tells the user why and ends the attempt.
 */
#include "edit/test_from_here.h"

#include <QAction>
#include <QMenu>
#include <cmath>

#include "edit/editor_messages.h"
#include "edit/game_launcher.h"
#include "edit/level_canvas.h"
#include "edit/level_document.h"
#include "edit/picture_folder.h"
#include "edit/window_action.h"
#include "game/integer.h"
#include "level/level_check.h"

namespace zorblax::edit {

// Puts the player's centre on the point, while the level stores the top-left corner: with a player
// 480 twips wide, x 1000 would give start_x 760. Gives nothing if either corner value does not fit
// the level's number type.
std::optional<LevelData> startingAt(const LevelData& level, QPointF twips) {
    const double left = std::nearbyint(twips.x() - kPlayerSize / 2);
    const double top = std::nearbyint(twips.y() - kPlayerSize / 2);
    // Tested as doubles before the casts, because converting a double that is out of range is
    // undefined. A NaN fails both comparisons and is turned down too.
    const auto fits = [](double v) { return v >= kIntegerMin && v <= kIntegerMax; };
    if (!fits(left) || !fits(top)) return std::nullopt;
    LevelData moved = level;
    moved.start_x = static_cast<Integer>(left);
    moved.start_y = static_cast<Integer>(top);
    return moved;
}

TestFromHere::TestFromHere(LevelDocument& doc, LevelCanvas& canvas, GameLauncher& launcher,
                           const PictureFolder& pictures, EditorMessages& messages, QWidget* window)
    : QObject(window), doc_(doc), canvas_(canvas), launcher_(launcher), pictures_(pictures), messages_(messages) {
    action_ = addWindowAction(window, "test_from_here", tr("&Test from Here"),
                              tr("Play the level in the game from the point under the pointer (Shift+F6); "
                                 "the level itself stays as it is"),
                              QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(action_, &QAction::triggered, this, [this] {
        // Empty until the canvas first reports a position; after that the last one is kept.
        if (!pointer_) {
            messages_.tell(tr("Point at the place on the canvas to start from, then press Shift+F6."));
            return;
        }
        testAt(*pointer_);
    });
    connect(&canvas_, &LevelCanvas::pointerAt, this, [this](QPointF twips) { pointer_ = twips; });
    // Qt emits customContextMenuRequested only under this policy.
    canvas_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&canvas_, &QWidget::customContextMenuRequested, this, &TestFromHere::showMenu);
}

void TestFromHere::showMenu(const QPoint& widget) {
    const QPointF twips = canvas_.toTwips(widget);
    auto* menu = new QMenu(&canvas_);
    menu->setObjectName("canvas_menu");
    // popup() returns at once, so the menu has to outlive this function and delete itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* here = menu->addAction(action_->text());
    here->setObjectName("test_from_here_menu");
    here->setShortcut(action_->shortcut());  // shown, not bound: the window's action owns the key
    // Uses the point where the menu was asked for, not pointer_, which may have moved on since.
    connect(here, &QAction::triggered, this, [this, twips] { testAt(twips); });
    menu->popup(canvas_.mapToGlobal(widget));
}

void TestFromHere::testAt(QPointF twips) {
    if (!doc_.faults().empty()) {
        messages_.refuse(
            tr("Cannot play"),
            tr("The game could not read the level: %1.").arg(QString::fromStdString(doc_.faults().front().what)));
        return;
    }
    const std::optional<LevelData> moved = startingAt(doc_.level(), twips);
    // The document had no faults, but the new start can bring one, so the copy is checked again.
    if (!moved || !check_level(*moved).empty()) {
        messages_.refuse(tr("Cannot play from here"),
                         tr("The player cannot start at %1, %2 twips: a level holds numbers from %3 to %4.")
                             .arg(qRound(twips.x()))
                             .arg(qRound(twips.y()))
                             .arg(kIntegerMin)
                             .arg(kIntegerMax));
        return;
    }
    QString error;
    if (!launcher_.play(*moved, pictures_.path(), error)) {
        messages_.refuse(tr("Cannot play"), error);
        return;
    }
    // These are the corner the player starts at, so they differ from the chosen point by half the
    // player's size.
    messages_.tell(tr("The game is running this level from %1, %2 twips.").arg(moved->start_x).arg(moved->start_y));
}

}  // namespace zorblax::edit
