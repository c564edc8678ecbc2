/*
 * Holds the level being edited with its path, undo stack and selection, and finds, reads and
 * changes its items. Items are named by kind and index, so a reference can come to mean another
 * item once something is inserted or removed before it. level_.boxes and level_.guards run in
 * parallel and have to change together. setState, insert, remove and setLevel do not call
 * touched() themselves; until it is called, levelChanged is not sent and faults() can return the
 * old answer.
 */
#include "edit/level_document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <variant>

#include "game/form.h"
#include "level/level_writer.h"

namespace zorblax::edit {

namespace {

LevelData designLevel() {
    const Form1 design;
    LevelData level;
    level.start_x = rounded(design.player.Left);
    level.start_y = rounded(design.player.Top);
    const Shape& exit = design.Box[0];
    level.boxes.push_back({exit.Left, exit.Top, exit.Width, exit.Height});
    level.guards.push_back(false);
    return level;
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The same box with a width and a height of at least 0.
LevelBox normalised(LevelBox b) {
    // left has to move before the sign is turned: left 500 with width -200 becomes left 300 with
    // width 200.
    if (b.width < 0) b.left += b.width, b.width = -b.width;
    if (b.height < 0) b.top += b.height, b.height = -b.height;
    return b;
}

}  // namespace

LevelDocument::LevelDocument(QObject* parent) : QObject(parent) {
    level_ = designLevel();
    connect(&undo_, &QUndoStack::cleanChanged, this, &LevelDocument::fileChanged);
}

// The undo history belongs to the old level and goes first. The selection is emptied before
// touched(), so a listener to levelChanged finds no reference to an item of the old level.
// fileChanged is sent outright because an undo stack that was already clean sends no cleanChanged.
void LevelDocument::replaceLevel(LevelData level, const QString& path) {
    undo_.clear();
    level_ = std::move(level);
    path_ = path;
    selection_.clear();
    touched();
    emit selectionChanged();
    emit fileChanged();
}

void LevelDocument::newLevel() { replaceLevel(designLevel(), QString()); }

bool LevelDocument::open(const QString& path, QString& error) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read: %2").arg(name, file.errorString());
        return false;
    }
    LevelData level;
    // Reading stops at the limit, which is enough for readLevelText to refuse a longer file
    // without loading all of it. The document is not touched until the parse has succeeded.
    if (!readLevelText(file.read(static_cast<qint64>(kLevelFileLimit)), name, level, error)) return false;
    replaceLevel(std::move(level), QFileInfo(path).absoluteFilePath());
    return true;
}

// `level` is written only on success and `error` only on failure. A length equal to the limit is
// already too long.
bool LevelDocument::readLevelText(const QByteArray& bytes, const QString& name, LevelData& level, QString& error) {
    if (bytes.size() >= static_cast<qsizetype>(kLevelFileLimit)) {
        error = QStringLiteral("%1 is %2 bytes long or more; the game reads only level files shorter than %3 bytes.")
                    .arg(name)
                    .arg(bytes.size())
                    .arg(kLevelFileLimit);
        return false;
    }
    auto parsed = parse_level(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (auto* problem = std::get_if<LevelProblem>(&parsed)) {
        error = QStringLiteral("The game cannot read %1: %2.").arg(name, QString::fromStdString(problem->what));
        return false;
    }
    level = std::get<LevelData>(std::move(parsed));
    return true;
}

bool LevelDocument::save(const QString& path, QString& error) {
    const std::vector<LevelFault>& wrong = faults();
    if (!wrong.empty()) {
        error = QStringLiteral("The level is not saved: the game could not read it. %1.")
                    .arg(QString::fromStdString(wrong.front().what));
        if (wrong.size() > 1)
            error += QStringLiteral(" (%1 problems in all, listed under Problems.)").arg(wrong.size());
        return false;
    }
    const std::string text = write_level(level_);
    // Written beside the old file and renamed over it: a failure leaves the old file whole.
    QSaveFile file(path);
    // The order counts: commit, which puts the new file in place, is reached only after every byte
    // has been written.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error = QStringLiteral("%1 could not be written: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    // setClean signals only if the stack was not clean, so fileChanged is also sent by hand:
    // saving under another name can change path_ alone.
    undo_.setClean();
    emit fileChanged();
    return true;
}

// Checks the level on the first call after touched() and keeps the answer. The reference is to
// faults_ itself, so a later call can change what it shows.
const std::vector<LevelFault>& LevelDocument::faults() const {
    if (faultsStale_) {
        faults_ = check_level(level_);
        faultsStale_ = false;
    }
    return faults_;
}

bool LevelDocument::exists(ItemRef ref) const {
    switch (ref.kind) {
        case ItemRef::Kind::Box:
            return ref.index >= 0 && at(ref.index) < level_.boxes.size();
        case ItemRef::Kind::Melon:
            return ref.index >= 0 && at(ref.index) < level_.melons.size();
        case ItemRef::Kind::Start:
            return true;
    }
    return false;
}

// Melons and the start have no size in the level, so theirs come from constants. A reference to no
// item gives a default ItemState.
ItemState LevelDocument::state(ItemRef ref) const {
    if (!exists(ref)) return {};
    switch (ref.kind) {
        case ItemRef::Kind::Box: {
            const LevelBox& b = level_.boxes[at(ref.index)];
            return {b.left, b.top, b.width, b.height, level_.guards[at(ref.index)]};
        }
        case ItemRef::Kind::Melon: {
            const LevelMelon& m = level_.melons[at(ref.index)];
            return {m.left, m.top, kMelonSize, kMelonSize, false};
        }
        case ItemRef::Kind::Start:
            return {static_cast<float>(level_.start_x), static_cast<float>(level_.start_y), kPlayerSize, kPlayerSize,
                    false};
    }
    return {};
}

QRectF LevelDocument::rect(ItemRef ref) const {
    const ItemState s = state(ref);
    return QRectF(s.left, s.top, s.width, s.height).normalized();
}

// The start wins over melons and melons over boxes; within a kind the highest index wins. `found`
// is left alone when nothing is hit.
bool LevelDocument::itemAt(QPointF twips, ItemRef& found) const {
    const ItemRef start{ItemRef::Kind::Start, 0};
    if (rect(start).contains(twips)) {
        found = start;
        return true;
    }
    for (int i = static_cast<int>(level_.melons.size()) - 1; i >= 0; --i)
        if (rect({ItemRef::Kind::Melon, i}).contains(twips)) {
            found = {ItemRef::Kind::Melon, i};
            return true;
        }
    for (int i = static_cast<int>(level_.boxes.size()) - 1; i >= 0; --i)
        if (rect({ItemRef::Kind::Box, i}).contains(twips)) {
            found = {ItemRef::Kind::Box, i};
            return true;
        }
    return false;
}

ItemSet LevelDocument::itemsIn(const QRectF& twips) const {
    ItemSet items;
    for (const ItemRef& ref : allBoxesAndMelons())
        if (rect(ref).intersects(twips)) items.insert(ref);
    const ItemRef start{ItemRef::Kind::Start, 0};
    if (rect(start).intersects(twips)) items.insert(start);
    return items;
}

ItemSet LevelDocument::allBoxesAndMelons() const {
    ItemSet items;
    for (int i = 0; i < static_cast<int>(level_.boxes.size()); ++i) items.insert({ItemRef::Kind::Box, i});
    for (int i = 0; i < static_cast<int>(level_.melons.size()); ++i) items.insert({ItemRef::Kind::Melon, i});
    return items;
}

QRectF LevelDocument::bounds() const {
    QRectF all = rect({ItemRef::Kind::Start, 0});
    for (const ItemRef& ref : allBoxesAndMelons()) all = all.united(rect(ref));
    return all;
}

// Drops references to items that do not exist, and stays silent when the selection is the same, so
// a listener that sets it again starts no loop.
void LevelDocument::setSelection(const ItemSet& items) {
    ItemSet kept;
    for (const ItemRef& ref : items)
        if (exists(ref)) kept.insert(ref);
    if (kept == selection_) return;
    selection_ = std::move(kept);
    emit selectionChanged();
}

void LevelDocument::setState(ItemRef ref, const ItemState& s) {
    if (!exists(ref)) return;
    switch (ref.kind) {
        case ItemRef::Kind::Box:
            level_.boxes[at(ref.index)] = normalised({s.left, s.top, s.width, s.height});
            level_.guards[at(ref.index)] = s.guard;
            break;
        case ItemRef::Kind::Melon:
            level_.melons[at(ref.index)] = {s.left, s.top};
            break;
        case ItemRef::Kind::Start:
            // the start is read as a whole number: it cannot hold more
            level_.start_x = rounded(s.left);
            level_.start_y = rounded(s.top);
            break;
    }
}

// Unlike replaceLevel, keeps the undo stack and the path, so a command on that stack can use it.
void LevelDocument::setLevel(const LevelData& level) {
    level_ = level;
    selection_.clear();
    emit selectionChanged();
}

// Indices are the places the items have afterwards, so they must rise: X at 1 and Y at 3 put into
// A B C give A X B C, then A X B Y C. An index past the end appends.
void LevelDocument::insert(const Insertion& items) {
    for (const auto& [index, s] : items.boxes) {
        const auto pos = static_cast<std::ptrdiff_t>(std::min(at(index), level_.boxes.size()));
        level_.boxes.insert(level_.boxes.begin() + pos, normalised({s.left, s.top, s.width, s.height}));
        level_.guards.insert(level_.guards.begin() + pos, s.guard);
    }
    for (const auto& [index, s] : items.melons) {
        const auto pos = static_cast<std::ptrdiff_t>(std::min(at(index), level_.melons.size()));
        level_.melons.insert(level_.melons.begin() + pos, LevelMelon{s.left, s.top});
    }
}

// Takes back an insert of the same items, last one first so that the lower indices stay right:
// from A X B Y C it takes 3, then 1, and leaves A B C. Taking 1 first would shift Y to 2, and
// index 3 would then hit C.
void LevelDocument::remove(const Insertion& items) {
    for (auto it = items.boxes.rbegin(); it != items.boxes.rend(); ++it) {
        if (!exists({ItemRef::Kind::Box, it->first})) continue;
        level_.boxes.erase(level_.boxes.begin() + it->first);
        level_.guards.erase(level_.guards.begin() + it->first);
    }
    for (auto it = items.melons.rbegin(); it != items.melons.rend(); ++it)
        if (exists({ItemRef::Kind::Melon, it->first})) level_.melons.erase(level_.melons.begin() + it->first);
}

// Marks the faults stale before the signal, so a listener that asks for faults() gets those of the
// changed level.
void LevelDocument::touched() {
    ++revision_;
    faultsStale_ = true;
    emit levelChanged();
}

}  // namespace zorblax::edit
