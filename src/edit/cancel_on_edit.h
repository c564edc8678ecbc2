#pragma once
// A job that works on a copy of the level (a proof, a rating) is about the level as it
// stood when the job began: once the level changes, its answer would be about a level
// that no longer exists, so the change stops it.

#include <functional>

class QObject;

namespace zorblax::edit {

class LevelDocument;

// From now on, every change of `doc` calls `cancel` while `running` says the job runs.
// The link lasts as long as `job`.
void cancelOnEdit(LevelDocument& doc, QObject* job, std::function<bool()> running, std::function<void()> cancel);

}  // namespace zorblax::edit
