#include "edit/level_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "edit/canvas_tools.h"
#include "edit/editor_messages.h"
#include "edit/level_canvas.h"
#include "edit/window_action.h"

namespace zorblax::edit {

namespace {

const char* const kItemsMime = "application/x-zorblax-level-items";

}  // namespace

LevelClipboard::LevelClipboard(LevelDocument& doc, const LevelCanvas& canvas, EditorMessages& messages, QWidget* window)
    : QObject(window), doc_(doc), canvas_(canvas), messages_(messages) {
    connect(addWindowAction(window, "copy", tr("&Copy"), tr("Copy the selected boxes and melons"), QKeySequence::Copy),
            &QAction::triggered, this, &LevelClipboard::copy);
    connect(addWindowAction(window, "cut", tr("Cu&t"), tr("Copy the selected boxes and melons, then delete them"),
                            QKeySequence::Cut),
            &QAction::triggered, this, [this] {
                copy();
                selection_edits::deleteSelected(doc_);
            });
    connect(addWindowAction(window, "paste", tr("&Paste"),
                            tr("Paste boxes and melons, a little apart from where they were"), QKeySequence::Paste),
            &QAction::triggered, this, &LevelClipboard::paste);
}

void LevelClipboard::copy() {
    const QString text = selection_edits::copyText(doc_);
    if (text.isEmpty()) return;
    auto* mime = new QMimeData;
    mime->setData(kItemsMime, text.toUtf8());
    mime->setText(text);
    QApplication::clipboard()->setMimeData(mime);
    pasteCount_ = 0;
}

void LevelClipboard::paste() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(kItemsMime)) return;
    // each paste lands one grid step further on, so copies do not hide each other
    ++pasteCount_;
    const auto offset = static_cast<float>(canvas_.grid() * pasteCount_);
    if (!selection_edits::pasteText(doc_, QString::fromUtf8(mime->data(kItemsMime)), offset))
        messages_.tell(tr("Nothing to paste."));
}

}  // namespace zorblax::edit
