#pragma once
// The level being edited: it owns the level's fields and their undo history, and knows
// the selection and the file. Every change goes through an undo command.

#include <QObject>
#include <QRectF>
#include <QString>
#include <QUndoStack>
#include <vector>

#include "edit/item_ref.h"
#include "level/level_check.h"
#include "level/level_file.h"

namespace zorblax::edit {

// Sizes the game gives the things the file only places (twips).
constexpr float kMelonSize = 210;
constexpr float kPlayerSize = 570;

class LevelDocument : public QObject {
    Q_OBJECT
public:
    explicit LevelDocument(QObject* parent = nullptr);

    const LevelData& level() const { return level_; }
    QUndoStack* undoStack() { return &undo_; }

    // A level made from nothing: the exit where the window's design has it and the
    // player's start at the design's place. No file yet.
    void newLevel();
    // Reads a level file as the game does. False, with a sentence in `error`, for a file
    // the game could not use either.
    bool open(const QString& path, QString& error);
    // Reads the text of a whole level file (`name` says where it came from, for the
    // message) as the game's loader would. False, with a sentence in `error`, for text the
    // game could not use.
    static bool readLevelText(const QByteArray& bytes, const QString& name, LevelData& level, QString& error);
    // Writes the level, all or nothing. Refuses a level the game could not read.
    bool save(const QString& path, QString& error);
    QString filePath() const { return path_; }
    bool isModified() const { return !undo_.isClean(); }

    // What stops the game from reading the level; empty when it can be saved.
    const std::vector<LevelFault>& faults() const;
    // Goes up with every change of the level, so that a proof can tell it is stale.
    quint64 revision() const { return revision_; }

    // ---- items
    bool exists(ItemRef ref) const;
    ItemState state(ItemRef ref) const;
    QRectF rect(ItemRef ref) const;  // twips
    // The frontmost item under `twips`, as drawn: the start, then melons, then boxes.
    bool itemAt(QPointF twips, ItemRef& found) const;
    ItemSet itemsIn(const QRectF& twips) const;
    ItemSet allBoxesAndMelons() const;
    QRectF bounds() const;  // every item, twips

    // ---- selection
    const ItemSet& selection() const { return selection_; }
    void setSelection(const ItemSet& items);

    // ---- raw changes, for the undo commands only
    // A box given a negative width or height is turned round to the same place with a
    // positive one, however the size came about: typed, dragged past the other edge or
    // pasted.
    void setState(ItemRef ref, const ItemState& s);
    void setLevel(const LevelData& level);  // the whole level at once; the file stays
    struct Insertion {
        std::vector<std::pair<int, ItemState>> boxes;   // final index, box; ascending
        std::vector<std::pair<int, ItemState>> melons;  // final index, melon; ascending
    };
    void insert(const Insertion& items);
    void remove(const Insertion& items);
    void touched();  // after a command's change: tells the views

signals:
    void levelChanged();
    void selectionChanged();
    void fileChanged();  // path or unsaved mark

private:
    void replaceLevel(LevelData level, const QString& path);

    LevelData level_;
    QUndoStack undo_;
    ItemSet selection_;
    QString path_;
    quint64 revision_ = 0;
    mutable std::vector<LevelFault> faults_;
    mutable bool faultsStale_ = true;
};

}  // namespace zorblax::edit
