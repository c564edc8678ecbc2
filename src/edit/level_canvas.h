#pragma once
// The canvas: draws the document's level as the game draws it when play begins, at any
// zoom, with the window's frame marked and the world beyond it in view, and hands mouse
// presses to the current tool. It changes the level only through the tools' commands.

#include <QPointF>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "edit/level_document.h"
#include "edit/level_scene.h"
#include "render/level_painter.h"
#include "render/picture_store.h"

class QPainter;

namespace zorblax::edit {

class CanvasTool;
class LevelCanvas;

// A route the solver found: the player's top-left corner at every tick, and the melons
// (indices from 0) in the order they were collected.
struct Route {
    std::vector<QPoint> positions;  // twips
    std::vector<int> melonOrder;
    std::int64_t ticks = 0;
};

// Something another part of the editor draws over the level, after the route and before
// the selection, in the canvas's widget pixels.
class CanvasOverlay {
public:
    virtual ~CanvasOverlay() = default;
    virtual void paintOver(QPainter& p, const LevelCanvas& canvas) const = 0;
};

class LevelCanvas : public QWidget {
    Q_OBJECT
public:
    LevelCanvas(LevelDocument& doc, render::PictureStore& pictures, QWidget* parent = nullptr);
    ~LevelCanvas() override;

    LevelDocument& document() { return doc_; }
    void setTool(CanvasTool* tool);  // not owned

    // ---- the view
    double zoom() const { return zoom_; }  // screen pixels per window pixel
    void setZoom(double zoom, QPointF aboutWidget);
    // Fits what is asked to the canvas, and fits it again as the canvas changes size (the
    // window laid out, shown, resized) until the view is zoomed or panned.
    void fitLevel();
    void fitWindow();
    void centreOn(const QRectF& twips);
    // Where the middle of pasted items goes: the pointer when it is over the canvas, else
    // the middle of the view. Twips.
    QPointF pasteTarget() const;
    // Where the label of the game's window is drawn: above the frame, always whole inside
    // the canvas; empty when the frame is out of view or has no room above it. Widget pixels.
    QRectF windowLabelRect() const;
    // The melons that guards hide for the most part: outlined, so that they can be found.
    std::vector<int> melonsUnderGuards() const;  // indices from 0
    QPointF toTwips(QPointF widget) const;
    QPointF toWidget(QPointF twips) const;
    double twipsPerScreenPixel() const;

    // ---- snapping
    void setSnap(bool on) { snap_ = on; }
    bool snapOn() const { return snap_; }
    void setGrid(int twips);
    int grid() const { return grid_; }
    float snapped(float twips) const;  // to the grid when snapping is on

    void setRoute(std::shared_ptr<const Route> route);  // null: none shown
    void picturesChanged();                             // the picture folder changed
    void addOverlay(const CanvasOverlay* overlay);      // not owned; it must outlive the canvas's painting

signals:
    void pointerAt(QPointF twips);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void levelChanged();
    void fit(const QRectF& twips);
    void applyFit();
    void zoomTo(double zoom);
    void nudge(int dx, int dy);
    void paintGrid(QPainter& p, const QRectF& visibleTwips);
    void paintWindowFrame(QPainter& p);
    void paintSelection(QPainter& p);
    void paintHiddenMelons(QPainter& p);
    void paintRoute(QPainter& p);

    LevelDocument& doc_;
    render::LevelPainter painter_;
    LevelScene scene_;
    CanvasTool* tool_ = nullptr;
    std::shared_ptr<const Route> route_;
    std::vector<const CanvasOverlay*> overlays_;

    double zoom_ = 1;
    QPointF origin_;                 // the window pixel at the widget's top-left
    std::optional<QRectF> fitted_;   // twips: what the view keeps fitted, until zoomed or panned
    QPointF pointer_;                // twips: where the pointer last was over the canvas
    bool pointerInside_ = false;

    bool snap_ = true;
    int grid_ = 150;

    bool spaceHeld_ = false;
    bool panning_ = false;
    QPointF panFrom_;
};

}  // namespace zorblax::edit
