/*
 * Draws a ring round one clickable item of the frontmost visible panel that has any, and turns the
 * pad's actions into mouse events on that item. follow() and step() choose the mark and end in
 * place(), which remembers it for its panel and moves the ring. press() and release() are a pair
 * joined by pressed_, so the item that went down is the one that comes up, even if the mark has
 * moved in between.
 */
#include "qt/pad_marker.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zorblax::qt {

namespace {
constexpr int kRingWidthPx = 3;
constexpr int kRingGapPx = 2;  // between the item and the ring
const QColor kRingColour(20, 70, 200);

// The left button goes down or up at `at`, in the item's own coordinates, as the mouse
// would send it.
void sendMouse(QWidget* item, QEvent::Type type, QPoint at) {
    // The buttons still held after the event: a release reports none, a press the left one.
    const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(item->mapToGlobal(at)), Qt::LeftButton, down, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &event);
}
}  // namespace

PadMarker::PadMarker(const Form1& form, const Panels& panels, QWidget* window)
    : QWidget(window), form_(form), panels_(panels), window_(window) {
    setObjectName("pad_marker");
    // The ring's widget covers the whole item, so without this it would take the real mouse's
    // clicks from it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

std::vector<QWidget*> PadMarker::items() const {
    std::vector<QWidget*> found;
    for (auto kind = form_.panel_stacking.rbegin(); kind != form_.panel_stacking.rend(); ++kind) {
        const QWidget* panel = panels_.frame(*kind);
        if (!panel || !panel->isVisible()) continue;
        for (QWidget* item : panels_.clickables(*kind))
            if (item->isVisible() && item->isEnabled()) found.push_back(item);
        if (!found.empty()) break;
    }
    // Compared in window coordinates, top first and then left. The heights must be equal for left
    // to count: an item at y 41 comes after each one at y 40.
    std::stable_sort(found.begin(), found.end(), [this](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(window_, QPoint()), pb = b->mapTo(window_, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

void PadMarker::follow(bool shown) {
    const std::vector<QWidget*> list = shown ? items() : std::vector<QWidget*>{};
    if (list.empty()) {
        marked_ = nullptr;
        hide();
        return;
    }
    if (std::find(list.begin(), list.end(), marked_.data()) == list.end()) {
        // A panel met for the first time gets an empty entry here, which matches nothing in the
        // list, so its first item is marked.
        const QPointer<QWidget>& before = markedOnPanel_[list.front()->parentWidget()];
        const bool stillThere = std::find(list.begin(), list.end(), before.data()) != list.end();
        marked_ = stillThere ? before.data() : list.front();
    }
    place();
}

void PadMarker::step(int by) {
    const std::vector<QWidget*> list = items();
    if (list.empty()) return;
    const auto at = std::find(list.begin(), list.end(), marked_.data());
    const int n = static_cast<int>(list.size());
    const int from = at == list.end() ? 0 : static_cast<int>(at - list.begin());
    // Adding n before the second remainder keeps the index from going negative: with 5 items, from
    // 0 by -1 gives (-1 + 5) % 5 = 4, the last.
    marked_ = list[static_cast<std::size_t>(((from + by) % n + n) % n)];
    place();
}

// Needs a marked item: both callers have just set or found one in a list that is not empty.
void PadMarker::place() {
    markedOnPanel_[marked_->parentWidget()] = marked_;
    const int margin = kRingWidthPx + kRingGapPx;
    const QRect ring(marked_->mapTo(window_, QPoint()), marked_->size());
    setGeometry(ring.adjusted(-margin, -margin, margin, margin));
    if (window_->children().constLast() != this) raise();  // above a panel raised since
    show();
}

void PadMarker::press() {
    if (!marked_) return;
    pressed_ = marked_;
    sendMouse(pressed_, QEvent::MouseButtonPress, pressed_->rect().center());
}

void PadMarker::release(bool click) {
    if (!pressed_) return;
    QWidget* item = pressed_;
    // Cleared before the event goes out, because sendEvent runs the item's handlers before it
    // returns.
    pressed_ = nullptr;
    // Coming up off the item lets it go without a click, as with the mouse.
    const bool clicks = click && item == marked_ && item->isVisible();
    sendMouse(item, QEvent::MouseButtonRelease, clicks ? item->rect().center() : QPoint(-1, -1));
}

void PadMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(kRingColour, kRingWidthPx);
    painter.setPen(pen);
    // A pen is centred on its path, so the path lies half a pen width, 1.5 px, inside the edge and
    // the stroke is not cut off.
    const qreal inset = kRingWidthPx / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRingGapPx * 2, kRingGapPx * 2);
}

}  // namespace zorblax::qt
