#pragma once
// What the editor says to the level maker: a passing word in the status line, or a
// refusal in a message box that does not block, so that the editor goes on at once.

#include <QString>

class QMainWindow;

namespace zorblax::edit {

class EditorMessages {
public:
    explicit EditorMessages(QMainWindow& window) : window_(window) {}

    void tell(const QString& message);
    void refuse(const QString& title, const QString& message);
    QString last() const { return last_; }  // told or refused

private:
    QMainWindow& window_;
    QString last_;
};

}  // namespace zorblax::edit
