#include "qt/compositor_frames.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <cstring>

namespace zorblax::qt {

namespace {

constexpr const char* kFrameManager = "zxdg_decoration_manager_v1";
constexpr const char* kNoQtFrames = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

void noteGlobal(void* found, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, kFrameManager) == 0) *static_cast<bool*>(found) = true;
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{noteGlobal, forgetGlobal};

}  // namespace

bool compositorOffersFrames(const char* display) {
    // A connection of our own for one round trip: Qt's is not reachable through public
    // API in this version, and the globals are the same for every client.
    wl_display* connection = wl_display_connect(display);
    if (connection == nullptr) return false;
    bool found = false;
    if (wl_registry* registry = wl_display_get_registry(connection)) {
        wl_registry_add_listener(registry, &kRegistryListener, &found);
        if (wl_display_roundtrip(connection) < 0) found = false;
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(connection);
    return found;
}

bool leaveFramesToCompositor() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
    if (qEnvironmentVariableIsSet(kNoQtFrames)) return false;  // the player's own choice
    if (!compositorOffersFrames(nullptr)) return false;
    // Qt reads this when it makes the first window, so it must be set before that.
    qputenv(kNoQtFrames, "1");
    return true;
}

}  // namespace zorblax::qt
