#pragma once
// Puts a widget where its control stands and shows or hides it with the control.

#include <QWidget>

#include "game/controls.h"
#include "render/twips.h"

namespace zorblax::qt {

// `shown` is what the widget showed last; `first` forces the first mirror.
inline void mirrorGeometry(QWidget& w, const Control& now, const Control& shown, bool first) {
    if (first || now.Left != shown.Left || now.Top != shown.Top || now.Width != shown.Width ||
        now.Height != shown.Height)
        w.setGeometry(render::pixelRect(now));
    if (first || now.Visible != shown.Visible) w.setVisible(now.Visible);
}

}  // namespace zorblax::qt
