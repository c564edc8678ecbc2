/*
 * Paints a whole form into a new image, off screen. drawPlayField walks the stacking order and
 * offers each item to LevelPainter first; what that turns down is either the BT indicator, drawn
 * as a shape, or a label, drawn by LabelPainter. Both painters draw through the same QPainter, so
 * later items cover earlier ones.
 */
#include "render/level_picture.h"

#include <QFont>
#include <QPainter>
#include <string>

#include "render/level_painter.h"
#include "render/picture_store.h"
#include "render/twips.h"

namespace zorblax::preview {

namespace {

constexpr int kLabelTextPixels = 11;  // the labels' text height in pixels

using render::pixelRect;
using render::toPixels;

QColor qcolor(Rgb c) { return {c.r, c.g, c.b}; }

// The labels of the window's surface; the level itself is drawn by the game's own painter.
class LabelPainter {
public:
    // Sets the font on the shared painter once, for the labels drawn later. A pixel size keeps the
    // text height independent of the image's resolution.
    explicit LabelPainter(QPainter& p) : p_(p) {
        QFont font;
        font.setPixelSize(kLabelTextPixels);
        p_.setFont(font);
    }

    void label(const Label& l) {
        if (!l.Visible) return;
        const QRect r = pixelRect(l);
        if (r.isEmpty()) return;
        p_.fillRect(r, qcolor(l.BackColor));
        p_.setPen(Qt::black);
        // Left-aligned captions start in the top left corner; the other alignments are centred
        // both ways.
        const int align = l.Alignment == Align::Left ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter;
        p_.drawText(r, align, QString::fromLatin1(l.Caption.data(), static_cast<qsizetype>(l.Caption.size())));
    }

private:
    QPainter& p_;
};

}  // namespace

QImage drawPlayField(const Form1& f, const QString& pictureDir) {
    QImage image(toPixels(f.Width), toPixels(f.Height), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the ground has to be filled before anything is drawn.
    image.fill(qcolor(kLightGrey));
    render::PictureStore pictures;
    pictures.setFolder(pictureDir);
    // Nothing is prepared here, so drawSprite finds no scaled copy and scales each picture as it
    // draws.
    render::LevelPainter level(pictures);
    QPainter p(&image);
    LabelPainter labels(p);
    constexpr qreal kOneToOne = 1;
    for (const SurfaceItem& item : f.stacking) {
        if (level.drawLevelItem(p, f, item, image.rect(), kOneToOne)) continue;
        switch (item.kind) {
            case SurfaceKind::BTIndicator:
                level.drawShape(p, f.BT_indicator, image.rect());
                break;
            case SurfaceKind::LivesIndicator:
                labels.label(f.lives_indicator);
                break;
            case SurfaceKind::PointsBox:
                labels.label(f.points_box);
                break;
            case SurfaceKind::DifficultyLabel:
                labels.label(f.Difficulty_label);
                break;
            case SurfaceKind::PauseIndicator:
                labels.label(f.Pause_indicator);
                break;
            default:
                break;
        }
    }
    return image;
}

}  // namespace zorblax::preview
