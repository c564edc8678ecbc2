/*
 * Runs a proof of the document's level and turns its state into a label text, a route on the
 * canvas and the enabling of two actions. prove() clears the last result and starts the runner;
 * progress, the finish and level changes then all end in refresh(), which works out the display
 * afresh. The document's revision ties it together: a result is kept only if its revision is still
 * the document's, and is shown only as long as that stays so.
 */
#include "edit/proof_status.h"

#include <QAction>
#include <QLabel>
#include <QStringList>

#include "edit/cancel_on_edit.h"
#include "edit/editor_messages.h"
#include "edit/level_canvas.h"
#include "edit/level_document.h"
#include "edit/window_action.h"
#include "game/tick_rate.h"

namespace zorblax::edit {

namespace {

constexpr double kProofTimeLimit = 60;  // seconds the solver may search

// What a search that gave up never came to: the melons, or else the exit.
QString neverReached(const ProofResult& proof, const LevelData& level) {
    // These melons are numbered from 1 already, so they go into the text as they are. An empty
    // list means that only the exit was left to reach.
    const std::vector<int>& never = proof.melonsNeverTaken;
    if (never.size() == 1) return ProofStatus::tr(" It never reached melon %1.").arg(never.front());
    if (!never.empty()) {
        QStringList numbers;
        for (const int m : never) numbers << QString::number(m);
        return ProofStatus::tr(" It never reached melons %1.").arg(numbers.join(QStringLiteral(", ")));
    }
    return level.melons.empty() ? ProofStatus::tr(" It never reached the exit.")
                                : ProofStatus::tr(" It took every melon but never reached the exit.");
}

}  // namespace

ProofStatus::ProofStatus(LevelDocument& doc, ProofRunner& runner, LevelCanvas& canvas, EditorMessages& messages,
                         QWidget* window)
    : QObject(window), doc_(doc), runner_(runner), canvas_(canvas), messages_(messages) {
    label_ = new QLabel(window);
    label_->setObjectName("proof_status");
    prove_ = addWindowAction(window, "prove", tr("&Prove"),
                             tr("Search for a way to win the level, and show it (F5); Esc cancels"),
                             QKeySequence(Qt::Key_F5));
    connect(prove_, &QAction::triggered, this, &ProofStatus::prove);
    // (Esc is the window's "stop", which cancels the rating too)
    cancel_ = addWindowAction(window, "cancel_proof", tr("&Cancel Proof"), tr("Stop the search (Esc)"));
    connect(cancel_, &QAction::triggered, &runner_, &ProofRunner::cancel);

    connect(&runner_, &ProofRunner::progress, this, [this](double seconds, qulonglong states) {
        progress_ = tr("Proving... %1 s, %2 states tried (Esc cancels)")
                        .arg(seconds, 0, 'f', 1)
                        .arg(static_cast<double>(states), 0, 'f', 0);
        refresh();
    });
    connect(&runner_, &ProofRunner::finished, this, &ProofStatus::finished);
    cancelOnEdit(
        doc_, this, [this] { return runner_.running(); },
        [this] {
            // Set before the cancel, so that a refresh() that follows it can tell an edit from a
            // cancel by the user. It stays set until the next prove().
            stoppedByEdit_ = true;
            runner_.cancel();
        });
    connect(&doc_, &LevelDocument::levelChanged, this, &ProofStatus::refresh);
    refresh();
}

QString ProofStatus::text() const { return label_->text(); }

void ProofStatus::prove() {
    // Only the first fault is named in the refusal, and the last proof and its route are left as
    // they were.
    if (!doc_.faults().empty()) {
        messages_.refuse(
            tr("Cannot prove"),
            tr("The game could not read the level: %1.").arg(QString::fromStdString(doc_.faults().front().what)));
        return;
    }
    lastProof_.reset();
    stoppedByEdit_ = false;
    canvas_.setRoute(nullptr);
    // Set before refresh(), which shows this text while the runner is busy; the first progress
    // report comes only later.
    progress_ = tr("Proving...");
    runner_.start(doc_.level(), doc_.revision(), kProofTimeLimit);
    refresh();
}

void ProofStatus::finished(const ProofResult& result) {
    progress_.clear();
    // a proof of a level that has changed since is about nothing there is: it is dropped
    if (result.revision == doc_.revision()) {
        // A search cancelled without an edit still matches the revision and is kept, which is how
        // refresh() comes to say that it was cancelled. One stopped by an edit fails the test, and
        // the label falls back to "Not proven" with the note about the edit.
        lastProof_ = std::make_shared<const ProofResult>(result);
        provedRevision_ = result.revision;
    }
    refresh();
}

void ProofStatus::refresh() {
    // An edit makes this false without clearing lastProof_, so the old proof may stay in memory
    // but is not shown.
    const bool current = lastProof_ && provedRevision_ == doc_.revision();
    QString text;
    if (runner_.running()) {
        text = progress_;
    } else if (!current) {
        text = tr("Not proven: press F5 to prove this level winnable");
        if (stoppedByEdit_) text += tr(" (the edit stopped the proof under way)");
    } else if (lastProof_->outcome == SolveOutcome::Solved) {
        const std::int64_t ticks = lastProof_->route ? lastProof_->route->ticks : 0;
        text = tr("Proven: won in %1 ticks (%2 s of play)")
                   .arg(ticks)
                   .arg(static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond), 0, 'f', 1);
        if (!doc_.level().melons.empty()) text += tr(", melons taken in the order numbered");
    } else if (lastProof_->outcome == SolveOutcome::Cancelled) {
        text = tr("Not proven: the search was cancelled");
    } else {
        text = tr("Not proven: the solver gave up: %1.").arg(lastProof_->why);
        // For an unplayable level the solver's reason stands alone; a note on what the search
        // never reached is added only for the other failures.
        if (lastProof_->outcome != SolveOutcome::Unplayable) text += neverReached(*lastProof_, doc_.level());
    }
    label_->setText(text);
    // Passing null takes the old route off the canvas, as after an edit or for a proof that found
    // no way.
    canvas_.setRoute(current && lastProof_->route ? lastProof_->route : nullptr);
    prove_->setEnabled(!runner_.running());
    cancel_->setEnabled(runner_.running());
}

}  // namespace zorblax::edit
