#pragma once
// The editor's main window: the canvas in the middle, the tools, the property panel and
// the list of problems beside it, menus and a status line that says whether the level as
// it stands is proven winnable.

#include <QMainWindow>
#include <memory>

#include "edit/canvas_tools.h"
#include "edit/game_launcher.h"
#include "edit/level_canvas.h"
#include "edit/level_document.h"
#include "edit/proof_runner.h"
#include "edit/property_panel.h"
#include "render/picture_store.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSpinBox;

namespace zorblax::edit {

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
    QListWidget* problemList() const { return problems_; }
    QString proofStatus() const;
    QString lastMessage() const { return lastMessage_; }
    QAction* action(const QString& objectName) const;
    ProofRunner& proofRunner() { return proof_; }
    GameLauncher& launcher() { return launcher_; }

    void prove();
    void play();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildActions();
    void buildMenus();
    void buildDocks();
    void newLevel();
    void openDialog();
    bool save();
    bool saveAsDialog();
    bool maybeSave();
    void rememberRecent(const QString& path);
    void refreshRecent();
    void refreshTitle();
    void refreshProblems();
    void refreshProof();
    void problemClicked(QListWidgetItem* item);
    void proofFinished(const ProofResult& result);
    void copy();
    void paste();
    void tell(const QString& message);                          // in the status line
    void refuse(const QString& title, const QString& message);  // a message box that does not block
    void findPictures();

    LevelDocument doc_;
    render::PictureStore pictures_;
    QString pictureFolder_;
    LevelCanvas* canvas_;
    PropertyPanel* properties_ = nullptr;
    QListWidget* problems_ = nullptr;
    QLabel* proofLabel_;
    QLabel* pointerLabel_;
    QLabel* zoomLabel_;
    QSpinBox* gridBox_ = nullptr;
    QMenu* recentMenu_ = nullptr;

    SelectTool selectTool_;
    BoxTool boxTool_;
    MelonTool melonTool_;
    StartTool startTool_;

    ProofRunner proof_;
    GameLauncher launcher_;
    quint64 provedRevision_ = ~quint64{0};
    std::shared_ptr<const ProofResult> lastProof_;
    QString proofProgress_;
    QString lastMessage_;
    int pasteCount_ = 0;
};

}  // namespace zorblax::edit
