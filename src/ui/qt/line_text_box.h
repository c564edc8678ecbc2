#pragma once
// A one-line text box of a panel. What the player types goes into the form at once.

#include <QLineEdit>
#include <string>

#include "game/controls.h"

namespace zorblax::qt {

class LineTextBox : public QLineEdit {
    Q_OBJECT
public:
    // `text` is the form's string for this box: edits are written straight into it.
    LineTextBox(std::string& text, QWidget* parent);
    void mirror(const TextBox& box);

signals:
    void edited();  // the player changed the text; the form already holds it

private:
    void writeBack(const QString& typed);

    std::string& text_;
    TextBox shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
