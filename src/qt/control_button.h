#pragma once
// A push button of a panel, shown as the form has it.

#include <QPushButton>

#include "game/controls.h"

namespace zorblax::qt {

class ControlButton : public QPushButton {
    Q_OBJECT
public:
    explicit ControlButton(QWidget* parent);
    void mirror(const Button& button);

private:
    Button shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
