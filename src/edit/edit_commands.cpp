/*
 * Carries out undo and redo by writing stored states or items into the document, both through one
 * `apply` per command. Each `apply` calls `touched()` once its changes to the level are complete,
 * not once per item.
 */
#include "edit/edit_commands.h"

namespace zorblax::edit {

int nextGesture() {
    static int gesture = 0;
    return ++gesture;
}

ChangeItems::ChangeItems(LevelDocument& doc, const QString& text, std::vector<ItemChange> changes, int gesture)
    : QUndoCommand(text), doc_(doc), changes_(std::move(changes)), gesture_(gesture) {}

void ChangeItems::apply(bool forward) {
    for (const ItemChange& c : changes_) doc_.setState(c.ref, forward ? c.after : c.before);
    doc_.touched();
}

void ChangeItems::undo() { apply(false); }
void ChangeItems::redo() { apply(true); }

// Qt asks this only of commands with equal ids other than -1, so changes with gesture 0 stay
// separate. The items must match in the same order, since states are paired by position.
bool ChangeItems::mergeWith(const QUndoCommand* other) {
    const auto* o = dynamic_cast<const ChangeItems*>(other);
    if (!o || o->gesture_ != gesture_ || o->changes_.size() != changes_.size()) return false;
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        if (o->changes_[i].ref != changes_[i].ref) return false;
    }
    // the first step's "before" stays; the drag's latest place is the "after"
    for (std::size_t i = 0; i < changes_.size(); ++i) changes_[i].after = o->changes_[i].after;
    bool unchanged = true;
    for (const ItemChange& c : changes_) unchanged = unchanged && c.before == c.after;
    // A drag that ends where it began changes nothing, and the undo stack drops an obsolete
    // command.
    setObsolete(unchanged);
    return true;
}

AddOrRemoveItems::AddOrRemoveItems(LevelDocument& doc, const QString& text, LevelDocument::Insertion items, bool adding)
    : QUndoCommand(text), doc_(doc), items_(std::move(items)), adding_(adding) {}

void AddOrRemoveItems::apply(bool add) {
    ItemSet affected;
    for (const auto& b : items_.boxes) affected.insert({ItemRef::Kind::Box, b.first});
    for (const auto& m : items_.melons) affected.insert({ItemRef::Kind::Melon, m.first});
    // The selection is set after inserting and cleared before removing, so it does not refer to
    // items that are not in the level.
    if (add) {
        doc_.insert(items_);
        doc_.touched();
        doc_.setSelection(affected);
    } else {
        doc_.setSelection({});
        doc_.remove(items_);
        doc_.touched();
    }
}

ReplaceLevel::ReplaceLevel(LevelDocument& doc, const QString& text, LevelData level)
    : QUndoCommand(text), doc_(doc), before_(doc.level()), after_(std::move(level)) {}

void ReplaceLevel::apply(const LevelData& level) {
    doc_.setLevel(level);
    doc_.touched();
}

}  // namespace zorblax::edit
