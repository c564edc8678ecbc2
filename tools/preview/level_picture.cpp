/*
 * Paints a loaded form into an in-memory picture. drawPlayField walks the form's stacking list
 * from front to back of the vector and hands each item to a Painter, which converts twips to
 * pixels and draws a bitmap, a filled shape or a label. Later items cover earlier ones, so the
 * list's order decides what is seen on top. Bitmaps are read from the picture folder on first use
 * and kept for that one drawing. The fonts need a QGuiApplication to exist before drawPlayField is
 * called.
 */
#include "level_picture.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace zorblax::preview {

namespace {

const QColor kPlaceholderGrey(96, 96, 96);
constexpr float kFarTwips = 1.0e6f;   // far off the window nothing shows; keeps ints in range
constexpr int kLabelTextPixels = 11;  // the labels' text height in pixels

// The clamp comes before the rounding because lround has no defined result for a value outside the
// range of long. A NaN passes through a clamp unchanged, so it is turned into 0 first; infinities
// end up at the clamp's limits.
int toPixels(float twips) {
    if (std::isnan(twips)) return 0;
    return static_cast<int>(std::lround(std::clamp(twips, -kFarTwips, kFarTwips) / kTwipsPerPixel));
}

// Position and size are rounded separately, so a control keeps its pixel size wherever it stands.
// A left of 10.4 pixels and a width of 10.4 give 10 + 10 = 20, though the exact right edge, 20.8,
// would round to 21. A negative size becomes 0, which the draw methods skip as empty.
QRect pixelRect(const Control& c) {
    return {toPixels(c.Left), toPixels(c.Top), std::max(0, toPixels(c.Width)), std::max(0, toPixels(c.Height))};
}

QColor qcolor(Rgb c) { return {c.r, c.g, c.b}; }

class Pictures {
public:
    explicit Pictures(QString dir) : dir_(std::move(dir)) {}

    // The reference stays good while later pictures are added, since a std::map does not move its
    // elements.
    const QImage& get(std::string_view name) {
        const std::string key(name);
        auto found = images_.find(key);
        if (found == images_.end()) {
            QImage img(QDir(dir_).filePath(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))));
            if (img.isNull()) {
                // The substitute is cached under the same name, so an unreadable file is tried
                // once; drawImage stretches its single pixel into a grey block as large as the
                // sprite.
                img = QImage(1, 1, QImage::Format_RGB32);
                img.fill(kPlaceholderGrey);
            }
            found = images_.emplace(key, img.convertToFormat(QImage::Format_RGB32)).first;
        }
        return found->second;
    }

private:
    QString dir_;
    std::map<std::string, QImage> images_;
};

class Painter {
public:
    Painter(QImage& target, const QString& pictureDir) : p_(&target), pictures_(pictureDir) {
        QFont font;
        font.setPixelSize(kLabelTextPixels);
        p_.setFont(font);
    }

    void sprite(const Sprite& s) {
        if (!s.Visible) return;
        const QRect r = pixelRect(s);
        if (r.isEmpty()) return;
        p_.drawImage(r, pictures_.get(s.Picture));
    }

    void shape(const Shape& s) {
        if (!s.Visible) return;
        const QRect r = pixelRect(s);
        if (r.isEmpty()) return;
        p_.fillRect(r, qcolor(s.FillColor));
        p_.setPen(QPen(Qt::black, 0));
        p_.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more than the width it is given: for a
        // shape 10 pixels wide, a width of 9 touches columns 0 to 9.
        p_.drawRect(r.adjusted(0, 0, -1, -1));  // the outline lies on the shape's own edge pixels
    }

    void label(const Label& l) {
        if (!l.Visible) return;
        const QRect r = pixelRect(l);
        if (r.isEmpty()) return;
        p_.fillRect(r, qcolor(l.BackColor));
        p_.setPen(Qt::black);
        const int align = l.Alignment == Align::Left ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter;
        p_.drawText(r, align, QString::fromLatin1(l.Caption.data(), static_cast<qsizetype>(l.Caption.size())));
    }

private:
    QPainter p_;
    Pictures pictures_;
};

// Null for an index outside the array lets the caller skip that item and go on with the rest.
template <class T>
const T* element(const std::vector<T>& array, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < array.size() ? &array[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

QImage drawPlayField(const Form1& f, const QString& pictureDir) {
    QImage image(toPixels(f.Width), toPixels(f.Height), QImage::Format_RGB32);
    image.fill(qcolor(kLightGrey));
    Painter paint(image, pictureDir);
    for (const SurfaceItem& item : f.stacking) {
        switch (item.kind) {
            case SurfaceKind::Player: paint.sprite(f.player); break;
            case SurfaceKind::Box:
                if (const Shape* s = element(f.Box, item.index)) paint.shape(*s);
                break;
            case SurfaceKind::Melon:
                if (const Sprite* s = element(f.Melon, item.index)) paint.sprite(*s);
                break;
            case SurfaceKind::Enemy:
                if (const Sprite* s = element(f.enemy, item.index)) paint.sprite(*s);
                break;
            case SurfaceKind::BTIndicator: paint.shape(f.BT_indicator); break;
            case SurfaceKind::LivesIndicator: paint.label(f.lives_indicator); break;
            case SurfaceKind::PointsBox: paint.label(f.points_box); break;
            case SurfaceKind::DifficultyLabel: paint.label(f.Difficulty_label); break;
            case SurfaceKind::PauseIndicator: paint.label(f.Pause_indicator); break;
        }
    }
    return image;
}

}  // namespace zorblax::preview
