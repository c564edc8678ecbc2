/*
 * Runs copy, cut and paste for items and for whole levels, started by the window's actions. Pasted
 * text is parsed into local variables first, and only when all of it has been read does a command
 * on the document's undo stack change the level, so a failed paste leaves the level as it was. The
 * canvas decides where pasted items go, through pasteTarget and snapped. Failures are reported
 * through messages_.
 */
#include "edit/level_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "edit/canvas_tools.h"
#include "edit/editor_messages.h"
#include "edit/item_text.h"
#include "edit/level_canvas.h"
#include "edit/window_action.h"
#include "level/level_writer.h"

namespace zorblax::edit {

namespace {

using Kind = ItemRef::Kind;

// writeItems leaves the start out, so a selection of the start alone has nothing to copy.
bool holdsBoxOrMelon(const ItemSet& items) {
    for (const ItemRef& ref : items)
        if (ref.kind != Kind::Start) return true;
    return false;
}

QString clipboardText() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime && mime->hasText() ? mime->text() : QString();
}

}  // namespace

LevelClipboard::LevelClipboard(LevelDocument& doc, const LevelCanvas& canvas, EditorMessages& messages, QWidget* window)
    : QObject(window), doc_(doc), canvas_(canvas), messages_(messages) {
    copy_ = addWindowAction(window, "copy", tr("&Copy"), tr("Copy the selected boxes and melons as text"),
                            QKeySequence::Copy);
    connect(copy_, &QAction::triggered, this, &LevelClipboard::copy);
    cut_ = addWindowAction(window, "cut", tr("Cu&t"), tr("Copy the selected boxes and melons, then delete them"),
                           QKeySequence::Cut);
    connect(cut_, &QAction::triggered, this, [this] {
        // Deletes only after copy has put text on the clipboard, so nothing goes when there was
        // nothing to write.
        if (copy()) selection_edits::deleteSelected(doc_);
    });
    connect(addWindowAction(window, "paste", tr("&Paste"),
                            tr("Paste boxes and melons copied here, in another level or as text from anywhere, "
                               "round the pointer"),
                            QKeySequence::Paste),
            &QAction::triggered, this, &LevelClipboard::paste);
    connect(addWindowAction(window, "copy_level", tr("Copy &Level"),
                            tr("Copy the whole level as the text of its file, to send it in a message"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            &QAction::triggered, this, &LevelClipboard::copyLevel);
    connect(addWindowAction(window, "paste_level", tr("Paste L&evel"),
                            tr("Put the level whose file's text is on the clipboard in place of this one (undo "
                               "takes it back)"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
            &QAction::triggered, this, &LevelClipboard::pasteLevel);
    connect(&doc_, &LevelDocument::selectionChanged, this, &LevelClipboard::selectionChanged);
    // Sets both actions for the selection as it stands, before any signal comes.
    selectionChanged();
}

void LevelClipboard::selectionChanged() {
    const bool any = holdsBoxOrMelon(doc_.selection());
    copy_->setEnabled(any);
    cut_->setEnabled(any);
}

bool LevelClipboard::copy() {
    const QString text = writeItems(doc_, doc_.selection());
    if (text.isEmpty()) return false;
    QApplication::clipboard()->setText(text);
    return true;
}

void LevelClipboard::paste() {
    const QString text = clipboardText();
    ItemText items;
    QString error;
    if (!readItems(text, items, error)) {
        // Tries the text as a whole level only to give a more useful message; the level read is
        // thrown away.
        LevelData level;
        QString notLevel;
        if (LevelDocument::readLevelText(text.toLatin1(), tr("the text"), level, notLevel))
            error = tr("The clipboard holds a whole level: Paste Level (Ctrl+Shift+V) puts it in place of this one.");
        messages_.tell(tr("Nothing pasted: %1").arg(error));
        return;
    }
    // the items keep their places to one another; their middle goes to the pointer
    QRectF bounds;
    // Uniting a null rectangle with another gives the other, so the empty start does not pull (0,
    // 0) into the bounds.
    for (const auto* list : {&items.boxes, &items.melons})
        for (const ItemState& s : *list) bounds = bounds.united(QRectF(s.left, s.top, s.width, s.height).normalized());
    // With the target at x = 3050, items 600 wide from x = 1000 and a grid of 150, the left edge
    // aims for 2750, snaps to 2700 and gives dx = 1700. One shift serves all the items, so it is
    // the group's corner that lands on the grid.
    const QPointF target = canvas_.pasteTarget();
    const float dx = canvas_.snapped(static_cast<float>(target.x() - bounds.width() / 2)) - static_cast<float>(bounds.left());
    const float dy = canvas_.snapped(static_cast<float>(target.y() - bounds.height() / 2)) - static_cast<float>(bounds.top());
    LevelDocument::Insertion add;
    // New items go after the present ones: with 5 boxes in the level, two pasted ones get the
    // indices 5 and 6. LevelDocument's insert and remove rely on this rising order.
    int box = static_cast<int>(doc_.level().boxes.size()), melon = static_cast<int>(doc_.level().melons.size());
    for (ItemState s : items.boxes) {
        s.left += dx, s.top += dy;
        add.boxes.push_back({box++, s});
    }
    for (ItemState s : items.melons) {
        s.left += dx, s.top += dy;
        add.melons.push_back({melon++, s});
    }
    doc_.undoStack()->push(new AddOrRemoveItems(doc_, tr("Paste"), std::move(add), true));
}

void LevelClipboard::copyLevel() {
    const std::string text = write_level(doc_.level());
    // Latin-1 makes one character of each byte, and toLatin1 in pasteLevel turns them back into
    // the same bytes.
    QApplication::clipboard()->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    messages_.tell(tr("The whole level is on the clipboard as text."));
}

void LevelClipboard::pasteLevel() {
    const QString text = clipboardText();
    LevelData level;
    QString error;
    // Blank text gets its own sentence; otherwise readLevelText fills `error`. Both failures go on
    // to the refusal at the end.
    if (text.trimmed().isEmpty()) {
        error = tr("The clipboard holds no text.");
    } else if (!LevelDocument::readLevelText(text.toLatin1(), tr("the clipboard's text"), level, error)) {
    } else {
        doc_.undoStack()->push(new ReplaceLevel(doc_, tr("Paste level"), std::move(level)));
        messages_.tell(tr("The level from the clipboard is in place of the one before (undo takes it back)."));
        return;
    }
    messages_.refuse(tr("Cannot paste the level"), tr("Nothing changed: %1").arg(error));
}

}  // namespace zorblax::edit
