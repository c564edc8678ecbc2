// The gamepad without a window: a stick's dead zone, what the pad's buttons do in the game,
// and SDL's controllers (made up by SDL itself) read as one pad.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "input/gamepads.h"
#include "input/pad_keys.h"
#include "input/stick_axis.h"
#include "support/game_fixture.h"
#include "support/virtual_pad.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace zorblax::input {

void PrintTo(const PadAction& a, std::ostream* os) {
    constexpr const char* kNames[] = {"KeyDown", "KeyUp", "MarkPrevious", "MarkNext", "PressMarked", "ReleaseMarked"};
    *os << kNames[static_cast<int>(a.kind)];
    if (a.kind == PadAction::Kind::KeyDown || a.kind == PadAction::Kind::KeyUp) *os << " " << a.code;
}

namespace {

using testing::VirtualPad;
using Kind = PadAction::Kind;

TEST(StickAxis, DeadZoneWithHysteresis) {
    struct Case {
        const char* what;
        std::vector<int> readings;
        std::vector<int> directions;
    };
    const Case cases[] = {
        {"a drifting stick stays in the middle", {3000, -5000, 8000, -9000, 9216}, {0, 0, 0, 0, 0}},
        {"tilted beyond the dead zone", {9300, 32767, 12000}, {1, 1, 1}},
        {"resting on the edge does not flicker", {9300, 8000, 9300, 7500, 9216, 7169}, {1, 1, 1, 1, 1, 1}},
        {"let go inside the dead zone, taken again only beyond it", {9300, 7000, 9000, 9500}, {1, 0, 0, 1}},
        {"the negative side", {-9300, -7500, -7000, -32768}, {-1, -1, 0, -1}},
        {"flung from one side to the other", {32767, -32768, 32767}, {1, -1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StickAxis axis;
        std::vector<int> seen;
        for (int r : c.readings) seen.push_back(axis.follow(r));
        EXPECT_EQ(seen, c.directions);
    }
}

class PadKeysTest : public testing::StartedGame {
protected:
    void SetUp() override { start_with_levels({1}); }
    std::vector<PadAction> follow(PadButtons held) { return keys.follow(held, f); }
    PadKeys keys;
};

PadAction down(int code) { return {Kind::KeyDown, code}; }
PadAction up(int code) { return {Kind::KeyUp, code}; }

// In play each button is a key, pressed and released with the pad's button; the south
// button and up are one key, held while either is.
TEST_F(PadKeysTest, InPlayTheButtonsAreKeys) {
    struct Step {
        PadButtons held;
        std::vector<PadAction> actions;
    };
    const Step steps[] = {
        {kPadRight, {down(keycode::kRight)}},
        {kPadRight, {}},  // still held: no second key-down
        {kPadRight | kPadSouth, {down(keycode::kUp)}},
        {kPadRight | kPadSouth | kPadUp, {}},
        {kPadRight | kPadUp, {}},  // up still holds the jump
        {kPadLeft, {up(keycode::kRight), up(keycode::kUp), down(keycode::kLeft)}},
        {kPadLeft | kPadDown, {}},  // down means nothing in play
        {0, {up(keycode::kLeft)}},
        {kPadEast, {down(keycode::kEscape)}},
        {0, {up(keycode::kEscape)}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(follow(s.held), s.actions);
    }
    EXPECT_FALSE(f.paused);  // the actions are only said, not done
}

TEST_F(PadKeysTest, StartIsPExceptWherePIsALetter) {
    EXPECT_EQ(follow(kPadStart), std::vector{down(keycode::kP)});
    EXPECT_EQ(follow(0), std::vector{up(keycode::kP)});
    f.Text2.HasFocus = true;
    EXPECT_EQ(follow(kPadStart), std::vector{down(keycode::kEscape)});
    f.Text2.HasFocus = false;  // it comes up as the key it went down as
    EXPECT_EQ(follow(0), std::vector{up(keycode::kEscape)});
}

// While a panel waits for the player the pad moves the mark and presses it; the arrows it
// held in play are let go, and the south button does not jump.
TEST_F(PadKeysTest, OnAPanelThePadMovesTheMark) {
    EXPECT_EQ(follow(kPadRight | kPadSouth), (std::vector{down(keycode::kRight), down(keycode::kUp)}));
    Form_KeyDown(game, keycode::kP);
    EXPECT_EQ(follow(kPadRight | kPadSouth), (std::vector{up(keycode::kRight), up(keycode::kUp)}));
    EXPECT_EQ(follow(0), std::vector<PadAction>{});  // the south button pressed nothing here
    struct Step {
        PadButtons held;
        std::vector<PadAction> actions;
    };
    const Step steps[] = {
        {kPadDown, {{Kind::MarkNext}}},
        {0, {}},
        {kPadRight, {{Kind::MarkNext}}},
        {kPadRight, {}},  // still held: one step
        {0, {}},
        {kPadUp, {{Kind::MarkPrevious}}},
        {kPadUp | kPadLeft, {{Kind::MarkPrevious}}},
        {kPadSouth, {{Kind::PressMarked}}},
        {0, {{Kind::ReleaseMarked}}},
        {kPadEast, {down(keycode::kEscape)}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(follow(s.held), s.actions);
    }
}

// A window without the keyboard hears nothing from the pad: what the pad held is let go.
TEST_F(PadKeysTest, NothingHeldLetsEverythingGo) {
    follow(kPadLeft | kPadUp | kPadStart);
    EXPECT_EQ(follow(0), (std::vector{up(keycode::kLeft), up(keycode::kUp), up(keycode::kP)}));
    EXPECT_EQ(follow(0), std::vector<PadAction>{});
}

TEST_F(PadKeysTest, WhenThePadWorksThePanels) {
    struct Case {
        const char* what;
        void (*setUp)(Game&);
        bool panels;
    };
    const Case cases[] = {
        {"play", [](Game&) {}, false},
        {"the pause menu", [](Game& g) { Form_KeyDown(g, keycode::kP); }, true},
        {"a sub-panel of the pause",
         [](Game& g) {
             Form_KeyDown(g, keycode::kP);
             Label1_Click(g);
         },
         true},
        {"a sub-panel left open in play",
         [](Game& g) {
             Form_KeyDown(g, keycode::kP);
             Label1_Click(g);
             Label5_Click(g);
         },
         false},
        {"the console in play", [](Game& g) { Form_KeyDown(g, keycode::kConsole); }, false},
        {"the difficulty banner's hold", [](Game& g) { g.form.paused = true; }, false},
        {"a finished level", [](Game& g) { g.form.progress_frame.Visible = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g{platform};
        ASSERT_TRUE(testing::start_up(g));
        c.setUp(g);
        EXPECT_EQ(pad_works_panels(g.form), c.panels);
    }
}

// SDL's own made-up controllers, read through the game's reader.
struct GamepadsTest : ::testing::Test {
    void SetUp() override { VirtualPad::keepRealPadsOut(); }
    // A pad plugged in and a reader started.
    static std::unique_ptr<VirtualPad> plug() {
        auto pad = std::make_unique<VirtualPad>();
        EXPECT_TRUE(pad->plugged()) << pad->error();
        return pad;
    }
};

TEST_F(GamepadsTest, NoPadHoldsNothing) {
    Gamepads pads;
    EXPECT_EQ(pads.poll(), 0);  // not started
    ASSERT_TRUE(pads.start());
    EXPECT_EQ(pads.poll(), 0);
    EXPECT_EQ(pads.count(), 0);
}

TEST_F(GamepadsTest, EachControlMeansItsButton) {
    struct Case {
        const char* what;
        int button;  // SDL_CONTROLLER_BUTTON_INVALID for an axis
        int axis;
        int value;
        PadButtons held;
    };
    const Case cases[] = {
        {"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 1, kPadLeft},
        {"D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 1, kPadRight},
        {"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 1, kPadUp},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 1, kPadDown},
        {"south", SDL_CONTROLLER_BUTTON_A, 0, 1, kPadSouth},
        {"east", SDL_CONTROLLER_BUTTON_B, 0, 1, kPadEast},
        {"start", SDL_CONTROLLER_BUTTON_START, 0, 1, kPadStart},
        {"west means nothing", SDL_CONTROLLER_BUTTON_X, 0, 1, 0},
        {"stick left", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, -32768, kPadLeft},
        {"stick right", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, 20000, kPadRight},
        {"stick up", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTY, -20000, kPadUp},
        {"stick down", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTY, 32767, kPadDown},
        {"stick drifting right", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, 6000, 0},
        {"stick drifting up", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTY, -6000, 0},
        {"right stick means nothing", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
    };
    auto pad = plug();
    Gamepads pads;
    ASSERT_TRUE(pads.start());
    EXPECT_EQ(pads.count(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto button = static_cast<SDL_GameControllerButton>(c.button);
        const auto axis = static_cast<SDL_GameControllerAxis>(c.axis);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
            pad->button(button, true);
        else
            pad->axis(axis, c.value);
        EXPECT_EQ(pads.poll(), c.held);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
            pad->button(button, false);
        else
            pad->axis(axis, 0);
        EXPECT_EQ(pads.poll(), 0);
    }
}

// Two pads are one: a direction is held while either holds it.
TEST_F(GamepadsTest, TwoPadsActAsOne) {
    auto first = plug();
    Gamepads pads;
    ASSERT_TRUE(pads.start());
    auto second = plug();  // plugged in while the game runs
    pads.poll();
    EXPECT_EQ(pads.count(), 2);
    first->axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    second->button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(pads.poll(), kPadRight | kPadSouth);
    first->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(pads.poll(), kPadRight | kPadSouth);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(pads.poll(), kPadSouth);
}

TEST_F(GamepadsTest, APadPulledOutLetsGo) {
    auto first = plug();
    auto second = plug();
    Gamepads pads;
    ASSERT_TRUE(pads.start());
    first->axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    second->button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(pads.poll(), kPadLeft | kPadStart);
    first->unplug();
    EXPECT_EQ(pads.poll(), kPadStart);
    EXPECT_EQ(pads.count(), 1);
    second->unplug();
    EXPECT_EQ(pads.poll(), 0);
    EXPECT_EQ(pads.count(), 0);
}

}  // namespace
}  // namespace zorblax::input
