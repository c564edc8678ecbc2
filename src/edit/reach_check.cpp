#include "edit/reach_check.h"

#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

#include "edit/level_document.h"
#include "level/level_writer.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"

namespace zorblax::edit {

namespace {

constexpr int kSettleMs = 150;               // after the last change, before a check begins
constexpr std::chrono::seconds kLongest{5};  // a check that takes longer answers nothing
constexpr Integer kCheckedLevel = 1;         // the number plays no part in the ways

}  // namespace

ReachCheck::ReachCheck(LevelDocument& doc, QObject* parent) : QObject(parent), doc_(doc) {
    wait_.setSingleShot(true);
    wait_.setInterval(kSettleMs);
    connect(&wait_, &QTimer::timeout, this, &ReachCheck::start);
    connect(&watcher_, &QFutureWatcher<Answer>::finished, this, &ReachCheck::finished);
    connect(&doc_, &LevelDocument::levelChanged, this, &ReachCheck::levelChanged);
    levelChanged();
}

ReachCheck::~ReachCheck() {
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void ReachCheck::levelChanged() {
    if (!current_.melons.empty() || current_.exit) {
        current_ = {};  // about a level that is gone
        emit changed();
    }
    wait_.start();
}

void ReachCheck::start() {
    if (watcher_.isRunning()) return;  // started again when it finishes
    if (!doc_.faults().empty()) return;  // the game could not build it: nothing to find ways in
    watcher_.setFuture(QtConcurrent::run([level = doc_.level(), revision = doc_.revision()] {
        Answer answer;
        answer.revision = revision;
        MemoryPlatform platform;
        platform.files[level_file_name(kCheckedLevel)] = write_level(level);
        Game game(platform);
        std::string error;
        if (!start_headless(game, kCheckedLevel, error)) return answer;
        answer.unreached = unreached_from_start(game.form, Deadline(Deadline::Clock::now() + kLongest));
        return answer;
    }));
}

void ReachCheck::finished() {
    const Answer answer = watcher_.result();
    if (answer.revision != doc_.revision()) {
        if (!wait_.isActive()) start();  // the level changed under the check: check it as it is now
        return;
    }
    if (!answer.unreached.finished) return;
    current_ = answer.unreached;
    emit changed();
}

}  // namespace zorblax::edit
