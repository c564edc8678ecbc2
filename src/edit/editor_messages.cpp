#include "edit/editor_messages.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace zorblax::edit {

namespace {

constexpr int kShownMs = 8000;  // how long a message stays in the status line

}  // namespace

void EditorMessages::tell(const QString& message) {
    last_ = message;
    window_.statusBar()->showMessage(message, kShownMs);
}

void EditorMessages::refuse(const QString& title, const QString& message) {
    tell(message);
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, &window_);
    box->setObjectName("refusal");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();  // window-modal, and the caller goes on at once
}

}  // namespace zorblax::edit
