/*
 * Shows the pack as a list of thumbnails with buttons that arrange it, and links it to the level
 * editor. Each button changes the PackDocument, whose changed() signal rebuilds the whole list
 * through refresh() before the call returns. The level in the editor is matched to a pack level by
 * file path. Its saves, proofs and ratings flow back into the pack that way. Saving may renumber
 * files, so the editor is then sent to the level's new path. Exports work on a copy of the pack in
 * memory, on another thread.
 */
#include "edit/pack_view.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <variant>

#include "edit/editor_messages.h"
#include "edit/level_document.h"
#include "edit/level_scene.h"
#include "edit/picture_folder.h"
#include "edit/proof_runner.h"
#include "edit/rating_status.h"
#include "edit/window_action.h"
#include "level/level_file.h"
#include "level/level_writer.h"
#include "rate/score_tier.h"
#include "render/level_picture.h"

namespace zorblax::edit {

namespace {

// 875 / 112 is about 7.8, and 688 divided by the same gives 88.
constexpr QSize kThumbnail(112, 88);  // pixels: the game's window, 875 x 688, scaled down
// A new level is the editor's own level made from nothing.
std::string newLevelText() {
    LevelDocument fresh;
    fresh.newLevel();
    return write_level(fresh.level());
}

QString ratingText(const PackLevel& level) {
    // A rating kept for an earlier text counts as none, so an edited level never shows a stale
    // score.
    if (!level.rated()) return QObject::tr("not rated");
    const nlohmann::ordered_json& r = level.info.rating;
    const auto number = [&r](const char* key) {
        // The key is looked for first because reading a missing key of a const JSON object is not
        // allowed. A missing or non-numeric value counts as 0.
        return r.contains(key) && r[key].is_number() ? r[key].get<double>() : 0;
    };
    const double score = number("score");
    const std::string_view tier = tier_name(score_tier(score, number("hardest_success"), number("expected_lives")));
    return QObject::tr("score %1 (%2)")
        .arg(score, 0, 'f', 2)
        .arg(QString::fromUtf8(tier.data(), static_cast<qsizetype>(tier.size())));
}

// A kept proof is matched to the text by its hash, so it comes first. A proof file is only known
// to exist, and its label promises no more.
QString proofText(const PackLevel& level) {
    if (level.proven()) return QObject::tr("proof kept");
    if (!level.proofFile.empty()) return QObject::tr("proof file");
    return QObject::tr("no proof");
}

}  // namespace

PackView::PackView(LevelDocument& doc, const PictureFolder& pictures, ProofRunner& proofs, RatingStatus& ratings,
                   EditorMessages& messages, std::function<bool(const QString&)> openLevel, QWidget* window)
    : QWidget(window), doc_(doc), pictures_(pictures), messages_(messages), openLevel_(std::move(openLevel)) {
    setObjectName("pack_view");
    auto* layout = new QVBoxLayout(this);
    auto* facts = new QFormLayout();
    title_ = new QLineEdit(this);
    title_->setObjectName("pack_title");
    author_ = new QLineEdit(this);
    author_->setObjectName("pack_author");
    facts->addRow(tr("Title:"), title_);
    facts->addRow(tr("Author:"), author_);
    layout->addLayout(facts);
    // The title and author reach the pack when editing ends, not at each key. savePack and
    // exportTo pass them on again for a field still being typed in.
    connect(title_, &QLineEdit::editingFinished, this, [this] { pack_.setTitle(title_->text()); });
    connect(author_, &QLineEdit::editingFinished, this, [this] { pack_.setAuthor(author_->text()); });

    list_ = new QListWidget(this);
    list_->setObjectName("pack_levels");
    list_->setIconSize(kThumbnail);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setToolTip(tr("Double-click a level to edit it"));
    layout->addWidget(list_, 1);
    connect(list_, &QListWidget::itemActivated, this, [this] { openSelected(); });

    auto* buttons = new QHBoxLayout();
    // Takes any callable as the slot, since each lambda below has its own type. The view is the
    // connection's context, so a slot is not called once the view is gone.
    const auto button = [this, buttons](const char* name, const QString& text, const QString& tip, auto slot) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        connect(b, &QToolButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button("pack_add", tr("Add"), tr("Add a new level after the selected one"), [this] {
        // The list is rebuilt inside addLevel with the same row selected, so current() still gives
        // the old row on the next line. With row 1 of 3 selected, the level goes in at 2 and row 2
        // is then selected. In an empty list current() is -1, the level goes in at 0, and the
        // rebuild has already selected it.
        pack_.addLevel(current() + 1, newLevelText());
        list_->setCurrentRow(current() + 1 < pack_.count() ? current() + 1 : pack_.count() - 1);
    });
    button("pack_duplicate", tr("Duplicate"), tr("Copy the selected level, after it"), [this] {
        // Without a selection this is -1, which duplicateLevel ignores and the check below skips.
        const int at = current();
        pack_.duplicateLevel(at);
        if (at >= 0) list_->setCurrentRow(at + 1);
    });
    // The rebuild picks the next selection: the same row, or the new last one when the last level
    // was removed.
    button("pack_remove", tr("Remove"), tr("Take the selected level out of the pack"),
           [this] { pack_.removeLevel(current()); });
    button("pack_up", tr("Up"), tr("Move the selected level one place earlier"), [this] {
        const int at = current();
        // For the first level the target is -1, which moveLevel refuses, so nothing lands on the
        // undo stack. The selection then follows the moved level.
        pack_.moveLevel(at, at - 1);
        if (at > 0) list_->setCurrentRow(at - 1);
    });
    button("pack_down", tr("Down"), tr("Move the selected level one place later"), [this] {
        const int at = current();
        // For the last level the target equals the count and is refused, and the row stays.
        pack_.moveLevel(at, at + 1);
        if (at + 1 < pack_.count()) list_->setCurrentRow(at + 1);
    });
    // This is the pack's history, apart from the edited level's own. It covers adding, copying,
    // removing and moving, but not the title or the author. With nothing to undo the call does
    // nothing.
    button("pack_undo", tr("Undo"), tr("Undo the last change of the list"), [this] { pack_.undoStack()->undo(); });
    button("pack_redo", tr("Redo"), tr("Redo what was undone"), [this] { pack_.undoStack()->redo(); });
    button("pack_save", tr("Save Pack"), tr("Save the pack: its levels numbered lvl1.txt ... in the list's order"),
           [this] { savePack(); });
    layout->addLayout(buttons);

    QAction* open = addWindowAction(window, "open_pack", tr("Open &Pack..."), tr("Open a .zorblax level pack"));
    connect(open, &QAction::triggered, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Open a level pack"), QString(), tr("Level packs (*.zorblax)"));
        if (!path.isEmpty()) openPack(path);
    });
    QAction* openFolder = addWindowAction(window, "open_pack_folder", tr("Open Pack &Folder..."),
                                          tr("Open a folder of levels lvl1.txt ... as a pack"));
    connect(openFolder, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getExistingDirectory(this, tr("Open a folder of levels"));
        if (!path.isEmpty()) openPack(path);
    });
    QAction* exportPack = addWindowAction(window, "export_pack", tr("&Export Pack..."),
                                          tr("Write the pack as a .zorblax file, every level proven and rated, "
                                             "as zorblax-pack make writes it"),
                                          QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exportPack, &QAction::triggered, this, [this] {
        if (!pack_.isOpen()) {
            messages_.tell(tr("Open a pack first: File, Open Pack."));
            return;
        }
        const QString path =
            QFileDialog::getSaveFileName(this, tr("Export the pack"), QString(), tr("Level packs (*.zorblax)"));
        if (!path.isEmpty()) exportTo(path);
    });

    connect(&pack_, &PackDocument::changed, this, &PackView::refresh);
    // Arrives on the view's thread through the watcher, so the messages can be shown directly.
    connect(&exporter_, &PackExporter::finished, this, [this](const ExportResult& result) {
        if (result.written)
            messages_.tell(tr("The pack was exported.") +
                           (result.message.isEmpty() ? QString() : ' ' + result.message));
        else
            messages_.refuse(tr("Cannot export the pack"), result.message);
    });
    // a level saved from the editor is the pack's level as it now is
    connect(&doc_, &LevelDocument::fileChanged, this, [this] {
        // The signal also comes when the unsaved mark appears, and then the file does not yet hold
        // the level. Only an unmodified document means the file is worth reading again. A path
        // outside the pack is ignored by levelSaved.
        if (!doc_.isModified()) pack_.levelSaved(doc_.filePath());
    });
    connect(&proofs, &ProofRunner::finished, this, &PackView::proofFound);
    connect(&ratings, &RatingStatus::rated, this, &PackView::ratingFound);
    refresh();
}

// On failure the list and the fields stay, as the document keeps its earlier pack.
bool PackView::openPack(const QString& path) {
    QString error;
    if (!pack_.open(path, error)) {
        messages_.refuse(tr("Cannot open the pack"), error);
        return false;
    }
    // The rebuild has already happened inside pack_.open, and its items hold their own icons.
    // Emptying the cache makes the next rebuild draw the pictures again.
    thumbnails_.clear();
    // setText does not emit editingFinished, so filling the fields is not taken for an edit.
    title_->setText(pack_.title());
    author_->setText(pack_.author());
    // The rebuild kept the row number selected in the previous pack, which means nothing in this
    // one.
    list_->setCurrentRow(0);
    emit opened();
    messages_.tell(tr("Opened the pack %1: %n level(s)", nullptr, pack_.count()).arg(QFileInfo(path).fileName()));
    return true;
}

bool PackView::savePack() {
    if (!pack_.isOpen()) return false;
    // Looked up before the save, while the editor's path and the pack's paths still agree.
    const int editing = pack_.indexOfFile(doc_.filePath());
    if (editing >= 0 && doc_.isModified()) {
        messages_.refuse(tr("Cannot save the pack"),
                         tr("Save the level being edited first: saving the pack may number it afresh."));
        return false;
    }
    // A click on a tool button does not take the focus from a line edit, so a title being typed
    // may not have reached the pack yet.
    pack_.setTitle(title_->text());
    pack_.setAuthor(author_->text());
    // the level being edited is followed to its new number
    const PackLevel* edited = editing >= 0 ? &pack_.level(editing) : nullptr;
    QString error;
    if (!pack_.save(error)) {
        messages_.refuse(tr("Cannot save the pack"), error);
        return false;
    }
    // The pointer stays good because saving changes the level's file but not the list. If lvl3.txt
    // was moved up a place, its text is now in lvl2.txt and lvl3.txt holds another level, so
    // staying on the old path would overwrite that one at the next save.
    if (edited && edited->file != doc_.filePath()) openLevel_(edited->file);
    messages_.tell(tr("Saved the pack: %n level(s)", nullptr, pack_.count()));
    return true;
}

// Exports the pack as it stands in memory, with a new order included even if it was not saved.
// Edits not yet saved in the level editor are left out, as the pack takes a level's text from its
// file.
bool PackView::exportTo(const QString& path) {
    pack_.setTitle(title_->text());
    pack_.setAuthor(author_->text());
    MakeOptions options;  // zorblax-pack make's own defaults
    options.title = pack_.title().toStdString();
    options.author = pack_.author().toStdString();
    if (!exporter_.start(pack_.asLevelFolder(), options, path)) {
        messages_.tell(tr("The pack is being exported already."));
        return false;
    }
    messages_.tell(tr("Exporting the pack: every level is proven and rated first..."));
    return true;
}

int PackView::current() const { return list_->currentRow(); }

void PackView::openSelected() {
    const int at = current();
    if (at < 0) return;
    const PackLevel& level = pack_.level(at);
    // Added and duplicated levels have no file before the pack is saved, and the editor opens
    // levels by path.
    if (level.file.isEmpty()) {
        messages_.refuse(tr("Cannot open the level"),
                         tr("This level has no file yet: save the pack, and it gets its number and its file."));
        return;
    }
    openLevel_(level.file);
}

// The bytes of the level the editor holds: the file's own while it is unchanged (a file
// not written by the editor may differ in its spacing, not in its level), else as the
// editor will save it.
std::string PackView::editedText() const {
    const int index = pack_.indexOfFile(doc_.filePath());
    // Proofs are tied to the text by hash. Writing an unchanged level anew could alter its
    // spacing, and the hash would then not match the pack's text.
    if (index >= 0 && !doc_.isModified()) return pack_.level(index).text;
    return write_level(doc_.level());
}

void PackView::proofFound(const ProofResult& result) {
    // A result for an earlier revision belongs to a level that no longer exists in the editor, and
    // is dropped. A level outside the pack passes here, and keepProof ignores it.
    if (result.outcome != SolveOutcome::Solved || result.revision != doc_.revision() || result.inputs.empty()) return;
    pack_.keepProof(doc_.filePath(), editedText(), Proof{result.seed, result.inputs});
}

void PackView::ratingFound(const RateResult& result) {
    if (result.revision != doc_.revision() || result.ratingLine.empty()) return;
    // Keeps the rating as parsed JSON, whose fields ratingText reads by key.
    pack_.keepRating(doc_.filePath(), editedText(), nlohmann::ordered_json::parse(result.ratingLine));
}

// The cache is keyed by the whole text, so undoing, moving or duplicating a level draws nothing
// new, while an edited text gets a new picture. Drawing happens only on a miss, which matters
// because refresh() asks for every level each time.
QIcon PackView::thumbnail(const std::string& text) {
    if (const auto found = thumbnails_.find(text); found != thumbnails_.end()) return found->second;
    QImage picture(kThumbnail, QImage::Format_RGB32);
    const auto parsed = parse_level(text);
    // Null when the text could not be parsed. The level still gets an icon, so it stays in the
    // list and can be removed.
    if (const auto* level = std::get_if<LevelData>(&parsed)) {
        LevelScene scene;
        scene.rebuild(*level);
        picture = preview::drawPlayField(scene.form(), pictures_.path())
                      .scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        picture.fill(Qt::darkGray);
        QPainter p(&picture);
        p.setPen(Qt::white);
        p.drawText(picture.rect(), Qt::AlignCenter, tr("unreadable"));
    }
    return thumbnails_[text] = QIcon(QPixmap::fromImage(picture));
}

void PackView::refresh() {
    // Read before clear(), which resets the current row to -1.
    const int keep = current();
    list_->clear();
    for (int i = 0; i < pack_.count(); ++i) {
        const PackLevel& level = pack_.level(i);
        const QString title =
            level.info.title.empty() ? tr("Level %1").arg(i + 1) : QString::fromStdString(level.info.title);
        // The item adds itself to the list it is given, which then owns it and deletes it at the
        // next clear(). The three texts go into one arg() call, so a title containing %3 is shown
        // as typed and not filled in.
        auto* item =
            new QListWidgetItem(thumbnail(level.text),
                                tr("%1. %2\n%3, %4").arg(i + 1).arg(title, proofText(level), ratingText(level)), list_);
        item->setToolTip(level.file.isEmpty() ? tr("not saved yet") : level.file);
    }
    // The check is needed because clamp requires its lower bound not to exceed the upper, and an
    // empty pack would give 0 and -1. With 2 levels left, a kept row of 2 becomes 1, and -1
    // becomes 0.
    if (pack_.count() > 0) list_->setCurrentRow(std::clamp(keep, 0, pack_.count() - 1));
}

}  // namespace zorblax::edit
