/*
 * Draws a level at any zoom and turns mouse and keys into view changes, tool calls and nudges of
 * the selection. Three units meet here: the level's twips, window pixels (twips / kTwips) and
 * widget pixels ((window pixels - origin_) * zoom_), with toTwips and toWidget as the way between.
 * A changed level rebuilds scene_, which paintEvent then draws, while a changed selection only
 * repaints. fitted_ holds the rectangle that a resize fits again; setZoom, centreOn and panning
 * clear it.
 */
#include "edit/level_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "edit/canvas_tools.h"
#include "game/tick_rate.h"
#include "render/twips.h"

namespace zorblax::edit {

namespace {

constexpr double kTwips = render::kTwipsPerPixel;
constexpr double kLeastZoom = 0.02, kMostZoom = 32;
constexpr double kWheelStep = 1.15;      // zoom factor for one notch of the wheel
constexpr double kFitMargin = 24;        // screen pixels left round what is fitted
constexpr double kLeastGridSpacing = 6;  // screen pixels: a finer grid is not drawn
constexpr int kNudgeBig = 10;            // Shift multiplies a nudge by this
constexpr double kHandleSize = 7;        // screen pixels

const QColor kGround(192, 192, 192);  // the game's window colour
const QColor kGridLine(176, 176, 176);
const QColor kOutsideWash(60, 70, 90, 70);  // over the world outside the window
const QColor kFrameColour(20, 60, 160);
const QColor kSelectColour(30, 90, 220);
const QColor kRouteColour(230, 40, 160);
const QColor kHiddenMelonColour(40, 200, 60);  // a melon's green, round a melon a guard hides
constexpr double kHiddenShare = 0.5;            // of a melon's area under guards, to ring it
constexpr double kLabelInset = 4;               // screen pixels between the frame's label and the canvas's edge

}  // namespace

LevelCanvas::LevelCanvas(LevelDocument& doc, render::PictureStore& pictures, QWidget* parent)
    : QWidget(parent), doc_(doc), painter_(pictures) {
    // Qt then does not clear the widget before painting, so paintEvent has to cover the whole of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Brings move events with no button down, which pointerAt and pasteTarget depend on.
    setMouseTracking(true);
    setMinimumSize(200, 150);
    const Form1 design;  // until told otherwise, the window and whatever lies beyond it
    // Only noted here, not applied: the fitting is done by resizeEvent, once the widget is given
    // its size.
    fitted_ = doc_.bounds().united(QRectF(0, 0, design.Width, design.Height));
    connect(&doc_, &LevelDocument::levelChanged, this, &LevelCanvas::levelChanged);
    connect(&doc_, &LevelDocument::selectionChanged, this, qOverload<>(&QWidget::update));
    // Builds the scene for the level the document already holds, for which no signal will come.
    levelChanged();
}

LevelCanvas::~LevelCanvas() = default;

void LevelCanvas::setTool(CanvasTool* tool) { tool_ = tool; }

// The scene is rebuilt first because prepareLevel works from its form.
void LevelCanvas::levelChanged() {
    scene_.rebuild(doc_.level());
    painter_.prepareLevel(scene_.form(), devicePixelRatioF() * zoom_);
    update();
}

void LevelCanvas::picturesChanged() {
    painter_.forgetPrepared();
    levelChanged();
}

void LevelCanvas::addOverlay(const CanvasOverlay* overlay) {
    overlays_.push_back(overlay);
    update();
}

void LevelCanvas::setRoute(std::shared_ptr<const Route> route) {
    route_ = std::move(route);
    update();
}

// ---- view

QPointF LevelCanvas::toTwips(QPointF w) const { return (w / zoom_ + origin_) * kTwips; }
QPointF LevelCanvas::toWidget(QPointF t) const { return (t / kTwips - origin_) * zoom_; }
double LevelCanvas::twipsPerScreenPixel() const { return kTwips / zoom_; }

// Keeps the point under `about` where it is on the screen. With origin_ at 0, zoom 1 and `about`
// at x = 200, the fixed point is window pixel 200; at zoom 2 origin_ becomes 200 - 200 / 2 = 100,
// and (200 - 100) * 2 is 200 again.
void LevelCanvas::setZoom(double zoom, QPointF about) {
    fitted_.reset();
    zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
    // Must be worked out before zoomTo, while zoom_ and origin_ still describe the old view.
    const QPointF fixed = toTwips(about);
    origin_ = fixed / kTwips - about / zoom;
    zoomTo(zoom);
}

// Callers set origin_ first, so whoever hears zoomChanged finds the whole new view in place. What
// the painter prepared was for the old scale and is dropped.
void LevelCanvas::zoomTo(double zoom) {
    zoom_ = zoom;
    painter_.forgetPrepared();
    painter_.prepareLevel(scene_.form(), devicePixelRatioF() * zoom_);
    emit zoomChanged(zoom_);
    update();
}

// An empty rectangle is replaced, since applyFit divides by the width and the height.
void LevelCanvas::fit(const QRectF& twips) {
    fitted_ = twips.isEmpty() ? QRectF(0, 0, 13125, 10320) : twips;
    applyFit();
}

// Needs fitted_ to be set. The tighter direction decides the zoom: for 875 x 688 window pixels in
// a canvas of 1048 x 736, the margins leave 1000 x 688, so z = min(1.14, 1) = 1, and origin_
// becomes (437.5 - 524, 344 - 368) = (-86.5, -24), which centres the window.
void LevelCanvas::applyFit() {
    const QRectF r = *fitted_;
    const double w = std::max(1.0, width() - 2 * kFitMargin), h = std::max(1.0, height() - 2 * kFitMargin);
    const double z = std::clamp(std::min(w / (r.width() / kTwips), h / (r.height() / kTwips)), kLeastZoom, kMostZoom);
    origin_ = r.center() / kTwips - QPointF(width(), height()) / (2 * z);
    if (z != zoom_)
        zoomTo(z);
    else
        update();
}

void LevelCanvas::fitLevel() { fit(doc_.bounds()); }

void LevelCanvas::fitWindow() {
    const Form1 design;
    fit(QRectF(0, 0, design.Width, design.Height));
}

// Drops the fit, or the next resize would undo the move.
void LevelCanvas::centreOn(const QRectF& twips) {
    fitted_.reset();
    origin_ = twips.center() / kTwips - QPointF(width(), height()) / (2 * zoom_);
    update();
}

QPointF LevelCanvas::pasteTarget() const { return pointerInside_ ? pointer_ : toTwips(QRectF(rect()).center()); }

void LevelCanvas::setGrid(int twips) {
    // At least 1, because snapped and paintGrid divide by it.
    grid_ = std::max(1, twips);
    update();
}

// With a grid of 150, 220 goes to 150 and 225 to 300, as std::round takes halves away from zero.
// With snapping off the value still becomes a whole twip.
float LevelCanvas::snapped(float twips) const {
    if (!snap_) return std::round(twips);
    return static_cast<float>(std::round(twips / static_cast<float>(grid_)) * static_cast<float>(grid_));
}

void LevelCanvas::resizeEvent(QResizeEvent*) {
    if (fitted_) applyFit();
}

// ---- drawing

void LevelCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kGround);
    const QRectF visibleTwips(toTwips(QPointF(0, 0)), toTwips(QPointF(width(), height())));
    paintGrid(p, visibleTwips);

    // The level, by the game's own painter, in window pixels scaled to the zoom.
    p.save();
    p.scale(zoom_, zoom_);
    p.translate(-origin_);
    const QRect visible = QRectF(visibleTwips.topLeft() / kTwips, visibleTwips.bottomRight() / kTwips)
                              .toAlignedRect()
                              .adjusted(-1, -1, 1, 1);
    const Form1& form = scene_.form();
    const qreal dpr = devicePixelRatioF() * zoom_;
    for (const SurfaceItem& item : form.stacking) painter_.drawLevelItem(p, form, item, visible, dpr);
    // From here on everything is drawn in widget pixels, so line widths and handles keep their
    // size at any zoom. Later calls paint over earlier ones.
    p.restore();

    paintWindowFrame(p);
    paintHiddenMelons(p);
    paintRoute(p);
    for (const CanvasOverlay* overlay : overlays_) overlay->paintOver(p, *this);
    paintSelection(p);
    if (tool_) tool_->paintOverlay(p, *this);
}

void LevelCanvas::paintGrid(QPainter& p, const QRectF& v) {
    if (!snap_) return;
    const double step = grid_;
    // With 15 twips to a pixel, a grid of 150 at zoom 0.5 is 5 screen pixels wide, below the limit
    // of 6, so no line is drawn.
    if (step / twipsPerScreenPixel() < kLeastGridSpacing) return;
    p.setPen(QPen(kGridLine, 0));
    for (double x = std::floor(v.left() / step) * step; x <= v.right(); x += step) {
        const double wx = toWidget(QPointF(x, 0)).x();
        p.drawLine(QPointF(wx, 0), QPointF(wx, height()));
    }
    for (double y = std::floor(v.top() / step) * step; y <= v.bottom(); y += step) {
        const double wy = toWidget(QPointF(0, y)).y();
        p.drawLine(QPointF(0, wy), QPointF(width(), wy));
    }
}

void LevelCanvas::paintWindowFrame(QPainter& p) {
    const Form1& form = scene_.form();
    const QRectF frame(toWidget(QPointF(0, 0)), toWidget(QPointF(form.Width, form.Height)));
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRect(frame);
    p.fillPath(outside.subtracted(inside), kOutsideWash);
    p.setPen(QPen(kFrameColour, 2));
    p.drawRect(frame);
    const QRectF label = windowLabelRect();
    if (!label.isEmpty()) p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, tr("window, 875 x 688"));
}

// The text measured here must be the one paintWindowFrame draws, or the rectangle will not fit it.
QRectF LevelCanvas::windowLabelRect() const {
    const Form1& form = scene_.form();
    const QRectF frame(toWidget(QPointF(0, 0)), toWidget(QPointF(form.Width, form.Height)));
    if (!frame.intersects(rect())) return {};
    const QFontMetricsF fm(font());
    const QSizeF size(fm.horizontalAdvance(tr("window, 875 x 688")) + 2, fm.height());
    // above the frame's top-left corner, slid along the top edge to stay whole in view;
    // with no room above the frame it is left out rather than drawn over the level
    QPointF at = frame.topLeft() + QPointF(kLabelInset, -kLabelInset - size.height());
    // With a label 16 pixels high, a frame top at 24 gives y = 24 - 4 - 16 = 4 and the label
    // shows; a top at 15 gives -5 and it does not.
    if (at.y() < 0 || at.y() > height() - size.height()) return {};
    // std::clamp needs an upper bound no lower than its lower one, which the max ensures on a
    // canvas narrower than the label.
    at.setX(std::clamp(at.x(), kLabelInset, std::max(kLabelInset, width() - kLabelInset - size.width())));
    return QRectF(at, size);
}

std::vector<int> LevelCanvas::melonsUnderGuards() const {
    const Form1& form = scene_.form();
    std::vector<int> hidden;
    const auto area = [](const Control& c) { return QRectF(c.Left, c.Top, c.Width, c.Height); };
    // The form's melon 1 is the document's melon 0: the loop skips entry 0, and each result is
    // shifted down by one to match ItemRef.
    for (std::size_t m = 1; m < form.Melon.size(); ++m) {
        if (!form.Melon[m].Visible) continue;
        const QRectF melon = area(form.Melon[m]);
        double covered = 0;  // square twips; a melon a guard merely touches is still seen
        // Areas are added up over the guards, so several that each hide a part can reach the share
        // together. A guard that is not visible, or does not meet the melon, gives an empty
        // rectangle and adds 0.
        for (const Sprite& guard : form.enemy) {
            const QRectF both = guard.Visible ? area(guard).intersected(melon) : QRectF();
            covered += both.width() * both.height();
        }
        if (covered >= kHiddenShare * melon.width() * melon.height()) hidden.push_back(static_cast<int>(m) - 1);
    }
    return hidden;
}

void LevelCanvas::paintHiddenMelons(QPainter& p) {
    const std::vector<int> hidden = melonsUnderGuards();
    if (hidden.empty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const int m : hidden) {
        const QRectF r = doc_.rect({ItemRef::Kind::Melon, m});
        const QRectF w = QRectF(toWidget(r.topLeft()), toWidget(r.bottomRight())).adjusted(-3, -3, 3, 3);
        p.setPen(QPen(Qt::white, 4));
        p.drawEllipse(w);
        p.setPen(QPen(kHiddenMelonColour, 2));
        p.drawEllipse(w);
    }
    p.restore();
}

void LevelCanvas::paintSelection(QPainter& p) {
    const ItemSet& sel = doc_.selection();
    p.setPen(QPen(kSelectColour, 2));
    p.setBrush(Qt::NoBrush);
    for (const ItemRef& ref : sel) {
        const QRectF r(toWidget(doc_.rect(ref).topLeft()), toWidget(doc_.rect(ref).bottomRight()));
        p.drawRect(r.adjusted(-2, -2, 2, 2));
    }
    // Handles appear only when a single box is the whole selection.
    if (sel.size() == 1 && sel.begin()->kind == ItemRef::Kind::Box) {
        p.setBrush(Qt::white);
        p.setPen(QPen(kSelectColour, 1));
        for (const QPointF& h : SelectTool::handles(doc_.rect(*sel.begin()))) {
            const QPointF c = toWidget(h);
            p.drawRect(QRectF(c.x() - kHandleSize / 2, c.y() - kHandleSize / 2, kHandleSize, kHandleSize));
        }
    }
}

void LevelCanvas::paintRoute(QPainter& p) {
    if (!route_ || route_->positions.empty()) return;
    const QPointF centre(kPlayerSize / 2, kPlayerSize / 2);
    QPolygonF line;
    line.reserve(static_cast<int>(route_->positions.size()));
    for (const QPoint& at : route_->positions) line << toWidget(QPointF(at) + centre);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setPen(QPen(kRouteColour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setBrush(kRouteColour);
    // a dot for each second of play
    for (qsizetype i = 0; i < line.size(); i += kTicksPerSecond) p.drawEllipse(line[i], 3, 3);
    // the melons, numbered in the order the route collects them
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    for (std::size_t n = 0; n < route_->melonOrder.size(); ++n) {
        const int m = route_->melonOrder[n];
        // levelChanged leaves route_ alone, so a route can name a melon that has been deleted
        // since.
        if (!doc_.exists({ItemRef::Kind::Melon, m})) continue;
        const QRectF r = doc_.rect({ItemRef::Kind::Melon, m});
        const QPointF c = toWidget(QPointF(r.right(), r.top()));
        const QRectF badge(c.x() - 2, c.y() - 16, 18, 18);
        p.setPen(Qt::white);
        p.setBrush(kRouteColour);
        p.drawEllipse(badge);
        p.drawText(badge, Qt::AlignCenter, QString::number(n + 1));
    }
    p.restore();
}

// ---- input

void LevelCanvas::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    // A press that starts a pan returns before the tool can see it.
    if (e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && spaceHeld_)) {
        panning_ = true;
        panFrom_ = e->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (e->button() == Qt::LeftButton && tool_) tool_->press(*this, toTwips(e->position()), e->modifiers());
}

void LevelCanvas::mouseMoveEvent(QMouseEvent* e) {
    pointer_ = toTwips(e->position());
    pointerInside_ = rect().contains(e->position().toPoint());
    emit pointerAt(pointer_);
    if (panning_) {
        fitted_.reset();
        // Dragging 30 screen pixels at zoom 2 shifts origin_ by 15 window pixels. panFrom_ moves
        // along, so each event adds only the distance since the last.
        origin_ -= (e->position() - panFrom_) / zoom_;
        panFrom_ = e->position();
        update();
        return;
    }
    if ((e->buttons() & Qt::LeftButton) && tool_) tool_->move(*this, toTwips(e->position()), e->modifiers());
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (panning_ && (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton)) {
        panning_ = false;
        unsetCursor();
        return;
    }
    if (e->button() == Qt::LeftButton && tool_) tool_->release(*this, toTwips(e->position()), e->modifiers());
}

void LevelCanvas::leaveEvent(QEvent* e) {
    pointerInside_ = false;
    QWidget::leaveEvent(e);
}

void LevelCanvas::wheelEvent(QWheelEvent* e) {
    // Qt gives 120 for one notch; finer devices send less, so 60 is half a notch and zooms by
    // 1.15^0.5, about 1.07.
    const double notches = e->angleDelta().y() / 120.0;
    if (notches == 0) return;
    setZoom(zoom_ * std::pow(kWheelStep, notches), e->position());
}

// One step is a grid cell with snapping on, else one window pixel. Shift with the right arrow
// gives dx = 10, so 10 * 150 = 1500 twips on the default grid. The offset is a multiple of the
// step, but the item's place is not snapped here.
void LevelCanvas::nudge(int dx, int dy) {
    const int step = snap_ ? grid_ : static_cast<int>(kTwips);
    selection_edits::moveSelected(doc_, static_cast<float>(dx * step), static_cast<float>(dy * step));
}

void LevelCanvas::keyPressEvent(QKeyEvent* e) {
    const int big = (e->modifiers() & Qt::ShiftModifier) ? kNudgeBig : 1;
    switch (e->key()) {
        case Qt::Key_Space:
            if (!e->isAutoRepeat()) spaceHeld_ = true;
            setCursor(Qt::OpenHandCursor);
            return;
        case Qt::Key_Left:
            nudge(-big, 0);
            return;
        case Qt::Key_Right:
            nudge(big, 0);
            return;
        case Qt::Key_Up:
            nudge(0, -big);
            return;
        case Qt::Key_Down:
            nudge(0, big);
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

void LevelCanvas::keyReleaseEvent(QKeyEvent* e) {
    // A held key can send releases marked as auto-repeat; taking them for real ones would clear
    // spaceHeld_ while Space is still down.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        spaceHeld_ = false;
        // A pan under way goes on after Space is let go, and mouseReleaseEvent restores the
        // cursor.
        if (!panning_) unsetCursor();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

}  // namespace zorblax::edit
