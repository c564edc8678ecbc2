#pragma once
// A one-line text box of a panel. What the player types goes into the form at once, and
// so does whether the keyboard is in the box.

#include <QLineEdit>
#include <string>

#include "game/controls.h"

namespace zorblax::qt {

class LineTextBox : public QLineEdit {
    Q_OBJECT
public:
    // `box` is the form's control: edits and the focus are written straight into it.
    LineTextBox(TextBox& box, QWidget* parent);
    void mirror(const TextBox& box);

signals:
    void edited();  // the player changed the text; the form already holds it

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void writeBack(const QString& typed);

    TextBox& box_;
    TextBox shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
