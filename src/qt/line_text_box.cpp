#include "qt/line_text_box.h"

#include "qt/caption_text.h"
#include "qt/control_geometry.h"

namespace zorblax::qt {

LineTextBox::LineTextBox(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
    setMaxLength(32767);
    connect(this, &QLineEdit::textEdited, this, &LineTextBox::writeBack);
}

void LineTextBox::writeBack(const QString& typed) {
    box_.Text = gameText(typed);
    shown_.Text = box_.Text;
    // A character Latin-1 cannot hold went in as "?": the box shows what the game holds.
    const QString held = boxText(box_.Text);
    if (held != typed) {
        const int cursor = cursorPosition();
        setText(held);
        setCursorPosition(cursor);
    }
    emit edited();
}

void LineTextBox::focusInEvent(QFocusEvent* event) {
    box_.HasFocus = true;
    QLineEdit::focusInEvent(event);
}

void LineTextBox::focusOutEvent(QFocusEvent* event) {
    box_.HasFocus = false;
    QLineEdit::focusOutEvent(event);
}

void LineTextBox::mirror(const TextBox& box) {
    mirrorGeometry(*this, box, shown_, first_);
    // Only a change made by the game is copied in, so the cursor stays where the player
    // left it while typing.
    if (first_ || box.Text != shown_.Text) {
        const QString t = boxText(box.Text);
        if (t != text()) setText(t);
    }
    if (first_ || box.Alignment != shown_.Alignment)
        setAlignment((box.Alignment == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    if (first_ || box.Enabled != shown_.Enabled) setEnabled(box.Enabled);
    shown_ = box;
    first_ = false;
}

}  // namespace zorblax::qt
