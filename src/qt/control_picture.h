#pragma once
// A picture on a panel, stretched to its control's size, shown as the form has it.

#include <QWidget>

#include "game/controls.h"
#include "render/picture_store.h"

namespace zorblax::qt {

class ControlPicture : public QWidget {
    Q_OBJECT
public:
    ControlPicture(render::PictureStore& pictures, QWidget* parent);
    void mirror(const Sprite& sprite);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    render::PictureStore& pictures_;
    Sprite shown_;
    bool first_ = true;
};

}  // namespace zorblax::qt
