#include "edit/editor_messages.h"

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

namespace zorblax::edit {

namespace {

constexpr int kShownMs = 8000;  // how long a message stays in the status line

// A label that shows as much of its text as fits, ending in "..." when cut.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setTextFormat(Qt::PlainText);
    }
    void setFullText(const QString& text) {
        full_ = text;
        setToolTip(text);
        fitText();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        fitText();
    }

private:
    void fitText() { setText(fontMetrics().elidedText(full_, Qt::ElideRight, std::max(0, contentsRect().width()))); }
    QString full_;
};

}  // namespace

EditorMessages::EditorMessages(QMainWindow& window) : window_(window) {
    auto* label = new ElidedLabel(&window);
    label->setObjectName("status_message");
    label_ = label;
    window.statusBar()->addWidget(label_, 1);
    clear_ = new QTimer(label_);
    clear_->setSingleShot(true);
    clear_->setInterval(kShownMs);
    QObject::connect(clear_, &QTimer::timeout, label_, [label] { label->setFullText(QString()); });
}

void EditorMessages::tell(const QString& message) {
    last_ = message;
    static_cast<ElidedLabel*>(label_)->setFullText(message);
    clear_->start();
}

void EditorMessages::refuse(const QString& title, const QString& message) {
    tell(message);
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, &window_);
    box->setObjectName("refusal");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();  // window-modal, and the caller goes on at once
}

}  // namespace zorblax::edit
