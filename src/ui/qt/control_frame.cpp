/*
 * Copies a game Frame onto a Qt group box, updating caption and colour only when they differ from
 * the frame mirrored before.
 */
#include "ui/qt/control_frame.h"

#include "ui/qt/caption_text.h"
#include "ui/qt/control_geometry.h"

namespace zorblax::qt {

ControlFrame::ControlFrame(QWidget* parent) : QGroupBox(parent) {
    // Without this a child widget leaves its Window colour unpainted, and BackColor would not
    // show.
    setAutoFillBackground(true);
    setFlat(false);
}

void ControlFrame::mirror(const Frame& frame) {
    mirrorGeometry(*this, frame, shown_, first_);
    if (first_ || frame.Caption != shown_.Caption) setTitle(captionText(frame.Caption));
    if (first_ || frame.DefaultColour != shown_.DefaultColour || frame.BackColor != shown_.BackColor) {
        QPalette pal;  // the application's default panel colour
        if (!frame.DefaultColour)
            pal.setColor(QPalette::Window, QColor(frame.BackColor.r, frame.BackColor.g, frame.BackColor.b));
        setPalette(pal);
    }
    // Stored last, because the comparisons above need the previous frame.
    shown_ = frame;
    first_ = false;
}

}  // namespace zorblax::qt
