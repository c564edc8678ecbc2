#pragma once
// The editor's main window: the canvas in the middle, the tools, the property panel and
// the list of problems beside it, menus and a status line that says whether the level as
// it stands is proven winnable. It puts together the parts that do each job.

#include <QMainWindow>

#include "edit/editor_messages.h"
#include "edit/game_launcher.h"
#include "edit/level_canvas.h"
#include "edit/level_document.h"
#include "edit/picture_folder.h"
#include "edit/proof_runner.h"

class QAction;
class QLabel;
class QListWidget;

namespace zorblax::edit {

class FileController;
class PackView;
class ProblemList;
class ProofStatus;
class PropertyPanel;
class ReachCheck;
class RatingStatus;
class ToolPalette;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens `path` as the level being edited; a file the game cannot read shows why.
    bool openFile(const QString& path);
    bool saveTo(const QString& path);  // false (with a message) when refused or failed

    LevelDocument& document() { return doc_; }
    LevelCanvas* canvas() const { return canvas_; }
    QListWidget* problemList() const;
    QString proofStatus() const;
    QString lastMessage() const { return messages_.last(); }
    QAction* action(const QString& objectName) const;
    ProofRunner& proofRunner() { return proof_; }
    GameLauncher& launcher() { return launcher_; }
    ReachCheck& reachCheck() { return *reach_; }
    RatingStatus& ratingStatus() { return *ratingStatus_; }
    PackView& packView() { return *packView_; }

    void prove();
    void play();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildActions();
    void buildMenus();
    void buildDocks();
    void buildStatusLine();
    void findPictures();
    void refreshTitle();

    LevelDocument doc_;
    PictureFolder pictures_;
    EditorMessages messages_{*this};
    ProofRunner proof_;
    GameLauncher launcher_;

    LevelCanvas* canvas_;
    FileController* files_;
    ProofStatus* proofStatus_;
    RatingStatus* ratingStatus_;
    PackView* packView_ = nullptr;
    ToolPalette* tools_ = nullptr;
    PropertyPanel* properties_ = nullptr;
    ProblemList* problems_ = nullptr;
    ReachCheck* reach_ = nullptr;
};

}  // namespace zorblax::edit
