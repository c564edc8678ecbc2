#pragma once
// A label of a panel, shown as the form has it. Menu items report presses and clicks.

#include <QLabel>

#include "game/controls.h"

namespace zorblax::qt {

class ControlLabel : public QLabel {
    Q_OBJECT
public:
    explicit ControlLabel(QWidget* parent);

    // Geometry, visibility, caption, colour, alignment, wrap and border from the form.
    void mirror(const Label& label);

signals:
    void pressed();   // any mouse button went down on the label
    void released();  // that button came up again
    void clicked();   // the left button came up over the label

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Label shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
