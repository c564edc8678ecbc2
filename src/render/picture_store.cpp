/*
 * Looks pictures up by name in a list, reading the file on the first request. load and image both
 * go through entry, so either one may come first.
 */
#include "render/picture_store.h"

#include <QColor>
#include <QDir>
#include <QString>

namespace zorblax::render {

namespace {
// Darker than the window's grey so that a sprite without artwork still shows.
const QColor kPlaceholderGrey(96, 96, 96);
}  // namespace

QImage PictureStore::makePlaceholder() {
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(kPlaceholderGrey);
    return img;
}

const PictureStore::Entry& PictureStore::entry(std::string_view name) {
    for (const Entry& e : entries_)
        if (e.name == name) return e;
    const QString file = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    QImage img(folder_.isEmpty() ? file : QDir(folder_).filePath(file));
    if (!img.isNull()) img = img.convertToFormat(QImage::Format_RGB32);
    // A failed read is stored too, as a null image, so a missing file is not tried again until
    // setFolder empties the list.
    entries_.push_back({std::string(name), std::move(img)});
    return entries_.back();
}

void PictureStore::setFolder(const QString& folder) {
    folder_ = folder;
    // This ends the life of the stored images, so references handed out by image() must not be
    // used afterwards.
    entries_.clear();
}

bool PictureStore::load(std::string_view name) { return !entry(name).image.isNull(); }

const QImage& PictureStore::image(std::string_view name) {
    const Entry& e = entry(name);
    return e.image.isNull() ? placeholder_ : e.image;
}

}  // namespace zorblax::render
