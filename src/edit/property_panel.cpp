/*
 * Shows the selected item's numbers in editable fields, with facts about the whole level below
 * them. refresh() copies from the document to the widgets whenever the level, the selection or the
 * file changes; fieldEdited() and guardClicked() go the other way, by pushing a ChangeItems
 * command on the undo stack instead of writing to the document themselves. The two directions
 * share oneItem_, item_ and shown_, which refresh() sets and the edit handlers check to tell a
 * real edit from a field that was merely left.
 */
#include "edit/property_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "edit/edit_commands.h"
#include "edit/level_name.h"
#include "level/level_writer.h"

namespace zorblax::edit {

namespace {
constexpr double kFieldRange = 1.0e6;  // twips; beyond the game's range, so a wrong value can be typed and shown
constexpr int kFieldDecimals = 2;
// The order is shared by fields_, names_, shown_ and the arrays of values and targets below, so
// one index means the same measure in all of them.
const char* const kFieldNames[] = {"Left", "Top", "Width", "Height"};
constexpr std::size_t kWidthField = 2, kHeightField = 3;

QString counted(std::size_t n, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}
}  // namespace

PropertyPanel::PropertyPanel(LevelDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName("property_title");
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);
    auto* form = new QFormLayout();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto* field = new QDoubleSpinBox(this);
        field->setObjectName(QStringLiteral("field_%1").arg(QString::fromLatin1(kFieldNames[i]).toLower()));
        field->setRange(-kFieldRange, kFieldRange);
        field->setDecimals(kFieldDecimals);
        field->setSuffix(tr(" twips"));
        field->setKeyboardTracking(false);
        field->setToolTip(tr("%1 in twips (15 twips are one pixel of the game's window)").arg(kFieldNames[i]));
        // editingFinished comes with Enter and also when the field loses focus, so fieldEdited()
        // has to expect calls where nothing was typed.
        connect(field, &QDoubleSpinBox::editingFinished, this, [this, i] { fieldEdited(i); });
        names_[i] = new QLabel(tr(kFieldNames[i]), this);
        form->addRow(names_[i], field);
        fields_[i] = field;
    }
    guard_ = new QCheckBox(tr("Guard on this box"), this);
    guard_->setObjectName("field_guard");
    guard_->setToolTip(tr("A guard patrols the top of the box (G)"));
    // clicked comes only from the user, not from setChecked(), so filling in the box in refresh()
    // does not push a command.
    connect(guard_, &QCheckBox::clicked, this, &PropertyPanel::guardClicked);
    form->addRow(guard_);
    layout->addLayout(form);
    level_ = new QLabel(this);
    level_->setObjectName("level_facts");
    level_->setWordWrap(true);
    // Plain text keeps a file name with angle brackets from being taken for markup.
    level_->setTextFormat(Qt::PlainText);
    layout->addWidget(level_);
    layout->addStretch(1);
    connect(&doc_, &LevelDocument::levelChanged, this, &PropertyPanel::refresh);
    connect(&doc_, &LevelDocument::selectionChanged, this, &PropertyPanel::refresh);
    connect(&doc_, &LevelDocument::fileChanged, this, &PropertyPanel::refresh);
    refresh();
}

void PropertyPanel::refresh() {
    const ItemSet& sel = doc_.selection();
    oneItem_ = sel.size() == 1;
    // Counts fields from the front of the order Left, Top, Width, Height: 2 shows the position
    // only, 4 the size as well.
    int fieldsShown = 0;
    if (oneItem_) {
        item_ = *sel.begin();
        const ItemState s = doc_.state(item_);
        switch (item_.kind) {
            case ItemRef::Kind::Box:
                title_->setText(item_.index == 0 ? tr("The exit (box 0)") : tr("Box %1").arg(item_.index));
                fieldsShown = 4;
                break;
            case ItemRef::Kind::Melon:
                // Melons are numbered from 1 on screen, so index 0 reads "Melon 1"; boxes keep
                // their index, as box 0 is the exit.
                title_->setText(tr("Melon %1").arg(item_.index + 1));
                fieldsShown = 2;
                break;
            case ItemRef::Kind::Start:
                title_->setText(tr("The player's start"));
                fieldsShown = 2;
                break;
        }
        const float values[] = {s.left, s.top, s.width, s.height};
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const QSignalBlocker quiet(fields_[i]);
            // The decimals come before the value because the field rounds to them: going from the
            // start to a box at 12.34, the other order would round it to 12.
            fields_[i]->setDecimals(item_.kind == ItemRef::Kind::Start ? 0 : kFieldDecimals);
            fields_[i]->setValue(values[i]);
            // Read back from the field, so it holds the rounded number. A left of 100.126 shows as
            // 100.13; compared with the exact value, merely leaving the field would look like an
            // edit and move the item.
            shown_[i] = fields_[i]->value();
        }
        const QSignalBlocker quiet(guard_);
        guard_->setChecked(s.guard);
    } else {
        title_->setText(sel.empty() ? tr("Nothing selected") : tr("%1 items selected").arg(sel.size()));
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        names_[i]->setVisible(static_cast<int>(i) < fieldsShown);
        fields_[i]->setVisible(static_cast<int>(i) < fieldsShown);
    }
    // item_ keeps the last single item when none or several are selected, so oneItem_ has to be
    // tested first.
    guard_->setVisible(oneItem_ && item_.kind == ItemRef::Kind::Box);

    const LevelData& level = doc_.level();
    QStringList facts;
    const QString name = doc_.filePath().isEmpty() ? QString() : QFileInfo(doc_.filePath()).fileName();
    if (name.isEmpty()) {
        facts << tr("Not saved yet. Name it lvlN.txt to give it level number N.");
    } else if (const auto n = levelNumber(name)) {
        facts << tr("Level %1, in the tier \"%2\"").arg(*n).arg(tierName(*n));
        if (showsBanner(*n)) facts << tr("The \"%1\" banner shows as it begins.").arg(tierName(*n));
    } else {
        facts << tr("%1 is not named like a level (lvlN.txt): the game will not find it.").arg(name);
    }
    std::size_t guards = 0;
    // Each flag adds 0 or 1, so flags of true, false, true count as 2 guards.
    for (const bool g : level.guards) guards += g;
    facts << QStringLiteral("%1, %2, %3")
                 .arg(counted(level.boxes.size(), tr("box"), tr("boxes")),
                      counted(level.melons.size(), tr("melon"), tr("melons")),
                      counted(guards, tr("guard"), tr("guards")));
    // The level is written out in memory just to measure it, on every refresh, so a mere change of
    // selection pays for it too.
    facts << tr("File: %1 of at most %2 bytes").arg(write_level(level).size()).arg(kLevelFileLimit - 1);
    level_->setText(facts.join('\n'));
}

void PropertyPanel::fieldEdited(std::size_t field) {
    // item_ dates from the last refresh, so it is checked again before its state is read.
    if (!oneItem_ || !doc_.exists(item_)) return;
    const double value = fields_[field]->value();
    if (value == shown_[field]) return;  // focus passing through is no edit
    const ItemState before = doc_.state(item_);
    ItemState after = before;
    float* targets[] = {&after.left, &after.top, &after.width, &after.height};
    *targets[field] = static_cast<float>(value);
    // Different typed numbers can become the same float: near a million floats lie 0.0625 apart,
    // so 999999.51 and 999999.50 are equal here and no empty undo step is made.
    if (after == before) return;
    // push() carries the command out at once, which can refresh this panel and its fields; the
    // message below therefore relies on the value read earlier.
    doc_.undoStack()->push(
        new ChangeItems(doc_, tr("Set %1").arg(tr(kFieldNames[field]).toLower()), {{item_, before, after}}));
    // the document turns a box with a negative size round, as a drag past the other edge does
    if (value < 0 && item_.kind == ItemRef::Kind::Box && (field == kWidthField || field == kHeightField))
        emit told(field == kWidthField
                      ? tr("A width cannot be negative: the box now reaches %1 twips left of where it began.")
                            .arg(-value)
                      : tr("A height cannot be negative: the box now reaches %1 twips above where it began.")
                            .arg(-value));
}

void PropertyPanel::guardClicked(bool on) {
    if (!oneItem_ || item_.kind != ItemRef::Kind::Box || !doc_.exists(item_)) return;
    const ItemState before = doc_.state(item_);
    ItemState after = before;
    after.guard = on;
    // Clicking to the state the box already has leaves no step on the undo stack.
    if (after == before) return;
    doc_.undoStack()->push(new ChangeItems(doc_, on ? tr("Guard on") : tr("Guard off"), {{item_, before, after}}));
}

}  // namespace zorblax::edit
