/*
 * Turns boxes and melons into lines of plain text and back, so that they can travel by the
 * clipboard. Writing takes each item's state from the document; reading checks the text line by
 * line and stops at the first bad line with a message that gives its number.
 */
#include "edit/item_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "edit/level_document.h"
#include "level/level_writer.h"

namespace zorblax::edit {

namespace {

// More than a level file shorter than 32767 bytes could ever hold.
constexpr qsizetype kMostItems = 10000;

QString tr(const char* text) { return QCoreApplication::translate("ItemText", text); }

// A line of 40 characters is quoted whole, one of 41 as its first 40 and "...".
QString shortened(const QString& line) {
    constexpr qsizetype kShown = 40;  // characters of a bad line quoted back
    return line.size() <= kShown ? line : line.left(kShown) + QStringLiteral("...");
}

}  // namespace

// The set sorts boxes before melons and each kind by index, so the text does not depend on the
// order of selecting. The start has no line of its own and is left out.
QString writeItems(const LevelDocument& doc, const ItemSet& items) {
    const auto num = [](float v) { return QString::fromStdString(level_number_text(v)); };
    QString text;
    for (const ItemRef& ref : items) {
        const ItemState s = doc.state(ref);
        if (ref.kind == ItemRef::Kind::Box)
            text += QStringLiteral("box %1 %2 %3 %4 %5\n")
                        .arg(num(s.left), num(s.top), num(s.width), num(s.height), s.guard ? "guard" : "-");
        else if (ref.kind == ItemRef::Kind::Melon)
            text += QStringLiteral("melon %1 %2\n").arg(num(s.left), num(s.top));
    }
    return text;
}

bool readItems(const QString& text, ItemText& items, QString& error) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    // The two-character ending comes first in the pattern, or it would split twice and the line
    // numbers in the messages would be wrong.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    const QString usage = tr("Paste reads lines such as \"box 1800 9000 1500 300 -\" (a box's left, top, width "
                             "and height in twips, then \"guard\" or \"-\") and \"melon 2100 2400\".");
    // Filled as the lines are read, so after a false return it may hold part of the text and
    // should not be used.
    items = {};
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty()) continue;
        const QStringList f = line.split(kBlanks);
        const QString kind = f[0].toLower();
        const qsizetype numbers = kind == QLatin1String("box") ? 4 : kind == QLatin1String("melon") ? 2 : -1;
        const bool guardField = kind == QLatin1String("box") && f.size() == 6;
        // "box 1800 9000 1500 300 -" has 6 fields, 4 + 1 + 1; without the dash it has 5, 4 + 1,
        // and is a box without a guard. A melon has 3, 2 + 1. A box line of 7 fields leaves
        // guardField false, so 7 is compared with 5 and refused.
        if (numbers < 0 || f.size() != numbers + 1 + (guardField ? 1 : 0)) {
            error = tr("Line %1 (\"%2\") is not a box or a melon. %3").arg(n + 1).arg(shortened(line), usage);
            return false;
        }
        float v[4] = {};
        for (qsizetype i = 0; i < numbers; ++i) {
            bool ok = false;
            v[i] = f[i + 1].toFloat(&ok);
            // toFloat() accepts words such as "inf" and "nan", so the value must be tested for
            // being finite as well.
            if (!ok || !std::isfinite(v[i])) {
                error = tr("Line %1: \"%2\" is not a number of twips. %3").arg(n + 1).arg(shortened(f[i + 1]), usage);
                return false;
            }
        }
        if (guardField && f[5] != QLatin1String("guard") && f[5] != QLatin1String("-")) {
            error = tr("Line %1: \"%2\" is neither \"guard\" nor \"-\".").arg(n + 1).arg(shortened(f[5]));
            return false;
        }
        if (kind == QLatin1String("box"))
            items.boxes.push_back({v[0], v[1], v[2], v[3], guardField && f[5] == QLatin1String("guard")});
        else
            items.melons.push_back({v[0], v[1], kMelonSize, kMelonSize, false});
        // Tested inside the loop, so that a huge text is given up at item 10001 instead of being
        // read to its end.
        if (static_cast<qsizetype>(items.boxes.size() + items.melons.size()) > kMostItems) {
            error = tr("The text holds more than %1 boxes and melons: more than a level can hold.").arg(kMostItems);
            return false;
        }
    }
    if (items.boxes.empty() && items.melons.empty()) {
        error = tr("The clipboard holds no boxes or melons. %1").arg(usage);
        return false;
    }
    return true;
}

}  // namespace zorblax::edit
