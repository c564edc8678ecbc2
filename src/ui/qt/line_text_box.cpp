#include "ui/qt/line_text_box.h"

#include "ui/qt/caption_text.h"
#include "ui/qt/control_geometry.h"

namespace zorblax::qt {

LineTextBox::LineTextBox(std::string& text, QWidget* parent) : QLineEdit(parent), text_(text) {
    setMaxLength(32767);
    connect(this, &QLineEdit::textEdited, this, &LineTextBox::writeBack);
}

void LineTextBox::writeBack(const QString& typed) {
    text_ = gameText(typed);
    shown_.Text = text_;
    // A character Latin-1 cannot hold went in as "?": the box shows what the game holds.
    const QString held = boxText(text_);
    if (held != typed) {
        const int cursor = cursorPosition();
        setText(held);
        setCursorPosition(cursor);
    }
    emit edited();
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
