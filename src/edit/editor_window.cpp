#include "edit/editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "edit/level_name.h"
#include "game/controls.h"
#include "game/tick_rate.h"

namespace zorblax::edit {

namespace {

constexpr int kRecentFiles = 8;
constexpr double kProofTimeLimit = 60;  // seconds the solver may search
constexpr double kZoomStep = 1.25;
const char* const kItemsMime = "application/x-zorblax-level-items";
const char* const kRecentKey = "recentFiles";
const char* const kFileFilter = "Level files (lvl*.txt);;Text files (*.txt);;All files (*)";

QAction* makeAction(QObject* owner, const char* name, const QString& text, const QString& tip) {
    auto* a = new QAction(text, owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(tip);
    a->setStatusTip(tip);
    return a;
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    canvas_ = new LevelCanvas(doc_, pictures_, this);
    canvas_->setObjectName("canvas");
    setCentralWidget(canvas_);
    proofLabel_ = new QLabel(this);
    proofLabel_->setObjectName("proof_status");
    pointerLabel_ = new QLabel(this);
    zoomLabel_ = new QLabel(this);
    statusBar()->addPermanentWidget(pointerLabel_);
    statusBar()->addPermanentWidget(zoomLabel_);
    statusBar()->addPermanentWidget(proofLabel_);

    buildActions();
    buildMenus();
    buildDocks();
    findPictures();

    connect(&doc_, &LevelDocument::fileChanged, this, &EditorWindow::refreshTitle);
    connect(&doc_, &LevelDocument::levelChanged, this, [this] {
        refreshProblems();
        refreshProof();
    });
    connect(canvas_, &LevelCanvas::pointerAt, this,
            [this](QPointF t) { pointerLabel_->setText(tr("%1, %2 twips").arg(qRound(t.x())).arg(qRound(t.y()))); });
    connect(canvas_, &LevelCanvas::zoomChanged, this,
            [this](double z) { zoomLabel_->setText(tr("zoom %1%").arg(qRound(z * 100))); });
    connect(&proof_, &ProofRunner::progress, this, [this](double seconds, qulonglong states) {
        proofProgress_ = tr("Proving... %1 s, %2 states tried (Esc cancels)")
                             .arg(seconds, 0, 'f', 1)
                             .arg(static_cast<double>(states), 0, 'f', 0);
        refreshProof();
    });
    connect(&proof_, &ProofRunner::finished, this, &EditorWindow::proofFinished);
    connect(&launcher_, &GameLauncher::gameEnded, this, [this] { tell(tr("The game has ended.")); });

    canvas_->setTool(&selectTool_);
    canvas_->setFocus();  // arrows nudge and Space pans from the start
    refreshTitle();
    refreshProblems();
    refreshProof();
    resize(1280, 860);
}

EditorWindow::~EditorWindow() {
    // What dies with the window below may still signal (the undo stack as it clears, a
    // game ended as its process goes); nothing of the window may answer by then.
    launcher_.disconnect();
    proof_.disconnect();
    doc_.undoStack()->disconnect();
    doc_.disconnect();
}

QAction* EditorWindow::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void EditorWindow::buildActions() {
    auto add = [this](const char* name, const QString& text, const QString& tip, auto slot,
                      QKeySequence key = QKeySequence()) {
        QAction* a = makeAction(this, name, text, tip);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    add(
        "new", tr("&New"), tr("Start a new level from nothing"), [this] { newLevel(); }, QKeySequence::New);
    add(
        "open", tr("&Open..."), tr("Open a level file"), [this] { openDialog(); }, QKeySequence::Open);
    add(
        "save", tr("&Save"), tr("Save the level (refused while the game could not read it)"), [this] { save(); },
        QKeySequence::Save);
    add(
        "save_as", tr("Save &As..."), tr("Save the level under another name"), [this] { saveAsDialog(); },
        QKeySequence::SaveAs);
    add(
        "quit", tr("&Quit"), tr("Close the editor"), [this] { close(); }, QKeySequence::Quit);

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

    add(
        "copy", tr("&Copy"), tr("Copy the selected boxes and melons"), [this] { copy(); }, QKeySequence::Copy);
    add(
        "cut", tr("Cu&t"), tr("Copy the selected boxes and melons, then delete them"),
        [this] {
            copy();
            selection_edits::deleteSelected(doc_);
        },
        QKeySequence::Cut);
    add(
        "paste", tr("&Paste"), tr("Paste boxes and melons, a little apart from where they were"), [this] { paste(); },
        QKeySequence::Paste);
    add(
        "delete", tr("&Delete"), tr("Delete the selected boxes and melons (never the exit)"),
        [this] {
            const bool exitSelected = doc_.selection().count({ItemRef::Kind::Box, 0}) > 0;
            selection_edits::deleteSelected(doc_);
            if (exitSelected) tell(tr("The exit (box 0) is part of every level: it stays."));
        },
        QKeySequence::Delete);
    add(
        "select_all", tr("Select &All"), tr("Select every box and melon"),
        [this] { doc_.setSelection(doc_.allBoxesAndMelons()); }, QKeySequence::SelectAll);
    add(
        "guard", tr("&Guard on Box"), tr("Put a guard on the selected boxes, or take it off (G)"),
        [this] { selection_edits::toggleGuards(doc_); }, QKeySequence(Qt::Key_G));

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
    snap->setChecked(true);

    add(
        "prove", tr("&Prove"), tr("Search for a way to win the level, and show it (F5); Esc cancels"),
        [this] { prove(); }, QKeySequence(Qt::Key_F5));
    add(
        "cancel_proof", tr("&Cancel Proof"), tr("Stop the search"), [this] { proof_.cancel(); },
        QKeySequence(Qt::Key_Escape));
    add(
        "play", tr("P&lay"),
        tr("Play this level in the game (F6). The game always begins at level 1, so it is played as level 1"),
        [this] { play(); }, QKeySequence(Qt::Key_F6));

    auto* tools = new QActionGroup(this);
    struct ToolEntry {
        const char* name;
        QString text, tip;
        CanvasTool* tool;
        Qt::Key key;
    };
    const ToolEntry entries[] = {
        {"tool_select", tr("Select"),
         tr("Select (S): click or drag a rubber band to select, Shift to add; drag to move, handles to resize"),
         &selectTool_, Qt::Key_S},
        {"tool_box", tr("Box"), tr("Box (B): drag to draw a new box; a click makes one of a usual size"), &boxTool_,
         Qt::Key_B},
        {"tool_melon", tr("Melon"), tr("Melon (M): click to place a melon"), &melonTool_, Qt::Key_M},
        {"tool_start", tr("Start"), tr("Start (T): click or drag to place the player's start"), &startTool_, Qt::Key_T},
    };
    for (const ToolEntry& e : entries) {
        QAction* a = makeAction(this, e.name, e.text, e.tip);
        a->setCheckable(true);
        a->setShortcut(QKeySequence(e.key));
        tools->addAction(a);
        addAction(a);
        CanvasTool* tool = e.tool;
        connect(a, &QAction::triggered, this, [this, tool] { canvas_->setTool(tool); });
    }
    action("tool_select")->setChecked(true);
}

void EditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(action("new"));
    file->addAction(action("open"));
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    file->addAction(action("save"));
    file->addAction(action("save_as"));
    file->addSeparator();
    file->addAction(action("quit"));
    refreshRecent();

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    for (const char* name : {"undo", "redo", "", "cut", "copy", "paste", "delete", "", "select_all", "guard"})
        if (*name)
            edit->addAction(action(name));
        else
            edit->addSeparator();

    QMenu* view = menuBar()->addMenu(tr("&View"));
    for (const char* name : {"fit_level", "fit_window", "zoom_in", "zoom_out", "", "snap"})
        if (*name)
            view->addAction(action(name));
        else
            view->addSeparator();

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    level->addAction(action("prove"));
    level->addAction(action("cancel_proof"));
    level->addAction(action("play"));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("tools_bar");
    for (const char* name : {"tool_select", "tool_box", "tool_melon", "tool_start"}) {
        tools->addAction(action(name));
        bar->addAction(action(name));
    }
    bar->addSeparator();
    for (const char* name : {"guard", "snap"}) bar->addAction(action(name));
    gridBox_ = new QSpinBox(this);
    gridBox_->setObjectName("grid_size");
    gridBox_->setRange(15, 3000);
    gridBox_->setSingleStep(15);
    gridBox_->setValue(canvas_->grid());
    gridBox_->setSuffix(tr(" twips"));
    gridBox_->setToolTip(tr("The grid's step in twips (15 twips are one pixel of the game's window)"));
    connect(gridBox_, &QSpinBox::valueChanged, canvas_, &LevelCanvas::setGrid);
    bar->addWidget(gridBox_);
    bar->addSeparator();
    for (const char* name : {"fit_level", "fit_window", "", "prove", "cancel_proof", "play"})
        if (*name)
            bar->addAction(action(name));
        else
            bar->addSeparator();
}

void EditorWindow::buildDocks() {
    auto* props = new QDockWidget(tr("Properties"), this);
    props->setObjectName("properties_dock");
    properties_ = new PropertyPanel(doc_, props);
    props->setWidget(properties_);
    addDockWidget(Qt::RightDockWidgetArea, props);

    auto* probs = new QDockWidget(tr("Problems"), this);
    probs->setObjectName("problems_dock");
    problems_ = new QListWidget(probs);
    problems_->setObjectName("problems");
    problems_->setWordWrap(true);
    problems_->setToolTip(tr("What keeps the game from reading the level; click one to go to it"));
    connect(problems_, &QListWidget::itemClicked, this, &EditorWindow::problemClicked);
    probs->setWidget(problems_);
    addDockWidget(Qt::RightDockWidgetArea, probs);
}

// ---- files

void EditorWindow::findPictures() {
    // the level's own folder first: the game reads its pictures beside its levels
    QStringList candidates;
    if (!doc_.filePath().isEmpty()) candidates << QFileInfo(doc_.filePath()).absolutePath();
    candidates << QDir::currentPath();
    const QDir app(QCoreApplication::applicationDirPath());
    candidates << app.filePath("../share/games/zorblax") << app.filePath("../share/zorblax");
#ifdef ZORBLAX_DATA_DIR
    candidates << QStringLiteral(ZORBLAX_DATA_DIR);
#endif
    const QString melon = QString::fromLatin1(pictures::kMelon.data(), static_cast<qsizetype>(pictures::kMelon.size()));
    QString found;
    for (const QString& dir : candidates)
        if (QFileInfo::exists(QDir(dir).filePath(melon))) {
            found = QDir(dir).absolutePath();
            break;
        }
    if (found == pictureFolder_ && !found.isEmpty()) return;
    pictureFolder_ = found;
    pictures_.setFolder(found.isEmpty() ? QDir::currentPath() : found);
    canvas_->picturesChanged();
}

bool EditorWindow::maybeSave() {
    if (!doc_.isModified()) return true;
    const auto answer =
        QMessageBox::question(this, tr("Unsaved changes"), tr("The level has changes that are not saved. Save them?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::newLevel() {
    if (!maybeSave()) return;
    doc_.newLevel();
    canvas_->fitWindow();
    tell(tr("A new level: the exit and the start. Draw boxes with B, melons with M."));
}

void EditorWindow::openDialog() {
    if (!maybeSave()) return;
    const QString dir = doc_.filePath().isEmpty() ? pictureFolder_ : QFileInfo(doc_.filePath()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a level"), dir, tr(kFileFilter));
    if (!path.isEmpty()) openFile(path);
}

bool EditorWindow::openFile(const QString& path) {
    QString error;
    if (!doc_.open(path, error)) {
        refuse(tr("Cannot open the level"), error);
        return false;
    }
    rememberRecent(doc_.filePath());
    findPictures();
    canvas_->fitLevel();
    tell(tr("Opened %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool EditorWindow::save() {
    if (doc_.filePath().isEmpty()) return saveAsDialog();
    return saveTo(doc_.filePath());
}

bool EditorWindow::saveAsDialog() {
    // a new level is offered a level's name in the working folder, not beside the pictures
    const QString dir = doc_.filePath().isEmpty() ? QDir::current().filePath("lvl1.txt") : doc_.filePath();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the level"), dir, tr(kFileFilter));
    return !path.isEmpty() && saveTo(path);
}

bool EditorWindow::saveTo(const QString& path) {
    QString error;
    if (!doc_.save(path, error)) {
        refuse(tr("Not saved"), error);
        return false;
    }
    rememberRecent(doc_.filePath());
    tell(tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

void EditorWindow::rememberRecent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles) recent.removeLast();
    settings.setValue(kRecentKey, recent);
    refreshRecent();
}

void EditorWindow::refreshRecent() {
    recentMenu_->clear();
    const QStringList recent = QSettings().value(kRecentKey).toStringList();
    for (const QString& path : recent) {
        QAction* a = recentMenu_->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] {
            if (maybeSave()) openFile(path);
        });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

void EditorWindow::closeEvent(QCloseEvent* e) {
    if (maybeSave()) {
        proof_.cancel();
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

// ---- problems

void EditorWindow::refreshProblems() {
    problems_->clear();
    for (const LevelFault& f : doc_.faults()) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                         QString::fromStdString(f.what), problems_);
        item->setData(Qt::UserRole, static_cast<int>(f.item));
        item->setData(Qt::UserRole + 1, f.index);
    }
    if (auto* dock = findChild<QDockWidget*>("problems_dock"))
        dock->setWindowTitle(doc_.faults().empty() ? tr("Problems") : tr("Problems (%1)").arg(doc_.faults().size()));
    if (problems_->count() == 0) {
        auto* ok = new QListWidgetItem(tr("None: the game can read this level."), problems_);
        ok->setFlags(Qt::NoItemFlags);
    }
    action("save")->setToolTip(doc_.faults().empty() ? tr("Save the level")
                                                     : tr("Save is refused until the problems are put right"));
}

void EditorWindow::problemClicked(QListWidgetItem* item) {
    if (!item->data(Qt::UserRole).isValid()) return;
    const auto kind = static_cast<LevelFault::Item>(item->data(Qt::UserRole).toInt());
    const int index = item->data(Qt::UserRole + 1).toInt();
    ItemRef ref;
    if (kind == LevelFault::Item::Box)
        ref = {ItemRef::Kind::Box, index};
    else if (kind == LevelFault::Item::Melon)
        ref = {ItemRef::Kind::Melon, index};
    else
        return;
    doc_.setSelection({ref});
    canvas_->centreOn(doc_.rect(ref));
}

// ---- prove and play

void EditorWindow::prove() {
    if (!doc_.faults().empty()) {
        refuse(tr("Cannot prove"),
               tr("The game could not read the level: %1.").arg(QString::fromStdString(doc_.faults().front().what)));
        return;
    }
    lastProof_.reset();
    canvas_->setRoute(nullptr);
    proofProgress_ = tr("Proving...");
    proof_.start(doc_.level(), doc_.revision(), kProofTimeLimit);
    refreshProof();
}

void EditorWindow::proofFinished(const ProofResult& result) {
    proofProgress_.clear();
    lastProof_ = std::make_shared<const ProofResult>(result);
    provedRevision_ = result.revision;
    refreshProof();
}

QString EditorWindow::proofStatus() const { return proofLabel_->text(); }

void EditorWindow::refreshProof() {
    const bool current = lastProof_ && provedRevision_ == doc_.revision();
    QString text;
    if (proof_.running()) {
        text = proofProgress_;
    } else if (!current) {
        text = tr("Not proven: press F5 to prove this level winnable");
    } else if (lastProof_->outcome == SolveOutcome::Solved) {
        const std::int64_t ticks = lastProof_->route ? lastProof_->route->ticks : 0;
        text = tr("Proven: won in %1 ticks (%2 s of play)")
                   .arg(ticks)
                   .arg(static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond), 0, 'f', 1);
        if (!doc_.level().melons.empty()) text += tr(", melons taken in the order numbered");
    } else if (lastProof_->outcome == SolveOutcome::Cancelled) {
        text = tr("Not proven: the search was cancelled");
    } else {
        text = tr("Not proven: the solver gave up: %1").arg(lastProof_->why);
    }
    proofLabel_->setText(text);
    canvas_->setRoute(current && lastProof_->route ? lastProof_->route : nullptr);
    action("prove")->setEnabled(!proof_.running());
    action("cancel_proof")->setEnabled(proof_.running());
}

void EditorWindow::play() {
    if (!doc_.faults().empty()) {
        refuse(tr("Cannot play"),
               tr("The game could not read the level: %1.").arg(QString::fromStdString(doc_.faults().front().what)));
        return;
    }
    QString error;
    if (!launcher_.play(doc_.level(), pictureFolder_, error)) {
        refuse(tr("Cannot play"), error);
        return;
    }
    tell(tr("The game is running this level as its level 1."));
}

// ---- clipboard

void EditorWindow::copy() {
    const QString text = selection_edits::copyText(doc_);
    if (text.isEmpty()) return;
    auto* mime = new QMimeData;
    mime->setData(kItemsMime, text.toUtf8());
    mime->setText(text);
    QApplication::clipboard()->setMimeData(mime);
    pasteCount_ = 0;
}

void EditorWindow::paste() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(kItemsMime)) return;
    // each paste lands one grid step further on, so copies do not hide each other
    ++pasteCount_;
    const auto offset = static_cast<float>(canvas_->grid() * pasteCount_);
    if (!selection_edits::pasteText(doc_, QString::fromUtf8(mime->data(kItemsMime)), offset))
        tell(tr("Nothing to paste."));
}

// ---- messages

void EditorWindow::tell(const QString& message) {
    lastMessage_ = message;
    statusBar()->showMessage(message, 8000);
}

void EditorWindow::refuse(const QString& title, const QString& message) {
    lastMessage_ = message;
    statusBar()->showMessage(message, 8000);
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
    box->setObjectName("refusal");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();  // window-modal, and the caller goes on at once
}

}  // namespace zorblax::edit
