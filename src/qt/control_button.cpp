#include "qt/control_button.h"

#include "qt/caption_text.h"
#include "qt/control_geometry.h"

namespace zorblax::qt {

ControlButton::ControlButton(QWidget* parent) : QPushButton(parent) {
    // Clicked into focus only: arrow keys must not walk the focus between buttons, they
    // steer the player.
    setFocusPolicy(Qt::ClickFocus);
    setAutoDefault(false);
}

void ControlButton::mirror(const Button& button) {
    mirrorGeometry(*this, button, shown_, first_);
    if (first_ || button.Caption != shown_.Caption) setText(captionText(button.Caption));
    if (first_ || button.DefaultLook != shown_.DefaultLook || button.BackColor != shown_.BackColor) {
        QPalette pal;  // the application's own button colours
        if (!button.DefaultLook)
            pal.setColor(QPalette::Button, QColor(button.BackColor.r, button.BackColor.g, button.BackColor.b));
        setPalette(pal);
    }
    shown_ = button;
    first_ = false;
}

}  // namespace zorblax::qt
