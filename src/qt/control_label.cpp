/*
 * Brings a QLabel into line with a form label and turns its mouse events into signals. Each mirror
 * call compares the form with the copy kept from the previous call and sets only what differs; the
 * first call sets everything.
 */
#include "qt/control_label.h"

#include <QMouseEvent>

#include "qt/caption_text.h"
#include "qt/control_geometry.h"

namespace zorblax::qt {

ControlLabel::ControlLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Without this the Window colour set in mirror would not be painted.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);  // a label never takes the keyboard
    setMargin(0);
}

void ControlLabel::mirror(const Label& label) {
    mirrorGeometry(*this, label, shown_, first_);
    if (first_ || label.Caption != shown_.Caption) setText(captionText(label.Caption));
    if (first_ || label.BackColor != shown_.BackColor) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(label.BackColor.r, label.BackColor.g, label.BackColor.b));
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
    }
    if (first_ || label.Alignment != shown_.Alignment)
        setAlignment((label.Alignment == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (first_ || label.WordWrap != shown_.WordWrap) setWordWrap(label.WordWrap);
    if (first_ || label.Border != shown_.Border) {
        // The pressed look: a single plain line round the label.
        setFrameStyle(label.Border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        setLineWidth(1);
    }
    // Stored last, because the comparisons above need the old values.
    shown_ = label;
    first_ = false;
}

void ControlLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    event->accept();
}

void ControlLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit released();
    // The pressed label keeps the mouse until release, so letting go outside it gives released
    // without clicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    event->accept();
}

}  // namespace zorblax::qt
