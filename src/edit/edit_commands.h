#pragma once
// The undo commands: every change of a level is one of these.

#include <QUndoCommand>
#include <vector>

#include "edit/level_document.h"

namespace zorblax::edit {

struct ItemChange {
    ItemRef ref;
    ItemState before, after;
};

// Items moved, resized, retyped or given a guard. Changes pushed with the same
// `gesture` (one drag of the mouse) merge into one step.
class ChangeItems : public QUndoCommand {
public:
    ChangeItems(LevelDocument& doc, const QString& text, std::vector<ItemChange> changes, int gesture = 0);
    void undo() override;
    void redo() override;
    int id() const override { return gesture_ ? kId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int kId = 1;
    void apply(bool forward);
    LevelDocument& doc_;
    std::vector<ItemChange> changes_;
    int gesture_;
};

// Boxes and melons added (or, with `adding` false, deleted). The selection follows:
// what is added is selected, what is deleted is dropped from it.
class AddOrRemoveItems : public QUndoCommand {
public:
    AddOrRemoveItems(LevelDocument& doc, const QString& text, LevelDocument::Insertion items, bool adding);
    void undo() override { apply(!adding_); }
    void redo() override { apply(adding_); }

private:
    void apply(bool add);
    LevelDocument& doc_;
    LevelDocument::Insertion items_;
    bool adding_;
};

// The whole level replaced by another (a level pasted as text); the file it is saved to
// stays the same.
class ReplaceLevel : public QUndoCommand {
public:
    ReplaceLevel(LevelDocument& doc, const QString& text, LevelData level);
    void undo() override { apply(before_); }
    void redo() override { apply(after_); }

private:
    void apply(const LevelData& level);
    LevelDocument& doc_;
    LevelData before_, after_;
};

// A new gesture number for each drag, so that separate drags stay separate steps.
int nextGesture();

}  // namespace zorblax::edit
