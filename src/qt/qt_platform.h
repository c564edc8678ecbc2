#pragma once
// What the rules ask of the machine, done with Qt: files from the working directory,
// pictures, the modal message, the event pump and the clock.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "game/platform.h"
#include "render/picture_store.h"

namespace zorblax::qt {

class QtPlatform final : public Platform {
public:
    FileText readTextFile(const std::string& name, std::size_t limit) override;
    bool loadPicture(std::string_view name) override;
    void showMessage(const std::string& text) override;
    void pumpEvents() override;
    std::uint64_t clockReading() override;

    // The window that owns the message box; before the window exists the box stands alone.
    void setMessageParent(QWidget* parent) { messageParent_ = parent; }
    // Told true just before a message goes up and false once it is gone.
    void setMessageShown(std::function<void(bool)> shown) { messageShown_ = std::move(shown); }
    render::PictureStore& pictures() { return pictures_; }

private:
    render::PictureStore pictures_;
    QPointer<QWidget> messageParent_;
    std::function<void(bool)> messageShown_;
};

}  // namespace zorblax::qt
