#pragma once
// Rates a level for a person: runs the rating on a copy of the level on a worker thread,
// can be cancelled, and replays the rated route through the game's tick to get where the
// player goes on each of its moves.

#include <QObject>
#include <QPoint>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "edit/cancellable_job.h"
#include "level/level_file.h"
#include "rate/level_rating.h"

namespace zorblax::edit {

// The rated route as the canvas draws it: the player's top-left corner at every tick, the
// move each tick belongs to, and each move's chance of success.
struct RatedRoute {
    std::vector<QPoint> positions;  // twips
    std::vector<int> moveAt;        // per position: the move's index, or -1 before the first rest
    std::vector<double> success;    // per move
    int hardest = -1;               // the move with the least success
};

struct RateResult {
    quint64 revision = 0;  // the document revision that was rated
    RatingOutcome outcome = RatingOutcome::Cancelled;
    QString why;                              // when not rated
    LevelRating rating;                       // when rated
    std::string ratingLine;                   // when rated: the JSON line zorblax-rate prints
    std::shared_ptr<const RatedRoute> route;  // when rated
    double seconds = 0;
};

// Runs on the calling thread; the editor calls it on a worker. `number` is the level's
// number in its folder or pack, which the rating's JSON line names.
RateResult rateLevel(const LevelData& level, int number, quint64 revision, const RouteOptions& options);

class RateRunner : public QObject {
    Q_OBJECT
public:
    explicit RateRunner(QObject* parent = nullptr);
    ~RateRunner() override;  // cancels a running rating and waits for it to stop

    bool running() const { return job_.running(); }
    void start(const LevelData& level, int number, quint64 revision, double timeLimitSeconds);
    void cancel() { job_.cancel(); }

signals:
    void finished(const zorblax::edit::RateResult& result);

private:
    CancellableJob<RateResult> job_;
};

}  // namespace zorblax::edit
