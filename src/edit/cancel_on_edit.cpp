/*
 * Ties a job to the document: `job` is the connection's context object, so the link ends with it,
 * and `running` is asked afresh at each change.
 */
#include "edit/cancel_on_edit.h"

#include "edit/level_document.h"

namespace zorblax::edit {

void cancelOnEdit(LevelDocument& doc, QObject* job, std::function<bool()> running, std::function<void()> cancel) {
    QObject::connect(&doc, &LevelDocument::levelChanged, job,
                     [running = std::move(running), cancel = std::move(cancel)] {
                         if (running()) cancel();
                     });
}

}  // namespace zorblax::edit
