#pragma once
// A framed panel with its caption in the frame, shown as the form has it. Its contents
// are children placed relative to its outer corner, as the form places them.

#include <QGroupBox>

#include "game/controls.h"

namespace zorblax::qt {

class ControlFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ControlFrame(QWidget* parent);
    void mirror(const Frame& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    Frame shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
