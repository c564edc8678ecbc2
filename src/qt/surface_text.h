#pragma once
// The text of a label drawn on the play field, laid out once per caption and size so the
// paint pass only copies it. The label's background is painted separately, so a label
// that grows or shrinks (the score labels' pop-out) needs no new layout.

#include <QFont>
#include <QPixmap>
#include <string>

#include "game/controls.h"

namespace zorblax::qt {

class SurfaceText {
public:
    enum class Fit { Clip, NarrowToWidth };
    // NarrowToWidth: a stand-in for the designed face may be wider than it; its letters
    // are then narrowed just enough for the longest word to fit the label, as it did in
    // the face the label was designed for.
    explicit SurfaceText(QFont font, Fit fit = Fit::Clip) : font_(std::move(font)), fit_(fit) {}

    // Lays the caption out again if it, the label's size or the pixel ratio changed.
    // A left-aligned label is laid out on one line at the text's own width and clipped
    // when drawn; a centred one wraps at the label's width.
    void prepare(const Label& label, qreal dpr);

    // Transparent except for the text; logical size via its device pixel ratio.
    const QPixmap& pixmap() const { return pixmap_; }

private:
    QFont fittedFont(const QString& text, int width) const;

    QFont font_;
    Fit fit_;
    std::string caption_;
    Align alignment_ = Align::Left;
    int width_ = -1, height_ = -1;
    qreal dpr_ = 0;
    QPixmap pixmap_;
};

}  // namespace zorblax::qt
