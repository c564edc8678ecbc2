#pragma once
// The game's pictures, read from the working directory once per name and kept.

#include <QImage>
#include <QString>
#include <deque>
#include <string>
#include <string_view>

namespace zorblax::render {

class PictureStore {
public:
    // Where the pictures are read from: the working directory unless a folder is given.
    // Changing it forgets every picture read so far.
    void setFolder(const QString& folder);

    // Reads `name` the first time it is asked for; later calls answer from memory, so a
    // guard turning or a held arrow key never touches the disk. False when the file is
    // missing or is not a picture Qt can read.
    bool load(std::string_view name);

    // The picture for `name`, or a plain placeholder when it never loaded, so a sprite
    // whose artwork is missing still shows where it stands.
    const QImage& image(std::string_view name);

    const QImage& placeholder() const { return placeholder_; }

private:
    struct Entry {
        std::string name;
        QImage image;  // null when the file could not be read
    };
    const Entry& entry(std::string_view name);

    QString folder_;
    std::deque<Entry> entries_;  // stable addresses: image() hands out references
    QImage placeholder_ = makePlaceholder();
    static QImage makePlaceholder();
};

}  // namespace zorblax::render
