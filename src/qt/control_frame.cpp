#include "qt/control_frame.h"

#include <QApplication>
#include <QPainter>

#include "qt/caption_text.h"
#include "qt/control_geometry.h"

namespace zorblax::qt {

namespace {
// The caption sits on the frame's top line, the line half a caption below the panel's top
// edge, so the contents stand where the form places them relative to the panel's corner.
QString frameStyle(const QString& colour) {
    return QStringLiteral(
               "QGroupBox { background-color: %1; border: 1px solid #808080; margin-top: 6px; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               " left: 6px; padding: 0 2px; background-color: %1; }")
        .arg(colour);
}
}  // namespace

ControlFrame::ControlFrame(QWidget* parent) : QGroupBox(parent) {}

void ControlFrame::paintEvent(QPaintEvent* event) {
    // The whole panel is its colour, above the line too: nothing behind shows through.
    QPainter(this).fillRect(rect(), colour_);
    QGroupBox::paintEvent(event);
}

void ControlFrame::mirror(const Frame& frame) {
    mirrorGeometry(*this, frame, shown_, first_);
    if (first_ || frame.Caption != shown_.Caption) setTitle(captionText(frame.Caption));
    if (first_ || frame.DefaultColour != shown_.DefaultColour || frame.BackColor != shown_.BackColor) {
        const QColor colour = frame.DefaultColour
                                  ? QApplication::palette().color(QPalette::Window)  // the toolkit's own
                                  : QColor(frame.BackColor.r, frame.BackColor.g, frame.BackColor.b);
        colour_ = colour;
        setStyleSheet(frameStyle(colour.name()));
    }
    shown_ = frame;
    first_ = false;
}

}  // namespace zorblax::qt
