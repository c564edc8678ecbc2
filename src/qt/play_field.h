#pragma once
// The play field: everything drawn on the window's own surface, back to front in the
// form's stacking order (sprites, filled rectangles, the surface labels), then the
// off-screen arrows. The panels are real widgets above it.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "game/form.h"
#include "qt/arrow_images.h"
#include "qt/surface_text.h"
#include "render/level_painter.h"
#include "render/picture_store.h"

namespace zorblax::qt {

class PlayField : public QWidget {
    Q_OBJECT
public:
    PlayField(const Form1& form, render::PictureStore& pictures, QWidget* parent = nullptr);

    // Scales pictures and lays out label texts for the form as it stands now. Call it
    // after the form has changed and before update(): the paint pass then only copies.
    // Copies are kept per pixel ratio, so moving to another screen needs only this.
    void prepare();

signals:
    // Emitted at the end of every paint pass.
    void framePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;  // tooltips of the sprites that have one

private:
    void drawItem(QPainter& p, const SurfaceItem& item, qreal dpr);
    void drawLabel(QPainter& p, const Label& label, const SurfaceText& text);
    void drawArrow(QPainter& p, const ArrowBox& box, ArrowDirection d);
    const Sprite* spriteAt(QPoint pos) const;

    const Form1& form_;
    render::LevelPainter painter_;
    SurfaceText livesText_, pointsText_, pauseText_, bannerText_;
    std::array<QImage, 3> arrowImages_;  // by ArrowDirection
    std::array<QPixmap, 3> arrowPixmaps_;
    qreal arrowDpr_ = 0;
};

}  // namespace zorblax::qt
