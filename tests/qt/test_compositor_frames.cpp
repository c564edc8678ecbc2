// Who draws the window's frame on Wayland: asked of a tiny compositor of the test's own,
// which offers the frame global or not.

#include <gtest/gtest.h>
#include <wayland-server.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "qt/compositor_frames.h"

namespace {

constexpr int kDispatchWaitMs = 10;  // how long the compositor's loop sleeps between looks

// A compositor with nothing but the globals it is given, serving on its own thread.
class TinyCompositor {
public:
    explicit TinyCompositor(bool offersFrames) {
        if (offersFrames) wl_global_create(server_, &kFrameManager, 1, nullptr, bindNothing);
        socket_ = wl_display_add_socket_auto(server_);
        loop_ = std::thread([this] {
            wl_event_loop* events = wl_display_get_event_loop(server_);
            while (!stop_) {
                wl_event_loop_dispatch(events, kDispatchWaitMs);
                wl_display_flush_clients(server_);
            }
        });
    }
    ~TinyCompositor() {
        stop_ = true;
        loop_.join();
        wl_display_destroy_clients(server_);
        wl_display_destroy(server_);
    }
    const char* socket() const { return socket_; }

private:
    static constexpr wl_interface kFrameManager{"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};
    static void bindNothing(wl_client*, void*, uint32_t, uint32_t) {}

    wl_display* server_ = wl_display_create();
    const char* socket_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread loop_;
};

class CompositorFrames : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_ = std::string(::testing::TempDir()) + "zorblax-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(runtime_.data()), nullptr);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    std::string runtime_;
};

TEST_F(CompositorFrames, AskedOfTheCompositor) {
    for (const bool offers : {true, false}) {
        TinyCompositor compositor(offers);
        ASSERT_NE(compositor.socket(), nullptr);
        EXPECT_EQ(zorblax::qt::compositorOffersFrames(compositor.socket()), offers) << "offers " << offers;
    }
}

TEST_F(CompositorFrames, NoCompositorMeansNo) {
    EXPECT_FALSE(zorblax::qt::compositorOffersFrames("zorblax-no-such-compositor"));
}

}  // namespace
