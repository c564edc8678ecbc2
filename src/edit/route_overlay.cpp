#include "edit/route_overlay.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "render/success_colour.h"

namespace zorblax::edit {

namespace {

constexpr double kMoveWidth = 3.5;    // screen pixels
constexpr double kHardestWidth = 7;   // screen pixels: the hardest move stands out
constexpr double kUnderlayExtra = 3;  // screen pixels of white round each line, to read it on any box
constexpr double kRestRadius = 4;     // screen pixels
const QColor kLeadInColour(120, 120, 120);
const QColor kUnderlay(255, 255, 255, 210);

}  // namespace

RouteOverlay::RouteOverlay(LevelCanvas& canvas) : canvas_(canvas) { canvas_.addOverlay(this); }

RouteOverlay::~RouteOverlay() = default;

void RouteOverlay::setRoute(std::shared_ptr<const RatedRoute> route) {
    route_ = std::move(route);
    canvas_.update();
}

void RouteOverlay::paintOver(QPainter& p, const LevelCanvas& canvas) const {
    if (!route_ || route_->positions.size() < 2) return;
    const RatedRoute& r = *route_;
    const QPointF centre(kPlayerSize / 2, kPlayerSize / 2);
    // one polyline per move, each sharing its first point with the last move's end
    struct Piece {
        int move;
        QPolygonF line;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < r.positions.size(); ++i) {
        const QPointF at = canvas.toWidget(QPointF(r.positions[i]) + centre);
        const int move = r.moveAt[i];
        if (pieces.empty() || pieces.back().move != move) {
            pieces.push_back({move, {}});
            if (i > 0) pieces.back().line << canvas.toWidget(QPointF(r.positions[i - 1]) + centre);
        }
        pieces.back().line << at;
    }
    const auto width = [&](int move) { return move == r.hardest ? kHardestWidth : kMoveWidth; };
    const auto colour = [&](int move) {
        return move < 0 || move >= static_cast<int>(r.success.size()) ? kLeadInColour
                                                                      : render::successColour(r.success[move]);
    };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Piece& piece : pieces) {
        p.setPen(QPen(kUnderlay, width(piece.move) + kUnderlayExtra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(piece.line);
    }
    for (const Piece& piece : pieces) {
        p.setPen(QPen(colour(piece.move), width(piece.move), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(piece.line);
    }
    // the rests, where each move begins
    p.setPen(QPen(Qt::black, 1));
    for (const Piece& piece : pieces) {
        if (piece.move < 0) continue;
        p.setBrush(colour(piece.move));
        p.drawEllipse(piece.line.front(), kRestRadius, kRestRadius);
    }
    // the hardest move, named at its middle
    for (const Piece& piece : pieces) {
        if (piece.move != r.hardest || piece.move < 0) continue;
        const QPointF mid = piece.line[piece.line.size() / 2];
        const QString text =
            QObject::tr("hardest move: %1% succeed").arg(qRound(r.success[static_cast<std::size_t>(r.hardest)] * 100));
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        QRectF box = QFontMetricsF(f).boundingRect(text).adjusted(-4, -2, 4, 2).translated(mid + QPointF(10, -10));
        // kept on the canvas, where a move high in the level would put it above the top
        const QRectF room = QRectF(canvas.rect()).adjusted(2, 2, -2, -2);
        box.moveLeft(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - box.width())));
        box.moveTop(std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() - box.height())));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawRoundedRect(box, 3, 3);
        p.setPen(colour(piece.move).darker(150));
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.restore();
}

}  // namespace zorblax::edit
