/*
 * Turns a label's caption into a transparent pixmap and keeps it for later paints. prepare()
 * compares the label with the values remembered from the last layout and returns early when they
 * match. Otherwise it takes a font from fittedFont(), measures the text and draws a new pixmap.
 */
#include "qt/surface_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "qt/caption_text.h"
#include "render/twips.h"

namespace zorblax::qt {

namespace {
constexpr int kTextIndent = 1;         // pixels between a label's left edge and its text
constexpr int kNarrowestStretch = 70;  // percent: never squeeze letters beyond this
}  // namespace

QFont SurfaceText::fittedFont(const QString& text, int width) const {
    if (fit_ == Fit::Clip || width <= 0) return font_;
    const QFontMetrics metrics(font_);
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    if (widest <= width) return font_;
    QFont narrowed = font_;
    // With 80 pixels for a 100 pixel word the stretch is 80; with 50 it stops at 70 and the word
    // still overflows.
    narrowed.setStretch(std::max(kNarrowestStretch, 100 * width / widest));
    return narrowed;
}

void SurfaceText::prepare(const Label& label, qreal dpr) {
    const QRect r = render::pixelRect(label);
    const bool centred = label.Alignment == Align::Centre;
    // A left-aligned label's layout does not depend on its width.
    const int layoutWidth = centred ? r.width() : -1;
    if (label.Caption == caption_ && label.Alignment == alignment_ && layoutWidth == width_ && r.height() == height_ &&
        dpr == dpr_)
        return;
    // Stored before the empty-size exit, so a label without area is remembered too.
    caption_ = label.Caption;
    alignment_ = label.Alignment;
    width_ = layoutWidth;
    height_ = r.height();
    dpr_ = dpr;

    const QString text = captionText(label.Caption);
    const QFont font = fittedFont(text, r.width() - 2 * kTextIndent);
    const QFontMetrics metrics(font);
    const int w = centred ? r.width() : metrics.horizontalAdvance(text) + 2 * kTextIndent;
    const int h = r.height();
    if (w <= 0 || h <= 0) {
        pixmap_ = QPixmap();
        return;
    }
    // Rounded up so no partial pixel is lost: 33 wide at 1.25 is 41.25, hence 42.
    QPixmap pm(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect area(kTextIndent, 0, w - 2 * kTextIndent, h);
    if (centred)
        p.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    else
        p.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
    // The painter must let go of the pixmap before it is moved.
    p.end();
    pixmap_ = std::move(pm);
}

}  // namespace zorblax::qt
