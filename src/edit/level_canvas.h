#pragma once
// The canvas: draws the document's level as the game draws it when play begins, at any
// zoom, with the window's frame marked and the world beyond it in view, and hands mouse
// presses to the current tool. It changes the level only through the tools' commands.

#include <QPointF>
#include <QWidget>
#include <memory>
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
    void fitLevel();
    void fitWindow();
    void centreOn(const QRectF& twips);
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
    void resizeEvent(QResizeEvent*) override;

private:
    void levelChanged();
    void fit(const QRectF& twips);
    void nudge(int dx, int dy);
    void paintGrid(QPainter& p, const QRectF& visibleTwips);
    void paintWindowFrame(QPainter& p);
    void paintSelection(QPainter& p);
    void paintRoute(QPainter& p);

    LevelDocument& doc_;
    render::LevelPainter painter_;
    LevelScene scene_;
    CanvasTool* tool_ = nullptr;
    std::shared_ptr<const Route> route_;
    std::vector<const CanvasOverlay*> overlays_;

    double zoom_ = 1;
    QPointF origin_;  // the window pixel at the widget's top-left
    bool everShown_ = false;

    bool snap_ = true;
    int grid_ = 150;

    bool spaceHeld_ = false;
    bool panning_ = false;
    QPointF panFrom_;
};

}  // namespace zorblax::edit
