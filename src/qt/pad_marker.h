#pragma once
// The item of the panel in front that the gamepad would press: a ring drawn round it, moved
// by the pad's directions, and pressed and released as the mouse presses and releases it.

#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "game/form.h"
#include "qt/panels.h"

namespace zorblax::qt {

class PadMarker : public QWidget {
    Q_OBJECT
public:
    // The marker becomes a child of `window`, above the panels.
    PadMarker(const Form1& form, const Panels& panels, QWidget* window);

    // Follows the panels after every change: the mark stays where it was on the panel in
    // front, or goes to that panel's first item. Drawn only while `shown`.
    void follow(bool shown);
    // Moves the mark by `by` items in reading order, round from the last to the first.
    void step(int by);
    void press();
    // A click when the pressed item is still marked and `click`; otherwise it only comes up.
    void release(bool click);

    QWidget* marked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The clickable items of the front panel that has any showing, in reading order.
    std::vector<QWidget*> items() const;
    void place();

    const Form1& form_;
    const Panels& panels_;
    QWidget* window_;
    QPointer<QWidget> marked_;
    QPointer<QWidget> pressed_;
    std::map<QWidget*, QPointer<QWidget>> markedOnPanel_;  // the mark each panel had last
};

}  // namespace zorblax::qt
