/*
 * Ties the rating job to what the window shows. rate() sends the level and its revision to the
 * runner, finished() stores whatever comes back in last_, and refresh() derives the label, panel,
 * overlay and enabled actions from the runner, last_ and the document's revision. Whatever changes
 * one of these has to call refresh() afterwards, since nothing else updates the display. current()
 * decides whether the stored result still counts.
 */
#include "edit/rating_status.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>

#include "edit/editor_messages.h"
#include "edit/level_canvas.h"
#include "edit/level_document.h"
#include "edit/level_name.h"
#include "edit/rating_panel.h"
#include "edit/route_overlay.h"
#include "edit/window_action.h"
#include "rate/score_tier.h"

namespace zorblax::edit {

namespace {

constexpr double kRatingTimeLimit = 60;  // seconds, as zorblax-rate allows by default
constexpr int kUnnamedLevel = 1;         // a level with no number in its name is played as level 1

}  // namespace

RatingStatus::RatingStatus(LevelDocument& doc, LevelCanvas& canvas, EditorMessages& messages, QWidget* window)
    : QObject(window),
      doc_(doc),
      canvas_(canvas),
      messages_(messages),
      overlay_(std::make_unique<RouteOverlay>(canvas)),
      timeLimit_(kRatingTimeLimit) {
    label_ = new QLabel(window);
    label_->setObjectName("rating_status");
    panel_ = new RatingPanel(window);
    rate_ = addWindowAction(window, "rate", tr("&Rate"),
                            tr("Rate how hard the level is for a person, and show the route rated (F7); Esc cancels"),
                            QKeySequence(Qt::Key_F7));
    connect(rate_, &QAction::triggered, this, &RatingStatus::rate);
    // (Esc is the window's "stop", which cancels the proof too)
    cancel_ = addWindowAction(window, "cancel_rating", tr("Cancel Ra&ting"), tr("Stop the rating (Esc)"));
    connect(cancel_, &QAction::triggered, this, &RatingStatus::cancel);
    connect(&runner_, &RateRunner::finished, this, &RatingStatus::finished);
    connect(&doc_, &LevelDocument::levelChanged, this, &RatingStatus::levelChanged);
    // Needs the label, the panel and both actions, so it runs after they are made.
    refresh();
}

// last_ and overlay_ are declared after runner_ and so are destroyed before it. Without the
// disconnect, a finished signal sent while the runner stops could reach finished() when they are
// gone.
RatingStatus::~RatingStatus() { runner_.disconnect(this); }

QString RatingStatus::text() const { return label_->text(); }

const RateResult* RatingStatus::current() const {
    // A result for revision 7 stops counting once the document is at 8, though last_ still holds
    // it.
    const bool holds = last_ && last_->revision == doc_.revision() && last_->outcome == RatingOutcome::Rated;
    return holds ? last_.get() : nullptr;
}

void RatingStatus::rate() {
    if (!doc_.faults().empty()) {
        messages_.refuse(
            tr("Cannot rate"),
            tr("The game could not read the level: %1.").arg(QString::fromStdString(doc_.faults().front().what)));
        return;
    }
    // Without this, rating the same revision again would keep the old figures and route on show
    // during the new run, as current() would still return them.
    last_.reset();
    cancelledByEdit_ = false;
    const int number = levelNumber(QFileInfo(doc_.filePath()).fileName()).value_or(kUnnamedLevel);
    // The revision goes along with the level so that the answer can be matched to the document
    // when it arrives.
    runner_.start(doc_.level(), number, doc_.revision(), timeLimit_);
    refresh();
}

void RatingStatus::cancel() { runner_.cancel(); }

void RatingStatus::levelChanged() {
    // what the rating would find is no longer the level's: stop it rather than wait for it
    if (runner_.running()) {
        runner_.cancel();
        // The cancelled result will carry the older revision, so refresh() cannot explain it from
        // last_; this flag picks the message about the edit instead. It stays set until the next
        // rate().
        cancelledByEdit_ = true;
    }
    refresh();
}

// Cancelled and failed runs are stored too, because refresh() takes its explanation from them. The
// display is brought up to date before rated is emitted, and a result for an older revision emits
// nothing.
void RatingStatus::finished(const RateResult& result) {
    last_ = std::make_shared<const RateResult>(result);
    refresh();
    if (const RateResult* rating = current()) emit rated(*rating);
}

// The order of the cases matters: a run under way hides any earlier outcome, and the last case
// covers both no result and one for another revision. While running, whyNone stays empty, so the
// panel shows no reason.
void RatingStatus::refresh() {
    const RateResult* rating = current();
    const bool forThisRevision = last_ && last_->revision == doc_.revision();
    QString text, tip, whyNone;
    if (runner_.running()) {
        text = tr("Rating... (Esc cancels)");
    } else if (rating) {
        const LevelRating& r = rating->rating;
        const std::string_view tierName = tier_name(score_tier(r.score, r.hardest_success, r.expected_lives));
        const QString tier = QString::fromUtf8(tierName.data(), static_cast<qsizetype>(tierName.size()));
        const QString score = QString::number(r.score, 'f', 2), lives = QString::number(r.expected_lives, 'f', 2);
        const int hardest = qRound(r.hardest_success * 100);
        // The two-argument arg fills %1 and %2 in one pass, then each later call takes the lowest
        // marker left. The percent sign after %3 is plain text: 0.374 gives "hardest move 37%".
        text = tr("Rated %1 (%2): hardest move %3%, %4 lives").arg(score, tier).arg(hardest).arg(lives);
        tip = tr("Score %1, in the tier \"%2\"; the hardest move succeeds %3% of tries; a person expects to lose %4 "
                 "lives")
                  .arg(score, tier)
                  .arg(hardest)
                  .arg(lives);
    } else if (forThisRevision && last_->outcome == RatingOutcome::Cancelled) {
        text = whyNone = tr("Not rated: the rating was cancelled");
    } else if (forThisRevision) {
        text = whyNone = tr("Not rated: the rating gave up: %1").arg(last_->why);
    } else {
        text = tr("Not rated (F7 rates)");
        whyNone = cancelledByEdit_ ? tr("The level changed while it was being rated: press F7 to rate it again.")
                                   : tr("Press F7 to rate the level as it stands.");
    }
    label_->setText(text);
    label_->setToolTip(tip);
    panel_->showRating(rating, whyNone);
    overlay_->setRoute(rating ? rating->route : nullptr);
    rate_->setEnabled(!runner_.running());
    cancel_->setEnabled(runner_.running());
}

}  // namespace zorblax::edit
