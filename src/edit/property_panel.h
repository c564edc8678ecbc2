#pragma once
// The fields of the selected item in twips, for exact values, and the level's own facts:
// its number and tier, its counts and how much of the file's room it takes.

#include <QWidget>
#include <array>

#include "edit/level_document.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

namespace zorblax::edit {

class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    PropertyPanel(LevelDocument& doc, QWidget* parent = nullptr);

    // Shows the document as it is now.
    void refresh();

signals:
    void told(const QString& message);  // a word for the status line about what an edit did

private:
    void fieldEdited(std::size_t field);
    void guardClicked(bool on);

    LevelDocument& doc_;
    QLabel* title_;
    std::array<QLabel*, 4> names_{};
    std::array<QDoubleSpinBox*, 4> fields_{};  // left, top, width, height
    std::array<double, 4> shown_{};            // what each field showed, to tell a real edit
    QCheckBox* guard_;
    QLabel* level_;
    ItemRef item_;
    bool oneItem_ = false;
};

}  // namespace zorblax::edit
