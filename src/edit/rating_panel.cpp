/*
 * Lays out the figures of a rating as a form of labels, with a separate line below for the reason
 * when there are none. The constructor builds the labels once and showRating then only rewrites
 * them, so the panel keeps no hold on the result it was given. It does not look at the outcome: a
 * non-null result has to be a rated one.
 */
#include "edit/rating_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "edit/rate_runner.h"
#include "game/tick_rate.h"
#include "rate/score_tier.h"

namespace zorblax::edit {

namespace {

QLabel* figure(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

RatingPanel::RatingPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("rating_panel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("<b>Rating for a person</b>"), this);
    layout->addWidget(title);
    auto* form = new QFormLayout();
    score_ = figure(this, "rating_score");
    tier_ = figure(this, "rating_tier");
    hardest_ = figure(this, "rating_hardest");
    lives_ = figure(this, "rating_lives");
    route_ = figure(this, "rating_route");
    form->addRow(tr("Score:"), score_);
    form->addRow(tr("Tier:"), tier_);
    form->addRow(tr("Hardest move:"), hardest_);
    form->addRow(tr("Lives expected:"), lives_);
    form->addRow(tr("Route:"), route_);
    layout->addLayout(form);
    none_ = figure(this, "rating_none");
    none_->setWordWrap(true);
    layout->addWidget(none_);
    layout->addStretch(1);
    // Comes last because it writes to the labels made above; the panel starts with dashes and no
    // reason line.
    showRating(nullptr, QString());
}

void RatingPanel::showRating(const RateResult* rating, const QString& whyNone) {
    const bool rated = rating != nullptr;
    for (QLabel* l : {score_, tier_, hardest_, lives_, route_}) l->setText(rated ? QString() : tr("-"));
    none_->setText(whyNone);
    // An empty reason hides the line instead of leaving a blank one.
    none_->setVisible(!rated && !whyNone.isEmpty());
    if (!rated) return;
    const LevelRating& r = rating->rating;
    score_->setText(QString::number(r.score, 'f', 2));
    tier_->setText(QString::fromUtf8(tier_name(score_tier(r.score, r.hardest_success, r.expected_lives)).data()));
    // A chance of 0.374 shows as 37%.
    hardest_->setText(tr("%1% succeed").arg(qRound(r.hardest_success * 100)));
    lives_->setText(QString::number(r.expected_lives, 'f', 2));
    // Divided as doubles, to keep the part of a second that the one decimal shows.
    route_->setText(tr("%1 moves, %2 s of play")
                        .arg(r.route.moves.size())
                        .arg(static_cast<double>(r.ticks) / static_cast<double>(kTicksPerSecond), 0, 'f', 1));
}

}  // namespace zorblax::edit
