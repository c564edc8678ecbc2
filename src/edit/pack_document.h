#pragma once
// The level pack being arranged: its levels in order, each with what the pack knows of it
// (title, proof, rating, tied to the level's text by its hash), the pack's title, author
// and pictures, and the undo history of the arranging. It is read from a folder or a
// .zorblax file and saved back there, the levels numbered afresh from 1 in list order.
//
// The levels are edited as files: a folder pack's own files, or those of a working folder
// a .zorblax file is unpacked into for as long as it is open.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUndoStack>
#include <memory>
#include <string>
#include <vector>

#include "pack/folder_reader.h"
#include "pack/pack.h"

namespace zorblax::edit {

struct PackLevel {
    std::string text;       // the level file's bytes
    LevelInfo info;         // its proof and rating hold while info.sha256 is the text's hash
    std::string proofFile;  // the text of its lvlN.proof.txt, where the folder had one
    QString file;           // where the level now is on disk; empty until the pack is saved

    bool proven() const;  // a proof is kept for the text as it is (not yet played)
    bool rated() const;   // a rating is kept for the text as it is
};

class PackDocument : public QObject {
    Q_OBJECT
public:
    explicit PackDocument(QObject* parent = nullptr);
    ~PackDocument() override;

    // A folder of levels, or a .zorblax file. False, with a sentence in `error`, when it
    // cannot be read; the pack open before stays as it was.
    bool open(const QString& path, QString& error);
    bool isOpen() const { return !source_.isEmpty(); }
    QString source() const { return source_; }
    bool isModified() const { return !undo_.isClean() || metaChanged_; }

    // Writes the levels as lvl1.txt ... lvlN.txt in list order (and pack.json) where the
    // pack came from; a .zorblax file is written again whole. All or nothing per file.
    bool save(QString& error);

    QUndoStack* undoStack() { return &undo_; }
    int count() const { return static_cast<int>(levels_.size()); }
    const PackLevel& level(int index) const { return *levels_[static_cast<std::size_t>(index)]; }

    QString title() const { return QString::fromStdString(title_); }
    QString author() const { return QString::fromStdString(author_); }
    void setTitle(const QString& title);
    void setAuthor(const QString& author);

    // ---- the arranging; each is one undo step
    void addLevel(int at, const std::string& text);
    void duplicateLevel(int index);
    void removeLevel(int index);
    void moveLevel(int from, int to);

    // The pack as a folder of levels numbered in list order, as zorblax-pack make reads one.
    LevelFolder asLevelFolder() const;

    // ---- what the editor learns of a level it opened from this pack (by its file)
    int indexOfFile(const QString& path) const;  // -1 when none
    void levelSaved(const QString& path);        // the file changed on disk: read it again
    void keepProof(const QString& path, const std::string& text, const Proof& proof);
    void keepRating(const QString& path, const std::string& text, const nlohmann::ordered_json& rating);

    // The list holds each level once, shared with the undo history, so that a level saved
    // from the editor stays saved whatever order is undone or redone.
    using Levels = std::vector<std::shared_ptr<PackLevel>>;
    // Replaces the whole list; for the undo commands only.
    void setLevels(Levels levels);

signals:
    void changed();  // the list, a level or the pack's facts

private:
    void arrange(const QString& what, Levels after);
    LevelInfo& infoFor(int index, const std::string& text);
    bool writeFolder(const QString& folder, QString& error);

    QString source_;
    bool archive_ = false;
    std::unique_ptr<QTemporaryDir> working_;  // where a .zorblax file's levels are edited
    QString folder_;                          // where the level files are
    std::string title_, author_;
    bool metaChanged_ = false;
    std::map<std::string, std::string> pictures_;
    Levels levels_;
    QUndoStack undo_;
};

}  // namespace zorblax::edit
