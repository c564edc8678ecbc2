#pragma once
// Boxes and melons as lines of text, one item a line, the way Copy writes them and Paste
// reads them back from wherever they come (another editor, a chat message):
//   box LEFT TOP WIDTH HEIGHT guard     (or "-" for no guard)
//   melon LEFT TOP
// Numbers are twips.

#include <QString>
#include <vector>

#include "edit/item_ref.h"

namespace zorblax::edit {

class LevelDocument;

struct ItemText {
    std::vector<ItemState> boxes, melons;
};

QString writeItems(const LevelDocument& doc, const ItemSet& items);  // the start is left out

// False, with a sentence in `error` that names the first line it could not read.
bool readItems(const QString& text, ItemText& items, QString& error);

}  // namespace zorblax::edit
