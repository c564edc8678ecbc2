#pragma once
// The rated route on the canvas: each move of the route coloured by its chance of success
// (as the difficulty chart colours it), a dot at each rest, and the hardest move drawn
// wider and labelled with its chance.

#include <memory>

#include "edit/level_canvas.h"
#include "edit/rate_runner.h"

namespace zorblax::edit {

class RouteOverlay : public CanvasOverlay {
public:
    explicit RouteOverlay(LevelCanvas& canvas);
    ~RouteOverlay() override;

    void setRoute(std::shared_ptr<const RatedRoute> route);  // null: none shown
    const RatedRoute* route() const { return route_.get(); }

    void paintOver(QPainter& p, const LevelCanvas& canvas) const override;

private:
    LevelCanvas& canvas_;
    std::shared_ptr<const RatedRoute> route_;
};

}  // namespace zorblax::edit
