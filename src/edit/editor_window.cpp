/*
 * Builds the level editor's main window and joins its parts, which share one document, one picture
 * folder and one outlet for messages, held as members. The constructor makes the canvas, files,
 * proof and rating first, then the status line, actions, menus and docks. That order matters: the
 * menus find actions by object name, and the docks take widgets made earlier. After that, signals
 * do the work: the document drives the title and which actions are enabled, a chosen problem moves
 * the canvas, and file events refit the view.
 */
#include "edit/editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>

#include "edit/canvas_tools.h"
#include "edit/file_controller.h"
#include "edit/level_clipboard.h"
#include "edit/pack_view.h"
#include "edit/problem_list.h"
#include "edit/proof_status.h"
#include "edit/property_panel.h"
#include "edit/reach_check.h"
#include "edit/rating_panel.h"
#include "edit/rating_status.h"
#include "edit/test_from_here.h"
#include "edit/tool_palette.h"
#include "edit/window_action.h"

namespace zorblax::edit {

namespace {

constexpr double kZoomStep = 1.25;
constexpr QSize kFirstSize(1280, 860);  // pixels

// Fills `menu` or `bar` with the named actions; an empty name is a separator.
template <typename MenuOrBar>
void addNamed(MenuOrBar* to, const EditorWindow& window, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (*name)
            to->addAction(window.action(name));
        else
            to->addSeparator();
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    canvas_ = new LevelCanvas(doc_, pictures_.store(), this);
    canvas_->setObjectName("canvas");
    setCentralWidget(canvas_);
    files_ = new FileController(doc_, pictures_, messages_, this);
    proofStatus_ = new ProofStatus(doc_, proof_, *canvas_, messages_, this);
    ratingStatus_ = new RatingStatus(doc_, *canvas_, messages_, this);
    // Esc stops whatever runs, the proof and the rating alike: the same key on both cancel
    // actions would be ambiguous while both run, and Qt then triggers neither.
    QAction* stop = addWindowAction(this, "stop", tr("Stop"), tr("Stop the proof and the rating"),
                                    QKeySequence(Qt::Key_Escape));
    // The cancel actions are looked up at each press, and one that is missing or disabled is
    // passed over, so Esc does nothing when neither can be cancelled.
    connect(stop, &QAction::triggered, this, [this] {
        for (const char* name : {"cancel_proof", "cancel_rating"})
            if (QAction* cancel = action(QString::fromLatin1(name)); cancel && cancel->isEnabled()) cancel->trigger();
    });
    buildStatusLine();
    buildActions();
    buildMenus();
    buildDocks();
    findPictures();

    connect(&doc_, &LevelDocument::fileChanged, this, &EditorWindow::refreshTitle);
    connect(files_, &FileController::newLevelBegun, canvas_, &LevelCanvas::fitWindow);
    // The pictures are looked for again because the search depends on the document's path, which
    // the opened file has just set.
    connect(files_, &FileController::fileOpened, this, [this] {
        findPictures();
        canvas_->fitLevel();
    });
    connect(&launcher_, &GameLauncher::gameEnded, this, [this] { messages_.tell(tr("The game has ended.")); });

    canvas_->setFocus();  // arrows nudge and Space pans from the start
    refreshTitle();
    resize(kFirstSize);
}

// The members are destroyed after this body but before the base class deletes the child widgets,
// so for a while the children outlive the document, the proof and the launcher they refer to. No
// child's destructor may use them.
EditorWindow::~EditorWindow() {
    // What dies with the window below may still signal (the undo stack as it clears, a
    // game ended as its process goes); nothing of the window may answer by then.
    launcher_.disconnect();
    proof_.disconnect();
    ratingStatus_->disconnect();
    doc_.undoStack()->disconnect();
    doc_.disconnect();
}

QAction* EditorWindow::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

QListWidget* EditorWindow::problemList() const { return problems_; }

QString EditorWindow::proofStatus() const { return proofStatus_->text(); }

// Replaces the level without asking about unsaved changes: a caller that could lose some must call
// maybeSave() first, as the pack view's callback does.
bool EditorWindow::openFile(const QString& path) { return files_->openFile(path); }

bool EditorWindow::saveTo(const QString& path) { return files_->saveTo(path); }

void EditorWindow::prove() { proofStatus_->prove(); }

// The window's own actions; those of the files, the clipboard, the proof and the tools
// come with their parts.
void EditorWindow::buildActions() {
    auto add = [this](const char* name, const QString& text, const QString& tip, auto slot,
                      QKeySequence key = QKeySequence()) {
        QAction* a = addWindowAction(this, name, text, tip, key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(
        "quit", tr("&Quit"), tr("Close the editor"), [this] { close(); }, QKeySequence::Quit);

    // The stack makes these two actions itself, so that it can enable them and add the command's
    // text to their names. The object name, the shortcut and the place in the window are therefore
    // set by hand; without the names buildMenus() would not find them.
    QAction* undo = doc_.undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setObjectName("undo");
    undo->setShortcut(QKeySequence::Undo);
    undo->setToolTip(tr("Undo the last change"));
    addAction(undo);
    QAction* redo = doc_.undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setObjectName("redo");
    redo->setShortcut(QKeySequence::Redo);
    redo->setToolTip(tr("Redo what was undone"));
    addAction(redo);

    new LevelClipboard(doc_, *canvas_, messages_, this);
    QAction* remove = add(
        "delete", tr("&Delete"), tr("Delete the selected boxes and melons (never the exit)"),
        [this] {
            // Read before the deletion, which may change the selection. With box 0 and box 3
            // selected this is true, and the message explains why the exit is still there.
            const bool exitSelected = doc_.selection().count({ItemRef::Kind::Box, 0}) > 0;
            selection_edits::deleteSelected(doc_);
            if (exitSelected) messages_.tell(tr("The exit (box 0) is part of every level: it stays."));
        },
        QKeySequence::Delete);
    add(
        "select_all", tr("Select &All"), tr("Select every box and melon"),
        [this] { doc_.setSelection(doc_.allBoxesAndMelons()); }, QKeySequence::SelectAll);
    QAction* guard = add(
        "guard", tr("&Guard on Box"), tr("Put a guard on the selected boxes, or take it off (G)"),
        [this] { selection_edits::toggleGuards(doc_); }, QKeySequence(Qt::Key_G));
    // offered only when there is something for them to act on
    auto enableForSelection = [this, remove, guard] {
        // The start sets neither flag, so a selection of the start alone disables both actions.
        // The exit counts as a box: with it alone selected Delete stays enabled, and using it
        // tells why the exit stays.
        bool boxes = false, melons = false;
        for (const ItemRef& ref : doc_.selection()) {
            boxes = boxes || ref.kind == ItemRef::Kind::Box;
            melons = melons || ref.kind == ItemRef::Kind::Melon;
        }
        remove->setEnabled(boxes || melons);
        guard->setEnabled(boxes);
    };
    connect(&doc_, &LevelDocument::selectionChanged, this, enableForSelection);
    // Run once by hand, because a new action starts out enabled and the connection has brought no
    // selection change yet.
    enableForSelection();

    add(
        "fit_level", tr("Fit &Level"), tr("Show the whole level"), [this] { canvas_->fitLevel(); },
        QKeySequence(Qt::CTRL | Qt::Key_0));
    add(
        "fit_window", tr("Fit &Window"), tr("Show the game's window, 875 x 688"), [this] { canvas_->fitWindow(); },
        QKeySequence(Qt::CTRL | Qt::Key_9));
    add(
        "zoom_in", tr("Zoom &In"), tr("Look closer"),
        [this] { canvas_->setZoom(canvas_->zoom() * kZoomStep, canvas_->rect().center()); }, QKeySequence::ZoomIn);
    add(
        "zoom_out", tr("Zoom &Out"), tr("Look from further away"),
        [this] { canvas_->setZoom(canvas_->zoom() / kZoomStep, canvas_->rect().center()); }, QKeySequence::ZoomOut);
    QAction* snap = add(
        "snap", tr("&Snap to Grid"), tr("Snap moves, sizes and new things to the grid (#)"),
        [this](bool on) { canvas_->setSnap(on), canvas_->update(); }, QKeySequence(Qt::Key_NumberSign));
    snap->setCheckable(true);
    // setChecked() emits toggled but not triggered, so the slot above does not run here: the mark
    // agrees with the canvas only if the canvas itself starts with snapping on.
    snap->setChecked(true);

    add(
        "play", tr("P&lay"),
        tr("Play this level in the game (F6). The game always begins at level 1, so it is played as level 1"),
        [this] { play(); }, QKeySequence(Qt::Key_F6));
    new TestFromHere(doc_, *canvas_, launcher_, pictures_, messages_, this);
    // The callback gives false when maybeSave() says no, without reaching openFile(), and also
    // when the file cannot be opened. buildDocks() puts this view in its dock, so it must exist
    // before that runs.
    packView_ = new PackView(
        doc_, pictures_, proof_, *ratingStatus_, messages_,
        [this](const QString& path) { return files_->maybeSave() && openFile(path); }, this);

    tools_ = new ToolPalette(*canvas_, this);
}

// Menus and toolbar share the same action objects, so an action disabled or checked in one looks
// the same in the other. Needs buildActions() to have run, which also sets tools_.
void EditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    addNamed(file, *this, {"new", "open"});
    file->addMenu(files_->recentMenu());
    addNamed(file, *this, {"save", "save_as", "", "open_pack", "open_pack_folder", "export_pack", "", "quit"});

    addNamed(menuBar()->addMenu(tr("&Edit")), *this,
             {"undo", "redo", "", "cut", "copy", "paste", "delete", "", "copy_level", "paste_level", "", "select_all",
              "guard"});
    addNamed(menuBar()->addMenu(tr("&View")), *this, {"fit_level", "fit_window", "zoom_in", "zoom_out", "", "snap"});
    addNamed(menuBar()->addMenu(tr("&Level")), *this,
             {"prove", "cancel_proof", "rate", "cancel_rating", "", "play", "test_from_here"});

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("tools_bar");
    tools->addActions(tools_->actions());
    bar->addActions(tools_->actions());
    bar->addSeparator();
    addNamed(bar, *this, {"guard", "snap"});
    auto* grid = new QSpinBox(this);
    grid->setObjectName("grid_size");
    // The range is set before the value, because a spin box starts with 0 to 99 and would cut a
    // larger grid down to 99. From 15 to 3000 twips is 1 to 200 pixels of the game's window; a
    // typed value between the steps, such as 20, is accepted too.
    grid->setRange(15, 3000);
    grid->setSingleStep(15);
    grid->setValue(canvas_->grid());
    grid->setSuffix(tr(" twips"));
    grid->setToolTip(tr("The grid's step in twips (15 twips are one pixel of the game's window)"));
    connect(grid, &QSpinBox::valueChanged, canvas_, &LevelCanvas::setGrid);
    bar->addWidget(grid);
    bar->addSeparator();
    addNamed(bar, *this, {"fit_level", "fit_window", "", "prove", "cancel_proof", "rate", "cancel_rating", "play"});
}

void EditorWindow::buildDocks() {
    auto* props = new QDockWidget(tr("Properties"), this);
    props->setObjectName("properties_dock");
    properties_ = new PropertyPanel(doc_, props);
    connect(properties_, &PropertyPanel::told, this, [this](const QString& m) { messages_.tell(m); });
    props->setWidget(properties_);
    addDockWidget(Qt::RightDockWidgetArea, props);

    auto* rating = new QDockWidget(tr("Rating"), this);
    rating->setObjectName("rating_dock");
    rating->setWidget(ratingStatus_->panel());
    addDockWidget(Qt::RightDockWidgetArea, rating);

    auto* pack = new QDockWidget(tr("Pack"), this);
    pack->setObjectName("pack_dock");
    pack->setWidget(packView_);
    addDockWidget(Qt::LeftDockWidgetArea, pack);
    pack->hide();  // until a pack is opened
    connect(packView_, &PackView::opened, pack, &QDockWidget::show);

    auto* probs = new QDockWidget(this);
    probs->setObjectName("problems_dock");
    reach_ = new ReachCheck(doc_, this);
    problems_ = new ProblemList(doc_, *reach_, probs);
    probs->setWindowTitle(problems_->title());
    connect(problems_, &ProblemList::titleChanged, probs, &QDockWidget::setWindowTitle);
    // A chosen problem replaces the selection with its one item and then centres the canvas on
    // that item's rectangle, so the level maker sees what the problem is about.
    connect(problems_, &ProblemList::itemChosen, this, [this](ItemRef ref) {
        doc_.setSelection({ref});
        canvas_->centreOn(doc_.rect(ref));
    });
    probs->setWidget(problems_);
    addDockWidget(Qt::RightDockWidgetArea, probs);
}

void EditorWindow::buildStatusLine() {
    auto* pointer = new QLabel(this);
    pointer->setObjectName("pointer_at");
    // as wide as the widest read-out, so that it does not shift the message beside it
    pointer->setMinimumWidth(pointer->fontMetrics().horizontalAdvance(tr("-32768, -32768 twips")) + 8);
    auto* zoom = new QLabel(this);
    // Permanent widgets stand at the right, in the order they are added. The message label is
    // already at the left: messages_ put it there when it was constructed, before the window
    // constructor's body ran.
    statusBar()->addPermanentWidget(pointer);
    statusBar()->addPermanentWidget(zoom);
    statusBar()->addPermanentWidget(proofStatus_->label());
    statusBar()->addPermanentWidget(ratingStatus_->label());
    connect(canvas_, &LevelCanvas::pointerAt, pointer,
            [pointer](QPointF t) { pointer->setText(tr("%1, %2 twips").arg(qRound(t.x())).arg(qRound(t.y()))); });
    connect(canvas_, &LevelCanvas::zoomChanged, zoom,
            [zoom](double z) { zoom->setText(tr("zoom %1%").arg(qRound(z * 100))); });
}

void EditorWindow::findPictures() {
    if (pictures_.lookFor(doc_.filePath())) canvas_->picturesChanged();
}

// A faulty level or a failed start gets a refusal box, a game already running just a word in the
// status line. launcher_.play() tests running() as well, but its answer would come back as an
// error and so end up in a box.
void EditorWindow::play() {
    if (!doc_.faults().empty()) {
        messages_.refuse(
            tr("Cannot play"),
            tr("The game could not read the level: %1.").arg(QString::fromStdString(doc_.faults().front().what)));
        return;
    }
    if (launcher_.running()) {
        // the game's window belongs to another program, which Qt cannot bring to the front
        messages_.tell(tr("The game is already running: switch to its window, or close it to play the level as it "
                          "is now."));
        return;
    }
    QString error;
    if (!launcher_.play(doc_.level(), pictures_.path(), error)) {
        messages_.refuse(tr("Cannot play"), error);
        return;
    }
    messages_.tell(tr("The game is running this level as its level 1."));
}

// The quit action also comes through here, by way of close(). The proof and the rating are
// cancelled only after maybeSave() says yes; when the level maker cancels, or a wanted save fails,
// the window stays and both are left alone.
void EditorWindow::closeEvent(QCloseEvent* e) {
    if (files_->maybeSave()) {
        proof_.cancel();
        ratingStatus_->cancel();
        e->accept();
    } else {
        e->ignore();
    }
}

void EditorWindow::refreshTitle() {
    const QString name = doc_.filePath().isEmpty() ? tr("Untitled") : QFileInfo(doc_.filePath()).fileName();
    setWindowTitle(tr("%1[*] - ZORBLAX! level editor").arg(name));
    setWindowModified(doc_.isModified());
}

}  // namespace zorblax::edit
