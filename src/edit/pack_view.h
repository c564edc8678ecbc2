#pragma once
// The pack view: the levels of a pack as a list, each with a small picture (drawn by the
// game's painter), its proof status and its rating; buttons to add, duplicate, remove and
// reorder levels and to save the pack; a level opens in the editor with a double click.
// It keeps in the pack the proofs and ratings the editor finds for the pack's levels, and
// exports the pack as a .zorblax file.

#include <QIcon>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "edit/pack_document.h"
#include "edit/pack_exporter.h"

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zorblax::edit {

class EditorMessages;
class LevelDocument;
class PictureFolder;
class ProofRunner;
class RatingStatus;
struct ProofResult;
struct RateResult;

class PackView : public QWidget {
    Q_OBJECT
public:
    // `openLevel` opens a level file in the editor (asking first about unsaved changes);
    // false when it did not. The actions "open_pack", "open_pack_folder" and "export_pack"
    // go to `window`.
    PackView(LevelDocument& doc, const PictureFolder& pictures, ProofRunner& proofs, RatingStatus& ratings,
             EditorMessages& messages, std::function<bool(const QString&)> openLevel, QWidget* window);

    PackDocument& pack() { return pack_; }
    QListWidget* list() const { return list_; }
    PackExporter& exporter() { return exporter_; }

    bool openPack(const QString& path);  // a folder or a .zorblax file
    bool savePack();
    // Starts writing the pack to `path` as zorblax-pack make would; says when it is done.
    bool exportTo(const QString& path);

signals:
    void opened();  // a pack was opened: the window shows the view

private:
    void refresh();
    int current() const;  // the selected level's index, or -1
    void openSelected();
    std::string editedText() const;
    void proofFound(const ProofResult& result);
    void ratingFound(const RateResult& result);
    QIcon thumbnail(const std::string& text);

    LevelDocument& doc_;
    const PictureFolder& pictures_;
    EditorMessages& messages_;
    std::function<bool(const QString&)> openLevel_;
    PackDocument pack_;
    PackExporter exporter_;
    QLineEdit* title_;
    QLineEdit* author_;
    QListWidget* list_;
    std::map<std::string, QIcon> thumbnails_;  // by the level's text
};

}  // namespace zorblax::edit
