/*
 * Turns mouse gestures on the canvas into undo commands on the document. A press records where the
 * gesture began and what it acts on, moves work out the new state from that, and the release ends
 * it. The level is changed only by pushing a command, whose redo the undo stack runs at once; the
 * selection is set directly and is not undoable. SelectTool and StartTool push one command per
 * step of a drag, all with the gesture number taken at the press, so that they merge into one undo
 * step. BoxTool pushes nothing until the release.
 */
#include "edit/canvas_tools.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "edit/level_canvas.h"

namespace zorblax::edit {

namespace {

constexpr double kHandleReach = 6;      // screen pixels round a handle that still grab it
constexpr float kUsualBoxWidth = 1200;  // twips: a box made by a click
constexpr float kUsualBoxHeight = 150;

using Kind = ItemRef::Kind;

// Records each item with `after` equal to `before`, so a caller changes only the fields it means
// to and the rest, such as the guard, carry over.
std::vector<ItemChange> snapshot(const LevelDocument& doc, const ItemSet& items) {
    std::vector<ItemChange> changes;
    for (const ItemRef& ref : items) {
        const ItemState s = doc.state(ref);
        changes.push_back({ref, s, s});
    }
    return changes;
}

// Normalized because a drag up or to the left would otherwise give a rectangle of negative size.
QRectF widgetRect(const LevelCanvas& canvas, QPointF a, QPointF b) {
    return QRectF(canvas.toWidget(a), canvas.toWidget(b)).normalized();
}

void paintBand(QPainter& p, const QRectF& r, QColor colour) {
    p.save();
    QColor fill = colour;
    fill.setAlpha(40);
    p.fillRect(r, fill);
    p.setPen(QPen(colour, 1, Qt::DashLine));
    p.drawRect(r);
    p.restore();
}

}  // namespace

// ---- select

ToolDescription SelectTool::description() const {
    return {"tool_select", tr("Select"),
            tr("Select (S): click or drag a rubber band to select, Shift to add; drag to move, handles to resize"),
            QKeySequence(Qt::Key_S)};
}

// The order matters: `press` stores an index into this list and the resize in `move` decides from
// that number which edges follow the pointer.
std::vector<QPointF> SelectTool::handles(const QRectF& r) {
    const double cx = r.center().x(), cy = r.center().y();
    return {r.topLeft(),     {cx, r.top()},    r.topRight(),   {r.right(), cy},
            r.bottomRight(), {cx, r.bottom()}, r.bottomLeft(), {r.left(), cy}};
}

// Decides what the whole gesture will be: a resize, a move, a rubber band, or nothing more when
// Shift only changes the selection. The later calls just follow `drag_`.
void SelectTool::press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) {
    LevelDocument& doc = canvas.document();
    const bool shift = mods & Qt::ShiftModifier;
    from_ = to_ = at;
    // A fresh number for each press keeps this drag from merging with the one before it.
    gesture_ = nextGesture();
    drag_ = Drag::None;

    const ItemSet& sel = doc.selection();
    // Converted to twips, so a handle is as easy to grab at one zoom as at another.
    const double reach = kHandleReach * canvas.twipsPerScreenPixel();
    // A handle wins over the body, however thin the box is on screen; only a press nearer
    // the box's middle than the handle grabs the box itself, so that a box small on screen
    // still moves.
    if (!shift && sel.size() == 1 && sel.begin()->kind == Kind::Box) {
        const QRectF box = doc.rect(*sel.begin());
        const auto hs = handles(box);
        int nearest = -1;
        double nearestDistance = reach;
        for (std::size_t i = 0; i < hs.size(); ++i) {
            // The larger of the two offsets makes the grab area a square round the handle, not a
            // circle.
            const double d = std::max(std::abs(hs[i].x() - at.x()), std::abs(hs[i].y() - at.y()));
            if (d <= nearestDistance) nearest = static_cast<int>(i), nearestDistance = d;
        }
        // In a 100 by 100 box at the origin, with a reach of 90, a press at (50, 40) is 40 from
        // the top handle but 10 from the centre, so it falls through to the hit test below and can
        // move the box. A press at (50, 10) is 10 from the handle and 40 from the centre, and
        // resizes.
        if (nearest >= 0 && QLineF(at, hs[static_cast<std::size_t>(nearest)]).length() < QLineF(at, box.center()).length()) {
            drag_ = Drag::Resize;
            handle_ = nearest;
            start_ = snapshot(doc, sel);
            return;
        }
    }
    ItemRef hit;
    if (doc.itemAt(at, hit)) {
        if (shift) {
            ItemSet now = sel;
            // `erase` returns 0 when the item was not selected, and then it is added. `drag_` is
            // still None, so moving the mouse after a Shift click drags nothing.
            if (!now.erase(hit)) now.insert(hit);
            doc.setSelection(now);
            return;
        }
        // An item already selected leaves the selection alone, so that a group can be dragged by
        // any of its members.
        if (!sel.count(hit)) doc.setSelection({hit});
        drag_ = Drag::Move;
        anchor_ = hit;
        // Taken after the selection is settled, so it includes the item just hit, which `move`
        // looks up as the anchor.
        start_ = snapshot(doc, doc.selection());
        return;
    }
    drag_ = Drag::Band;
    // Without Shift the base is empty, so a plain click on empty ground clears the selection.
    bandBase_ = shift ? sel : ItemSet{};
    doc.setSelection(bandBase_);
}

// Offsets are measured from the press and added to the states in `start_`, not to the last
// position, so snapping does not build up errors during a long drag.
void SelectTool::move(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers) {
    LevelDocument& doc = canvas.document();
    to_ = at;
    const double dx = at.x() - from_.x(), dy = at.y() - from_.y();
    switch (drag_) {
        case Drag::None:
            return;
        case Drag::Band: {
            // Starts again from the base each time, so items the band no longer covers drop out.
            ItemSet now = bandBase_;
            const ItemSet inside = doc.itemsIn(QRectF(from_, to_).normalized());
            now.insert(inside.begin(), inside.end());
            doc.setSelection(now);
            canvas.update();
            return;
        }
        case Drag::Move: {
            // the grabbed item's corner snaps; the rest keep their places relative to it
            const auto anchor =
                std::find_if(start_.begin(), start_.end(), [&](const ItemChange& c) { return c.ref == anchor_; });
            if (anchor == start_.end()) return;
            // If the anchor's left is 130, the drag is 90 and 220 snaps to 200, `mx` is 70;
            // another item at 305 then goes to 375, off the grid but at the same distance from the
            // anchor.
            const float mx = canvas.snapped(anchor->before.left + static_cast<float>(dx)) - anchor->before.left;
            const float my = canvas.snapped(anchor->before.top + static_cast<float>(dy)) - anchor->before.top;
            std::vector<ItemChange> changes = start_;
            for (ItemChange& c : changes) {
                c.after.left = c.before.left + mx;
                c.after.top = c.before.top + my;
            }
            // Nothing is pushed until the snapped offset first differs from zero, so a click
            // leaves no undo step. After that a zero offset must go through, or dragging back to
            // the start would leave the items at their last place.
            if (mx == 0 && my == 0 && !moved_) return;
            moved_ = true;
            doc.undoStack()->push(new ChangeItems(doc, QStringLiteral("Move"), std::move(changes), gesture_));
            return;
        }
        case Drag::Resize: {
            if (start_.empty()) return;
            const ItemState& b = start_.front().before;
            float left = b.left, top = b.top, right = b.left + b.width, bottom = b.top + b.height;
            // A corner handle passes two of these four tests and a side handle one: 0 moves left
            // and top, 3 only the right edge.
            if (handle_ == 0 || handle_ == 6 || handle_ == 7) left = canvas.snapped(left + static_cast<float>(dx));
            if (handle_ >= 2 && handle_ <= 4) right = canvas.snapped(right + static_cast<float>(dx));
            if (handle_ <= 2) top = canvas.snapped(top + static_cast<float>(dy));
            if (handle_ >= 4 && handle_ <= 6) bottom = canvas.snapped(bottom + static_cast<float>(dy));
            std::vector<ItemChange> changes = start_;
            ItemState& a = changes.front().after;
            // An edge may be dragged past the opposite one: with right at 100 and left pulled to
            // 160, the box becomes left 100, width 60, so the size is never negative.
            a.left = std::min(left, right);
            a.top = std::min(top, bottom);
            a.width = std::abs(right - left);
            a.height = std::abs(bottom - top);
            if (a == b && !moved_) return;
            moved_ = true;
            doc.undoStack()->push(new ChangeItems(doc, QStringLiteral("Resize box"), std::move(changes), gesture_));
            return;
        }
    }
}

void SelectTool::release(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) {
    // The release point counts as a last move, so it must be handled while `drag_` and `start_`
    // are still set.
    move(canvas, at, mods);
    drag_ = Drag::None;
    moved_ = false;
    start_.clear();
    canvas.update();
}

void SelectTool::paintOverlay(QPainter& p, const LevelCanvas& canvas) const {
    if (drag_ == Drag::Band) paintBand(p, widgetRect(canvas, from_, to_), QColor(30, 90, 220));
}

// ---- box

ToolDescription BoxTool::description() const {
    return {"tool_box", tr("Box"), tr("Box (B): drag to draw a new box; a click makes one of a usual size"),
            QKeySequence(Qt::Key_B)};
}

// Both corners are snapped as they are taken, so the band on screen shows the box that the release
// will add.
void BoxTool::press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers) {
    drawing_ = true;
    from_ = to_ = QPointF(canvas.snapped(static_cast<float>(at.x())), canvas.snapped(static_cast<float>(at.y())));
    canvas.update();
}

void BoxTool::move(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers) {
    if (!drawing_) return;
    to_ = QPointF(canvas.snapped(static_cast<float>(at.x())), canvas.snapped(static_cast<float>(at.y())));
    canvas.update();
}

void BoxTool::release(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) {
    if (!drawing_) return;
    move(canvas, at, mods);
    drawing_ = false;
    LevelDocument& doc = canvas.document();
    QRectF r = QRectF(from_, to_).normalized();
    // Too small in either direction is enough: a level drag 600 long has height 0 and gives the
    // usual 1200 by 150 box from the point pressed.
    if (r.width() < 1 || r.height() < 1) r = QRectF(from_, QSizeF(kUsualBoxWidth, kUsualBoxHeight));
    LevelDocument::Insertion add;
    // The index is the present number of boxes, which puts the new one at the end and leaves the
    // other indexes as they were.
    add.boxes.push_back({static_cast<int>(doc.level().boxes.size()),
                         {static_cast<float>(r.left()), static_cast<float>(r.top()), static_cast<float>(r.width()),
                          static_cast<float>(r.height()), false}});
    doc.undoStack()->push(new AddOrRemoveItems(doc, QStringLiteral("Add box"), std::move(add), true));
    canvas.update();
}

void BoxTool::paintOverlay(QPainter& p, const LevelCanvas& canvas) const {
    if (drawing_) paintBand(p, widgetRect(canvas, from_, to_), QColor(20, 20, 20));
}

// ---- melon

ToolDescription MelonTool::description() const {
    return {"tool_melon", tr("Melon"), tr("Melon (M): click to place a melon"), QKeySequence(Qt::Key_M)};
}

void MelonTool::press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers) {
    LevelDocument& doc = canvas.document();
    const float half = kMelonSize / 2;
    LevelDocument::Insertion add;
    // The corner is what snaps, after half the size is taken off, so the melon's centre can end up
    // a little away from the pointer.
    add.melons.push_back({static_cast<int>(doc.level().melons.size()),
                          {canvas.snapped(static_cast<float>(at.x()) - half),
                           canvas.snapped(static_cast<float>(at.y()) - half), kMelonSize, kMelonSize, false}});
    doc.undoStack()->push(new AddOrRemoveItems(doc, QStringLiteral("Add melon"), std::move(add), true));
}

// ---- start

ToolDescription StartTool::description() const {
    return {"tool_start", tr("Start"), tr("Start (T): click or drag to place the player's start"),
            QKeySequence(Qt::Key_T)};
}

void StartTool::place(LevelCanvas& canvas, QPointF at) {
    LevelDocument& doc = canvas.document();
    const ItemRef start{Kind::Start, 0};
    // This is the place at this step, not at the press. Merging keeps the first step's `before`,
    // so one undo still goes back to where the drag began.
    const ItemState before = doc.state(start);
    ItemState after = before;
    const float half = kPlayerSize / 2;
    after.left = canvas.snapped(static_cast<float>(at.x()) - half);
    after.top = canvas.snapped(static_cast<float>(at.y()) - half);
    // Pointer moves that snap to the same place push nothing.
    if (after == before) return;
    doc.undoStack()->push(new ChangeItems(doc, QStringLiteral("Move start"), {{start, before, after}}, gesture_));
}

void StartTool::press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers) {
    dragging_ = true;
    gesture_ = nextGesture();
    place(canvas, at);
}

void StartTool::move(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers) {
    if (dragging_) place(canvas, at);
}

// ---- edits of the selection

namespace selection_edits {

// Stores each item's index and state so that undo can put it back. Box 0 and the start are passed
// over, and if nothing else is selected no command is pushed.
void deleteSelected(LevelDocument& doc) {
    LevelDocument::Insertion gone;
    for (const ItemRef& ref : doc.selection()) {
        if (ref.kind == Kind::Box && ref.index > 0) gone.boxes.push_back({ref.index, doc.state(ref)});
        if (ref.kind == Kind::Melon) gone.melons.push_back({ref.index, doc.state(ref)});
    }
    if (gone.boxes.empty() && gone.melons.empty()) return;
    doc.undoStack()->push(new AddOrRemoveItems(doc, QStringLiteral("Delete"), std::move(gone), false));
}

// Guards go off only when every selected box has one; a mixed selection turns them all on. With
// one guarded box and one not, the first call guards both and the second clears both.
void toggleGuards(LevelDocument& doc) {
    std::vector<ItemChange> changes;
    bool allGuarded = true;
    for (const ItemRef& ref : doc.selection())
        if (ref.kind == Kind::Box) {
            const ItemState s = doc.state(ref);
            changes.push_back({ref, s, s});
            allGuarded = allGuarded && s.guard;
        }
    if (changes.empty()) return;
    for (ItemChange& c : changes) c.after.guard = !allGuarded;
    doc.undoStack()->push(new ChangeItems(doc, allGuarded ? QStringLiteral("Guard off") : QStringLiteral("Guard on"),
                                          std::move(changes)));
}

// Moves by the exact offset, without snapping. Calls in a row with the same nonzero `gesture` and
// the same items merge into one step; with 0 each call is its own.
void moveSelected(LevelDocument& doc, float dx, float dy, int gesture) {
    std::vector<ItemChange> changes = snapshot(doc, doc.selection());
    if (changes.empty()) return;
    for (ItemChange& c : changes) {
        c.after.left += dx;
        c.after.top += dy;
    }
    doc.undoStack()->push(new ChangeItems(doc, QStringLiteral("Nudge"), std::move(changes), gesture));
}

}  // namespace selection_edits

}  // namespace zorblax::edit
