/*
 * Keeps an ordered list of level texts with their proofs and ratings, and moves it between memory
 * and disk. Opening reads a folder, or unpacks an archive into a temporary one, and fills the
 * list. The arranging methods build a new list and push it on the undo stack, whose commands swap
 * whole lists through setLevels. Saving numbers the list from 1, writes the level files and, for
 * an archive, packs them again. Title, author, proofs, ratings and newly read level texts bypass
 * the undo stack and set metaChanged_ instead, so the unsaved mark depends on both.
 */
#include "edit/pack_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUndoCommand>
#include <algorithm>

#include "game/level_file_name.h"
#include "pack/content_hash.h"
#include "pack/pack_info_json.h"
#include "pack/pack_limits.h"
#include "pack/pack_names.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"

namespace zorblax::edit {

namespace {

QString levelFileIn(const QString& folder, int number) {
    return QDir(folder).filePath(QString::fromStdString(level_file_name(static_cast<Integer>(number))));
}

QString proofFileIn(const QString& folder, int number) {
    return QDir(folder).filePath(QString::fromStdString(proof_file_name(number)));
}

// Writes through QSaveFile, which fills a temporary file and puts it in place only at commit(). A
// failed open, a short write or a failed commit returns false with the old file still as it was.
bool writeWhole(const QString& path, const std::string& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = QObject::tr("%1 could not be written: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    return true;
}

// A file that cannot be opened reads as an empty string, the same as an empty file. levelSaved
// relies on this to leave a level alone when there is nothing to read.
std::string readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// One change of the list, undone by putting the list back as it was.
class ArrangeLevels : public QUndoCommand {
public:
    // Both lists hold shared pointers, so a command keeps the order and the membership, not copies
    // of the levels. A text or proof changed later therefore shows in every list of the history.
    ArrangeLevels(PackDocument& doc, const QString& text, PackDocument::Levels before, PackDocument::Levels after)
        : QUndoCommand(text), doc_(doc), before_(std::move(before)), after_(std::move(after)) {}
    void redo() override { doc_.setLevels(after_); }
    void undo() override { doc_.setLevels(before_); }

private:
    PackDocument& doc_;
    PackDocument::Levels before_, after_;
};

}  // namespace

// The hash is worked out from the text at each call, so a changed text stops counting as proven
// without anyone clearing its proof. An empty hash means nothing was kept.
bool PackLevel::proven() const { return info.proof && !info.sha256.empty() && info.sha256 == sha256_hex(text); }

bool PackLevel::rated() const {
    return !info.rating.is_null() && !info.sha256.empty() && info.sha256 == sha256_hex(text);
}

PackDocument::PackDocument(QObject* parent) : QObject(parent) {
    // Reaching or leaving the saved state changes isModified(), even when the list itself is set
    // by another signal.
    connect(&undo_, &QUndoStack::cleanChanged, this, &PackDocument::changed);
}

// The stack is destroyed after this body and may emit cleanChanged as it clears itself. Without
// the disconnect that would still raise changed() on an object being taken apart.
PackDocument::~PackDocument() { undo_.disconnect(this); }

// Everything is read into locals first, and the members are touched only after the last check,
// which is what leaves the earlier pack whole on failure. An early return also destroys the new
// temporary folder with whatever was unpacked into it.
bool PackDocument::open(const QString& path, QString& error) {
    const QFileInfo where(path);
    LevelFolder read;
    auto working = std::make_unique<QTemporaryDir>();
    QString folder;
    try {
        if (where.isDir()) {
            read = read_level_folder(where.absoluteFilePath().toStdString());
            folder = where.absoluteFilePath();
        } else {
            read.pack = read_pack(path.toStdString());
            if (!working->isValid()) {
                error = tr("No folder could be made to edit the pack's levels in: %1").arg(working->errorString());
                return false;
            }
            folder = working->path();
            for (const auto& [number, text] : read.pack.levels)
                if (!writeWhole(levelFileIn(folder, number), text, error)) return false;
            // the pictures beside the levels, so that the editor draws them as the pack does
            for (const auto& [name, bytes] : read.pack.pictures)
                if (!writeWhole(QDir(folder).filePath(QString::fromStdString(name)), bytes, error)) return false;
        }
    } catch (const std::exception& bad) {
        error = tr("%1 is not a level pack the game can read: %2").arg(where.fileName(), QString::fromUtf8(bad.what()));
        return false;
    }
    if (read.pack.levels.empty()) {
        error = tr("%1 holds no levels: a pack begins with lvl1.txt.").arg(where.fileName());
        return false;
    }

    Levels levels;
    for (const auto& [number, text] : read.pack.levels) {
        auto level = std::make_shared<PackLevel>();
        level->text = text;
        if (const auto info = read.pack.info.levels.find(number); info != read.pack.info.levels.end())
            level->info = info->second;
        // A proof file is kept as text beside the level. It does not make the level proven, since
        // proven() looks only at info.
        if (const auto proof = read.proofs.find(number); proof != read.proofs.end()) level->proofFile = proof->second;
        level->file = levelFileIn(folder, number);
        levels.push_back(std::move(level));
    }
    archive_ = !where.isDir();
    // Replacing the pointer removes the previous pack's temporary folder from disk. A folder pack
    // needs none, so its pointer is null and the one made above goes away unused.
    working_ = archive_ ? std::move(working) : nullptr;
    folder_ = folder;
    // An absolute path, so that saving finds the same place if the current directory changes.
    source_ = where.absoluteFilePath();
    title_ = read.pack.info.title;
    author_ = read.pack.info.author;
    // zorblax-pack make names a pack without a title after its folder
    if (title_.empty())
        title_ = where.isDir() ? where.fileName().toStdString() : where.completeBaseName().toStdString();
    pictures_ = read.pack.pictures;
    metaChanged_ = false;
    // The old commands hold lists of the previous pack, and undoing one would bring its levels
    // back into this one.
    undo_.clear();
    levels_ = std::move(levels);
    emit changed();
    return true;
}

void PackDocument::setTitle(const QString& title) {
    // The view passes the title on before each save and export, edited or not. The same text must
    // not mark the pack as unsaved.
    if (title.toStdString() == title_) return;
    title_ = title.toStdString();
    metaChanged_ = true;
    emit changed();
}

void PackDocument::setAuthor(const QString& author) {
    if (author.toStdString() == author_) return;
    author_ = author.toStdString();
    metaChanged_ = true;
    emit changed();
}

void PackDocument::setLevels(Levels levels) {
    levels_ = std::move(levels);
    emit changed();
}

// push() calls redo() at once, so this both records the change and applies it. The current list is
// copied into the command before setLevels replaces it.
void PackDocument::arrange(const QString& what, Levels after) {
    undo_.push(new ArrangeLevels(*this, what, levels_, std::move(after)));
}

void PackDocument::addLevel(int at, const std::string& text) {
    auto level = std::make_shared<PackLevel>();
    level->text = text;
    Levels after = levels_;
    // Any position is accepted: below 0 inserts at the front, beyond the count at the end. The new
    // level has no file until a save.
    after.insert(after.begin() + std::clamp(at, 0, count()), std::move(level));
    arrange(tr("Add level"), std::move(after));
}

void PackDocument::duplicateLevel(int index) {
    if (index < 0 || index >= count()) return;
    // Copies the level itself, not the pointer, so that the two can be edited apart. The info
    // comes along and its proof and rating stay valid, as the text and thus the hash are the same.
    // The file must be cleared, or indexOfFile would find two levels for one path.
    auto copy = std::make_shared<PackLevel>(*levels_[static_cast<std::size_t>(index)]);
    copy->file.clear();  // a file of its own once the pack is saved
    copy->proofFile.clear();
    Levels after = levels_;
    after.insert(after.begin() + index + 1, std::move(copy));
    arrange(tr("Duplicate level"), std::move(after));
}

void PackDocument::removeLevel(int index) {
    if (index < 0 || index >= count()) return;
    Levels after = levels_;
    after.erase(after.begin() + index);
    arrange(tr("Remove level"), std::move(after));
}

void PackDocument::moveLevel(int from, int to) {
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) return;
    Levels after = levels_;
    auto moved = after[static_cast<std::size_t>(from)];
    after.erase(after.begin() + from);
    // After the erase, `to` is already the final index in either direction. Moving 0 to 2 in A B C
    // D leaves B C D, and inserting at 2 gives B C A D.
    after.insert(after.begin() + to, std::move(moved));
    arrange(tr("Move level"), std::move(after));
}

LevelFolder PackDocument::asLevelFolder() const {
    LevelFolder folder;
    folder.pack.info.title = title_;
    folder.pack.info.author = author_;
    folder.pack.pictures = pictures_;
    for (int i = 0; i < count(); ++i) {
        const PackLevel& level = *levels_[static_cast<std::size_t>(i)];
        const int number = i + 1;
        folder.pack.levels[number] = level.text;
        // A level with neither hash nor title gets no entry in the info.
        if (!level.info.sha256.empty() || !level.info.title.empty()) {
            LevelInfo info = level.info;
            // The title is filled in on a copy. The level itself stays untitled, so one sent out
            // as Level 3 becomes Level 2 when it moves up a place.
            if (info.title.empty()) info.title = "Level " + std::to_string(number);
            folder.pack.info.levels[number] = std::move(info);
        }
        if (!level.proofFile.empty()) folder.proofs[number] = level.proofFile;
    }
    return folder;
}

// Texts come from memory, never from the files being replaced, so two levels can trade numbers
// without renaming through a spare name. A failure part way leaves the files written so far.
bool PackDocument::writeFolder(const QString& folder, QString& error) {
    const LevelFolder numbered = asLevelFolder();
    // A file that already holds the right text is left untouched.
    for (const auto& [number, text] : numbered.pack.levels)
        if (readWhole(levelFileIn(folder, number)) != text)
            if (!writeWhole(levelFileIn(folder, number), text, error)) return false;
    // Runs over every number a pack may have, not just those in use, to clear what a longer list
    // left behind. Cut from 5 levels to 3, the folder loses lvl4.txt and lvl5.txt and their
    // proofs. Removing a file that is not there does nothing.
    for (int number = 1; number <= kPackLevelLimit; ++number) {
        const auto proof = numbered.proofs.find(number);
        if (proof != numbered.proofs.end()) {
            if (!writeWhole(proofFileIn(folder, number), proof->second, error)) return false;
        } else {
            QFile::remove(proofFileIn(folder, number));  // it moved with its level, or went with it
        }
        if (number > count()) QFile::remove(levelFileIn(folder, number));
    }
    return writeWhole(QDir(folder).filePath(QString::fromLatin1(kPackInfoName.data(), kPackInfoName.size())),
                      write_pack_info(numbered.pack.info), error);
}

bool PackDocument::save(QString& error) {
    if (!isOpen()) return false;
    if (levels_.empty()) {
        error = tr("A pack holds at least one level.");
        return false;
    }
    // Checked before anything is written, since the clearing loop in writeFolder goes no further
    // than the limit.
    if (count() > kPackLevelLimit) {
        error = tr("A pack holds at most %1 levels.").arg(kPackLevelLimit);
        return false;
    }
    // For an archive this updates the temporary folder, so the files under edit carry the new
    // numbers too. The archive itself is written after it.
    if (!writeFolder(folder_, error)) return false;
    if (archive_) {
        try {
            const LevelFolder numbered = asLevelFolder();
            save_pack(numbered.pack, source_.toStdString());
        } catch (const std::exception& failure) {
            error = tr("The pack could not be written: %1").arg(QString::fromUtf8(failure.what()));
            return false;
        }
    }
    // Done only once all writing has succeeded, so a failed save keeps the old paths and the
    // unsaved mark. This is also where added and duplicated levels first get a file.
    for (int i = 0; i < count(); ++i) levels_[static_cast<std::size_t>(i)]->file = levelFileIn(folder_, i + 1);
    metaChanged_ = false;
    undo_.setClean();
    emit changed();
    return true;
}

int PackDocument::indexOfFile(const QString& path) const {
    // A level made from nothing has an empty path and belongs to no pack.
    if (path.isEmpty()) return -1;
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < count(); ++i)
        if (QFileInfo(levels_[static_cast<std::size_t>(i)]->file).absoluteFilePath() == wanted) return i;
    return -1;
}

void PackDocument::levelSaved(const QString& path) {
    const int index = indexOfFile(path);
    if (index < 0) return;
    PackLevel& level = *levels_[static_cast<std::size_t>(index)];
    const std::string text = readWhole(path);
    // Also reached when a level is merely opened, and then the text is equal and nothing is marked
    // as changed. The info is left alone: its hash no longer fits a new text, so proven() and
    // rated() turn false by themselves.
    if (text.empty() || text == level.text) return;
    level.text = text;
    metaChanged_ = true;
    emit changed();
}

// The index must be valid; both callers check it. Proof and rating share one hash, so a result for
// a new text must drop both before the hash moves on. Otherwise keeping a rating for text B would
// make an old proof of text A look like a proof of B. The title stays.
LevelInfo& PackDocument::infoFor(int index, const std::string& text) {
    LevelInfo& info = levels_[static_cast<std::size_t>(index)]->info;
    const std::string hash = sha256_hex(text);
    if (info.sha256 != hash) {
        info.sha256 = hash;  // what was kept belonged to another text
        info.proof.reset();
        info.rating = nullptr;
    }
    return info;
}

void PackDocument::keepProof(const QString& path, const std::string& text, const Proof& proof) {
    const int index = indexOfFile(path);
    if (index < 0) return;
    // The text may be that of unsaved edits. proven() then stays false until levelSaved brings in
    // a text with the same hash.
    infoFor(index, text).proof = proof;
    metaChanged_ = true;
    emit changed();
}

void PackDocument::keepRating(const QString& path, const std::string& text, const nlohmann::ordered_json& rating) {
    const int index = indexOfFile(path);
    if (index < 0) return;
    infoFor(index, text).rating = rating;
    metaChanged_ = true;
    emit changed();
}

}  // namespace zorblax::edit
