/*
 * Counts the message boxes that open before the play field's first painted frame and turns the
 * count into the exit status. An event filter on the application object does the counting, and the
 * framePainted signal triggers the result; after that, later boxes and frames are ignored.
 */
#include "qt/first_frame_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QString>
#include <cstdio>

#include "qt/game_window.h"

namespace zorblax::qt {

namespace {
constexpr const char* kVariable = "ZORBLAX_FIRST_FRAME_REPORT";
constexpr int kExitAfterMessage = 1;

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // A redirected stdout is usually buffered in blocks; flushing gets each line out at once.
    std::fflush(stdout);
}
}  // namespace

FirstFrameReport::FirstFrameReport(GameWindow& window) : window_(window) {
    if (qEnvironmentVariableIsEmpty(kVariable)) return;
    QCoreApplication::instance()->installEventFilter(this);
    connect(window.playField(), &PlayField::framePainted, this, &FirstFrameReport::reportFrame);
}

bool FirstFrameReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !reported_) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            ++messages_;
            // One line per message, whatever line breaks its text holds.
            printLine("message: " + box->text().simplified());
            // Answered from inside the box's own event loop, which has not started yet.
            QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        }
    }
    // The box still receives its Show event, as the base filter returns false.
    return QObject::eventFilter(watched, event);
}

void FirstFrameReport::reportFrame() {
    // exit only asks the event loop to end, so another frame may be painted before it does.
    if (reported_) return;
    reported_ = true;
    const QString level = QString::number(window_.game().form.lvl);
    if (messages_ == 0) {
        printLine("first frame: level " + level + ", no message");
        QCoreApplication::exit(0);
    } else {
        printLine("first frame: level " + level + ", " + QString::number(messages_) +
                  (messages_ == 1 ? " message" : " messages"));
        QCoreApplication::exit(kExitAfterMessage);
    }
}

}  // namespace zorblax::qt
