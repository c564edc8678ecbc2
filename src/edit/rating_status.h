#pragma once
// What the editor shows of a rating: "Rating..." while it runs, then its figures in the
// status line and the rating panel, and the rated route on the canvas. A rating holds only
// for the revision it rated: an edit while it runs cancels it, and any change leaves the
// level unrated.

#include <QObject>
#include <QString>
#include <memory>

#include "edit/rate_runner.h"

class QAction;
class QLabel;
class QWidget;

namespace zorblax::edit {

class EditorMessages;
class LevelCanvas;
class LevelDocument;
class RatingPanel;
class RouteOverlay;

class RatingStatus : public QObject {
    Q_OBJECT
public:
    // Adds the actions "rate" and "cancel_rating" to `window`, and makes the label for the
    // status line and the panel of figures, for the window to place.
    RatingStatus(LevelDocument& doc, LevelCanvas& canvas, EditorMessages& messages, QWidget* window);
    ~RatingStatus() override;

    QLabel* label() const { return label_; }
    RatingPanel* panel() const { return panel_; }
    QString text() const;
    RateRunner& runner() { return runner_; }
    const RouteOverlay& overlay() const { return *overlay_; }
    // The rating of the level as it stands, or null.
    const RateResult* current() const;

    void setTimeLimit(double seconds) { timeLimit_ = seconds; }
    // Starts a rating of the level as it stands; a level the game cannot read is refused.
    void rate();
    void cancel();

signals:
    // A rating finished for the level as it stands.
    void rated(const zorblax::edit::RateResult& result);

private:
    void finished(const RateResult& result);
    void levelChanged();
    void refresh();

    LevelDocument& doc_;
    LevelCanvas& canvas_;
    EditorMessages& messages_;
    RateRunner runner_;
    std::unique_ptr<RouteOverlay> overlay_;
    QLabel* label_;
    RatingPanel* panel_;
    QAction* rate_;
    QAction* cancel_;
    double timeLimit_;
    std::shared_ptr<const RateResult> last_;  // the last rating that finished, of any revision
    bool cancelledByEdit_ = false;
};

}  // namespace zorblax::edit
