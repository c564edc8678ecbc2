/*
 * Turns the document's faults and the reach check's findings into rows of one list. A change
 * signal from either source rebuilds all the rows and sends out a new title, so no state is
 * carried from one refresh to the next. Each problem row carries an item kind and index in its
 * data roles, from which a click makes the reference it emits.
 */
#include "edit/problem_list.h"

#include "edit/level_document.h"
#include "edit/reach_check.h"

namespace zorblax::edit {

namespace {

// Where a problem's item kind and index are kept in its row.
constexpr int kItemRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

}  // namespace

ProblemList::ProblemList(LevelDocument& doc, const ReachCheck& reach, QWidget* parent)
    : QListWidget(parent), doc_(doc), reach_(reach) {
    setObjectName("problems");
    setWordWrap(true);
    setToolTip(tr("What keeps the game from reading the level, and what no way from the start reaches; click one "
                  "to go to it"));
    connect(this, &QListWidget::itemClicked, this, &ProblemList::clicked);
    connect(&doc_, &LevelDocument::levelChanged, this, &ProblemList::refresh);
    connect(&reach_, &ReachCheck::changed, this, &ProblemList::refresh);
    // Nothing outside can be connected yet, so this first titleChanged goes unheard; an owner gets
    // its first caption from title().
    refresh();
}

QString ProblemList::title() const {
    const Unreached& cut = reach_.unreached();
    // Must count the same rows that refresh() adds: 1 fault, 2 melons cut off and a cut-off exit
    // give 4.
    const std::size_t n = doc_.faults().size() + cut.melons.size() + (cut.exit ? 1 : 0);
    return n == 0 ? tr("Problems") : tr("Problems (%1)").arg(n);
}

void ProblemList::add(const QString& text, QStyle::StandardPixmap icon, LevelFault::Item kind, int index) {
    auto* item = new QListWidgetItem(style()->standardIcon(icon), text, this);
    item->setData(kItemRole, static_cast<int>(kind));
    item->setData(kIndexRole, index);
}

void ProblemList::refresh() {
    clear();
    for (const LevelFault& f : doc_.faults())
        add(QString::fromStdString(f.what), QStyle::SP_MessageBoxWarning, f.item, f.index);
    // what the way-finding cannot reach does not stop a save, so it is marked apart
    const Unreached& cut = reach_.unreached();
    // Unreached melons are numbered from 1 but item indexes start at 0, so the row for melon 3
    // carries index 2.
    for (const int m : cut.melons)
        add(tr("Melon %1: no way from the start reaches it").arg(m), QStyle::SP_MessageBoxInformation,
            LevelFault::Item::Melon, m - 1);
    if (cut.exit)
        add(tr("The exit (box 0): no way from the start reaches it"), QStyle::SP_MessageBoxInformation,
            LevelFault::Item::Box, 0);
    if (count() == 0) {
        auto* ok = new QListWidgetItem(tr("None: the game can read this level."), this);
        ok->setFlags(Qt::NoItemFlags);
    }
    emit titleChanged(title());
}

void ProblemList::clicked(QListWidgetItem* item) {
    // The row that says there are no problems carries no kind, so it leads nowhere.
    if (!item->data(kItemRole).isValid()) return;
    const auto kind = static_cast<LevelFault::Item>(item->data(kItemRole).toInt());
    const int index = item->data(kIndexRole).toInt();
    if (kind == LevelFault::Item::Box)
        emit itemChosen({ItemRef::Kind::Box, index});
    else if (kind == LevelFault::Item::Melon)
        emit itemChosen({ItemRef::Kind::Melon, index});
}

}  // namespace zorblax::edit
