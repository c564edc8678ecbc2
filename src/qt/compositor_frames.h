#pragma once
// Who draws the window's frame on Wayland. Qt 6.4 decides whether it may draw a frame
// itself by asking its EGL client integration, and that question alone starts EGL and
// loads a GPU driver (tens of milliseconds at start-up) although the game paints with
// the raster engine only. Where the compositor offers to draw frames itself, the game
// lets it, and Qt never starts EGL. Elsewhere (compositors that leave frames to their
// clients) Qt keeps drawing the frame as before: a window without one could not be moved.

namespace zorblax::qt {

// Whether the compositor at `display` offers server-side frames (the xdg-decoration
// global). `display` is a WAYLAND_DISPLAY name; null means the environment's. False when
// there is no such compositor.
bool compositorOffersFrames(const char* display);

// Called by the game after its QApplication exists and before its first window shows:
// on Wayland, where the compositor offers frames and the player has not chosen otherwise
// (QT_WAYLAND_DISABLE_WINDOWDECORATION), switches off Qt's own frames. True when it did.
bool leaveFramesToCompositor();

}  // namespace zorblax::qt
