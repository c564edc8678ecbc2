#pragma once
// Keeps, beside the level being edited, what no way from its start reaches (the
// solver's way-finding, run on a worker thread a moment after the last change), so that
// the Problems list can name it while the level maker works.

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include "solve/reachability.h"

namespace zorblax::edit {

class LevelDocument;

class ReachCheck : public QObject {
    Q_OBJECT
public:
    explicit ReachCheck(LevelDocument& doc, QObject* parent = nullptr);
    ~ReachCheck() override;  // waits for a check under way

    // For the level as it stands; empty until its check has finished.
    const Unreached& unreached() const { return current_; }
    bool checking() const { return watcher_.isRunning() || wait_.isActive(); }

signals:
    void changed();  // unreached() has a new answer

private:
    struct Answer {
        quint64 revision = 0;
        Unreached unreached;
    };
    void levelChanged();
    void start();
    void finished();

    LevelDocument& doc_;
    QTimer wait_;  // for the edits to settle: a drag changes the level every few milliseconds
    QFutureWatcher<Answer> watcher_;
    Unreached current_;
};

}  // namespace zorblax::edit
