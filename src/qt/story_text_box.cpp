#include "qt/story_text_box.h"

#include <QTextCursor>

#include "qt/caption_text.h"
#include "qt/control_geometry.h"

namespace zorblax::qt {

StoryTextBox::StoryTextBox(QWidget* parent) : QTextEdit(parent) {
    setFrameStyle(QFrame::NoFrame);
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    document()->setDocumentMargin(1);  // the story's lines were broken to fill the box
    // Black on white: the story is meant to be read.
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, Qt::white);
        pal.setColor(g, QPalette::Text, Qt::black);
    }
    setPalette(pal);
}

void StoryTextBox::mirror(const TextBox& box) {
    mirrorGeometry(*this, box, shown_, first_);
    if (first_ || box.Text != shown_.Text || box.Alignment != shown_.Alignment) {
        setPlainText(captionText(box.Text));
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(box.Alignment == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        all.mergeBlockFormat(centred);
    }
    if (first_ || box.Enabled != shown_.Enabled) {
        // Disabled on the form: no focus, no cursor, no selecting, no editing. The box stays
        // enabled for Qt only so that the mouse wheel can bring up a story longer than it.
        setTextInteractionFlags(box.Enabled ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
        setReadOnly(!box.Enabled);
        viewport()->setCursor(box.Enabled ? Qt::IBeamCursor : Qt::ArrowCursor);
    }
    shown_ = box;
    first_ = false;
}

}  // namespace zorblax::qt
