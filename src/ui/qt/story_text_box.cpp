/*
 * Shows a game TextBox as read-only, wrapped plain text. The constructor fixes the look once, and
 * mirror() then carries over what changed since its last call.
 */
#include "ui/qt/story_text_box.h"

#include <QTextCursor>

#include "ui/qt/caption_text.h"
#include "ui/qt/control_geometry.h"

namespace zorblax::qt {

StoryTextBox::StoryTextBox(QWidget* parent) : QTextEdit(parent) {
    setFrameStyle(QFrame::NoFrame);
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFocusPolicy(Qt::NoFocus);
    // Black on white even while disabled: the story is meant to be read.
    QPalette pal = palette();
    // Qt looks colours up by group, so setting Disabled too keeps the text black after
    // setEnabled(false).
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, Qt::white);
        pal.setColor(g, QPalette::Text, Qt::black);
    }
    setPalette(pal);
}

void StoryTextBox::mirror(const TextBox& box) {
    mirrorGeometry(*this, box, shown_, first_);
    // Text and alignment share one branch because setPlainText() replaces the document's blocks,
    // so the alignment has to be merged into the new ones.
    if (first_ || box.Text != shown_.Text || box.Alignment != shown_.Alignment) {
        setPlainText(captionText(box.Text));
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(box.Alignment == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        all.mergeBlockFormat(centred);
    }
    if (first_ || box.Enabled != shown_.Enabled) setEnabled(box.Enabled);
    shown_ = box;
    first_ = false;
}

}  // namespace zorblax::qt
