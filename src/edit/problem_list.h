#pragma once
// The list of what keeps the game from reading the level, kept up to date with every
// change, and of the melons and the exit that no way from the start reaches (these do not
// stop a save: the level may be half made); a click on a problem about a box or a melon
// asks to go to it.

#include <QListWidget>
#include <QStyle>

#include "edit/item_ref.h"
#include "level/level_check.h"

namespace zorblax::edit {

class LevelDocument;
class ReachCheck;

class ProblemList : public QListWidget {
    Q_OBJECT
public:
    ProblemList(LevelDocument& doc, const ReachCheck& reach, QWidget* parent = nullptr);

    QString title() const;  // for the list's dock: "Problems", with their count if any

signals:
    void itemChosen(zorblax::edit::ItemRef item);
    void titleChanged(const QString& title);

private:
    void refresh();
    void clicked(QListWidgetItem* item);

    void add(const QString& text, QStyle::StandardPixmap icon, LevelFault::Item kind, int index);

    LevelDocument& doc_;
    const ReachCheck& reach_;
};

}  // namespace zorblax::edit
