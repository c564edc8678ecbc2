/*
 * Paints the window's surface in two stages. prepare() makes the scaled pictures, label texts and
 * arrows for the screen's pixel ratio, and paintEvent() then walks the form's stacking order and
 * draws them, with the arrows last. The tooltip lookup walks the same order, so the sprite it
 * finds is the one seen in front. Nothing here changes the form.
 */
#include "qt/play_field.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "qt/game_fonts.h"
#include "render/twips.h"

namespace zorblax::qt {

namespace {
QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Index into the two arrow arrays, which hold three entries, one for each direction set up in the
// constructor.
std::size_t slot(ArrowDirection d) { return static_cast<std::size_t>(d); }
}  // namespace

PlayField::PlayField(const Form1& form, render::PictureStore& pictures, QWidget* parent)
    : QWidget(parent),
      form_(form),
      painter_(pictures),
      livesText_(interfaceFont()),
      pointsText_(interfaceFont()),
      pauseText_(pauseFont(), SurfaceText::Fit::NarrowToWidth),
      bannerText_(bannerFont(), SurfaceText::Fit::NarrowToWidth) {
    // Qt then does not clear the widget before painting, so paintEvent() has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    for (ArrowDirection d : {ArrowDirection::Left, ArrowDirection::Right, ArrowDirection::Up})
        arrowImages_[slot(d)] = makeArrowImage(d);
}

void PlayField::prepare() {
    const qreal dpr = devicePixelRatioF();
    painter_.prepareLevel(form_, dpr);
    livesText_.prepare(form_.lives_indicator, dpr);
    pointsText_.prepare(form_.points_box, dpr);
    pauseText_.prepare(form_.Pause_indicator, dpr);
    bannerText_.prepare(form_.Difficulty_label, dpr);
    // arrowDpr_ starts at 0, so the first call builds the arrows; later calls do so only when the
    // ratio has changed.
    if (arrowDpr_ != dpr) {
        // Nearest-neighbour so that every arrow pixel stays a crisp block on HiDPI screens.
        for (std::size_t i = 0; i < arrowImages_.size(); ++i) {
            const QImage& img = arrowImages_[i];
            // Rounded to whole device pixels: an image 11 wide at ratio 1.5 gives 16.5 and becomes
            // 17.
            QPixmap pm = QPixmap::fromImage(img.scaled(static_cast<int>(std::lround(img.width() * dpr)),
                                                       static_cast<int>(std::lround(img.height() * dpr)),
                                                       Qt::IgnoreAspectRatio, Qt::FastTransformation));
            // Makes the pixmap draw at its logical size; without it the arrow would come out
            // larger by the ratio.
            pm.setDevicePixelRatio(dpr);
            arrowPixmaps_[i] = std::move(pm);
        }
        arrowDpr_ = dpr;
    }
}

void PlayField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Fills the whole widget, as the opaque paint attribute demands; leaving it out would let old
    // pixels show between the items.
    p.fillRect(rect(), qcolor(kLightGrey));
    const qreal dpr = devicePixelRatioF();  // asked once: it is not free, and a frame draws thousands of items
    for (const SurfaceItem& item : form_.stacking) drawItem(p, item, dpr);
    drawArrow(p, form_.offscreenarrowup, ArrowDirection::Up);
    drawArrow(p, form_.Offscreenarrowright, ArrowDirection::Right);
    drawArrow(p, form_.Offscreenarrowleft, ArrowDirection::Left);
    // Ended before the signal, so that no painter is open on the widget while the connected slots
    // run.
    p.end();
    emit framePainted();
}

const Sprite* PlayField::spriteAt(QPoint pos) const {
    // The frontmost visible sprite under the pointer: the last one drawn there.
    const Sprite* hit = nullptr;
    for (const SurfaceItem& item : form_.stacking) {
        const Sprite* s = nullptr;
        // A negative index would turn into a huge one here and fail the size checks below, so an
        // item without a matching sprite is passed over.
        const auto i = static_cast<std::size_t>(item.index);
        if (item.kind == SurfaceKind::Player)
            s = &form_.player;
        else if (item.kind == SurfaceKind::Melon && i < form_.Melon.size())
            s = &form_.Melon[i];
        else if (item.kind == SurfaceKind::Enemy && i < form_.enemy.size())
            s = &form_.enemy[i];
        // The whole rectangle counts, including parts where the picture may be see-through. Each
        // later match replaces the earlier one.
        if (s && s->Visible && render::pixelRect(*s).contains(pos)) hit = s;
    }
    return hit;
}

bool PlayField::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const Sprite* s = spriteAt(help->pos());
    // Only the frontmost sprite is asked: if it has no text, the tip is hidden even when a sprite
    // behind it has one.
    if (s && !s->ToolTipText.empty())
        QToolTip::showText(help->globalPos(),
                           QString::fromLatin1(s->ToolTipText.data(), qsizetype(s->ToolTipText.size())), this,
                           render::pixelRect(*s));
    else
        QToolTip::hideText();
    // The tooltip event counts as handled whether or not a tip was shown.
    return true;
}

void PlayField::drawItem(QPainter& p, const SurfaceItem& item, qreal dpr) {
    // The level painter goes first and returns true for an item it has dealt with; the switch
    // takes the indicators and labels it leaves over.
    if (painter_.drawLevelItem(p, form_, item, rect(), dpr)) return;
    switch (item.kind) {
        case SurfaceKind::BTIndicator:
            painter_.drawShape(p, form_.BT_indicator, rect());
            break;
        case SurfaceKind::LivesIndicator:
            drawLabel(p, form_.lives_indicator, livesText_);
            break;
        case SurfaceKind::PointsBox:
            drawLabel(p, form_.points_box, pointsText_);
            break;
        case SurfaceKind::DifficultyLabel:
            drawLabel(p, form_.Difficulty_label, bannerText_);
            break;
        case SurfaceKind::PauseIndicator:
            drawLabel(p, form_.Pause_indicator, pauseText_);
            break;
        default:
            break;
    }
}

void PlayField::drawLabel(QPainter& p, const Label& label, const SurfaceText& text) {
    if (!label.Visible) return;
    const QRect r = render::pixelRect(label);
    if (r.isEmpty() || !r.intersects(rect())) return;
    // The background is filled before the text is looked at, so a label without a text pixmap
    // still shows as a plain box.
    p.fillRect(r, qcolor(label.BackColor));
    const QPixmap& pm = text.pixmap();
    if (pm.isNull()) return;
    const qreal dpr = pm.devicePixelRatio();
    // Only as much of the text as the label is wide and high shows.
    const qreal w = std::min<qreal>(r.width(), pm.width() / dpr);
    // Sizes are compared in logical pixels, while the source rectangle is in the pixmap's own. At
    // ratio 2, a pixmap 300 wide is 150 logical; in a label 100 wide, w is 100 and 200 source
    // pixels are copied, so the text is cut and not squeezed.
    const qreal h = std::min<qreal>(r.height(), pm.height() / dpr);
    p.drawPixmap(QRectF(r.x(), r.y(), w, h), pm, QRectF(0, 0, w * dpr, h * dpr));
}

// Only the position comes from the box; the size is the pixmap's. Before the first prepare() the
// pixmap is null and nothing is drawn.
void PlayField::drawArrow(QPainter& p, const ArrowBox& box, ArrowDirection d) {
    if (!box.Visible) return;
    p.drawPixmap(QPoint(render::toPixels(box.Left), render::toPixels(box.Top)), arrowPixmaps_[slot(d)]);
}

}  // namespace zorblax::qt
