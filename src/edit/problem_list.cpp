#include "edit/problem_list.h"

#include <QStyle>

#include "edit/level_document.h"

namespace zorblax::edit {

namespace {

// Where a problem's item kind and index are kept in its row.
constexpr int kItemRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

}  // namespace

ProblemList::ProblemList(LevelDocument& doc, QWidget* parent) : QListWidget(parent), doc_(doc) {
    setObjectName("problems");
    setWordWrap(true);
    setToolTip(tr("What keeps the game from reading the level; click one to go to it"));
    connect(this, &QListWidget::itemClicked, this, &ProblemList::clicked);
    connect(&doc_, &LevelDocument::levelChanged, this, &ProblemList::refresh);
    refresh();
}

QString ProblemList::title() const {
    return doc_.faults().empty() ? tr("Problems") : tr("Problems (%1)").arg(doc_.faults().size());
}

void ProblemList::refresh() {
    clear();
    for (const LevelFault& f : doc_.faults()) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                         QString::fromStdString(f.what), this);
        item->setData(kItemRole, static_cast<int>(f.item));
        item->setData(kIndexRole, f.index);
    }
    if (count() == 0) {
        auto* ok = new QListWidgetItem(tr("None: the game can read this level."), this);
        ok->setFlags(Qt::NoItemFlags);
    }
    emit titleChanged(title());
}

void ProblemList::clicked(QListWidgetItem* item) {
    if (!item->data(kItemRole).isValid()) return;
    const auto kind = static_cast<LevelFault::Item>(item->data(kItemRole).toInt());
    const int index = item->data(kIndexRole).toInt();
    if (kind == LevelFault::Item::Box)
        emit itemChosen({ItemRef::Kind::Box, index});
    else if (kind == LevelFault::Item::Melon)
        emit itemChosen({ItemRef::Kind::Melon, index});
}

}  // namespace zorblax::edit
