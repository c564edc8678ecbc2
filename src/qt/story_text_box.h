#pragma once
// The story panel's multi-line text: white, no border, centred, and out of reach of the
// keyboard and of editing while the form has it disabled.

#include <QTextEdit>

#include "game/controls.h"

namespace zorblax::qt {

class StoryTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit StoryTextBox(QWidget* parent);
    void mirror(const TextBox& box);

private:
    TextBox shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
