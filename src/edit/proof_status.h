#pragma once
// What the editor shows of a proof: "Proving..." with its progress while the solver runs,
// then what it found, and the route drawn on the canvas. A proof holds only for the
// revision it proved: any change, even one undone again, leaves the level unproven.

#include <QObject>
#include <QString>
#include <memory>

#include "edit/proof_runner.h"

class QAction;
class QLabel;
class QWidget;

namespace zorblax::edit {

class EditorMessages;
class LevelCanvas;
class LevelDocument;

class ProofStatus : public QObject {
    Q_OBJECT
public:
    // Adds the actions "prove" and "cancel_proof" to `window`, and the label that shows
    // the status, for the window to place.
    ProofStatus(LevelDocument& doc, ProofRunner& runner, LevelCanvas& canvas, EditorMessages& messages,
                QWidget* window);

    QLabel* label() const { return label_; }
    QString text() const;

    // Starts a proof of the level as it stands; a level the game cannot read is refused.
    void prove();

private:
    void finished(const ProofResult& result);
    void refresh();

    LevelDocument& doc_;
    ProofRunner& runner_;
    LevelCanvas& canvas_;
    EditorMessages& messages_;
    QLabel* label_;
    QAction* prove_;
    QAction* cancel_;
    quint64 provedRevision_ = ~quint64{0};
    std::shared_ptr<const ProofResult> lastProof_;
    QString progress_;
    bool stoppedByEdit_ = false;
};

}  // namespace zorblax::edit
