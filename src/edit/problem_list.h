#pragma once
// The list of what keeps the game from reading the level, kept up to date with every
// change; a click on a problem about a box or a melon asks to go to it.

#include <QListWidget>

#include "edit/item_ref.h"

namespace zorblax::edit {

class LevelDocument;

class ProblemList : public QListWidget {
    Q_OBJECT
public:
    explicit ProblemList(LevelDocument& doc, QWidget* parent = nullptr);

    QString title() const;  // for the list's dock: "Problems", with their count if any

signals:
    void itemChosen(zorblax::edit::ItemRef item);
    void titleChanged(const QString& title);

private:
    void refresh();
    void clicked(QListWidgetItem* item);

    LevelDocument& doc_;
};

}  // namespace zorblax::edit
