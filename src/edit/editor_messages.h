#pragma once
// What the editor says to the level maker: a passing word in the status line, or a
// refusal in a message box that does not block, so that the editor goes on at once. The
// word has its own place in the status line, left of the pointer's read-out, and is cut
// short with "..." when too long for it (the whole of it is its tooltip).

#include <QString>

class QLabel;
class QMainWindow;
class QTimer;

namespace zorblax::edit {

class EditorMessages {
public:
    explicit EditorMessages(QMainWindow& window);

    void tell(const QString& message);
    void refuse(const QString& title, const QString& message);
    QString last() const { return last_; }  // told or refused
    QLabel* label() const { return label_; }

private:
    QMainWindow& window_;
    QLabel* label_;
    QTimer* clear_;
    QString last_;
};

}  // namespace zorblax::edit
