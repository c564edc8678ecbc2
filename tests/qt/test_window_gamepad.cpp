// The gamepad in the real window: pads made up by SDL, read by the window's own reader and
// handed to the keyboard's handlers. A held stick runs as a held key does, tick for tick;
// Start pauses; a pulled-out pad lets go; the D-pad walks the panels' buttons.

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "support/virtual_pad.h"
#include "window_fixture.h"

using zorblax::qt::test::kExitBelowLevel;
using zorblax::qt::test::kQuietLevel;
using zorblax::qt::test::WindowFixture;
using zorblax::testing::VirtualPad;

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kHeldTicks = 40;
constexpr int kAfterTicks = 40;
constexpr int kFullTilt = 32767;

// The pad read now, as the window's timer reads it.
void readPads(WindowFixture& fx) { fx.window().gamepad().poll(); }

bool activate(WindowFixture& fx) {
    fx.window().activateWindow();
    return QTest::qWaitForWindowActive(&fx.window());
}

// A quiet level started without the banner, its tick timer stopped so that only the test
// runs ticks: two runs from here see the same ticks.
bool startStill(WindowFixture& fx) {
    if (!fx.startAt(1, kSeed)) return false;
    fx.form().Timer.Enabled = false;  // before any event is handled, so before any tick
    fx.window().sync();
    return activate(fx);
}

using Track = QList<QPoint>;

Track ticks(WindowFixture& fx, int n) {
    Track track;
    for (int i = 0; i < n; ++i) {
        fx.window().tickOnce();
        track.append(QPoint(fx.form().pos_x, fx.form().pos_y));
    }
    return track;
}

// What a control of the pad is held as: a button, or an axis at a value.
struct Control {
    int button = SDL_CONTROLLER_BUTTON_INVALID;
    int axis = SDL_CONTROLLER_AXIS_INVALID;
    int value = 0;
};

void hold(VirtualPad& pad, const Control& c, bool held) {
    if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
        pad.button(static_cast<SDL_GameControllerButton>(c.button), held);
    else
        pad.axis(static_cast<SDL_GameControllerAxis>(c.axis), held ? c.value : 0);
}

void click(VirtualPad& pad, WindowFixture& fx, SDL_GameControllerButton button) {
    pad.button(button, true);
    readPads(fx);
    pad.button(button, false);
    readPads(fx);
}

}  // namespace

Q_DECLARE_METATYPE(Control)

class WindowGamepad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void padRunsAsFarAsKeys_data();
    void padRunsAsFarAsKeys();
    void twoPadsActAsOne();
    void startPausesAndResumes();
    void startResumesFromATextBox();
    void driftInTheDeadZoneDoesNothing_data();
    void driftInTheDeadZoneDoesNothing();
    void onlyTheActiveWindowHearsThePad();
    void padPluggedInLaterIsFound();
    void dpadWalksThePauseMenu_data();
    void dpadWalksThePauseMenu();
    void southPressesTheCompletionPanelsButton();
};

void WindowGamepad::initTestCase() { VirtualPad::keepRealPadsOut(); }

// Held for a while, then let go (or the pad pulled out): the player's track tick for tick
// is the one the keys give.
void WindowGamepad::padRunsAsFarAsKeys_data() {
    QTest::addColumn<QList<Control>>("controls");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("unplug");
    const Control stickRight{SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, kFullTilt};
    const Control stickLeft{SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, -20000};
    const Control stickUp{SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTY, -kFullTilt};
    const Control dpadLeft{SDL_CONTROLLER_BUTTON_DPAD_LEFT};
    const Control dpadUp{SDL_CONTROLLER_BUTTON_DPAD_UP};
    const Control south{SDL_CONTROLLER_BUTTON_A};
    QTest::newRow("stick right") << QList{stickRight} << QList<int>{Qt::Key_Right} << false;
    QTest::newRow("stick left") << QList{stickLeft} << QList<int>{Qt::Key_Left} << false;
    QTest::newRow("D-pad left") << QList{dpadLeft} << QList<int>{Qt::Key_Left} << false;
    QTest::newRow("south jumps") << QList{south} << QList<int>{Qt::Key_Up} << false;
    QTest::newRow("stick up jumps") << QList{stickUp} << QList<int>{Qt::Key_Up} << false;
    QTest::newRow("D-pad up and south are one jump") << QList{dpadUp, south} << QList<int>{Qt::Key_Up} << false;
    QTest::newRow("stick right and south")
        << QList{stickRight, south} << QList<int>{Qt::Key_Right, Qt::Key_Up} << false;
    QTest::newRow("stick right, pulled out") << QList{stickRight} << QList<int>{Qt::Key_Right} << true;
    QTest::newRow("stick left and south, pulled out")
        << QList{stickLeft, south} << QList<int>{Qt::Key_Left, Qt::Key_Up} << true;
}

void WindowGamepad::padRunsAsFarAsKeys() {
    QFETCH(QList<Control>, controls);
    QFETCH(QList<int>, keys);
    QFETCH(bool, unplug);

    Track byKeys;
    {
        WindowFixture fx({{"lvl1.txt", kQuietLevel}});
        QVERIFY(startStill(fx));
        for (int k : keys) fx.keyDown(Qt::Key(k));
        byKeys = ticks(fx, kHeldTicks);
        for (int k : keys) fx.keyUp(Qt::Key(k));
        // a release waits a moment to see whether it is half of an auto-repeat
        QTRY_VERIFY(!fx.form().key_left && !fx.form().key_right && !fx.form().key_up);
        byKeys += ticks(fx, kAfterTicks);
    }
    QVERIFY(std::any_of(byKeys.begin(), byKeys.end(), [&](QPoint p) { return p != byKeys.front(); }));

    Track byPad;
    {
        WindowFixture fx({{"lvl1.txt", kQuietLevel}});
        QVERIFY(startStill(fx));
        VirtualPad pad;
        QVERIFY2(pad.plugged(), pad.error());
        for (const Control& c : controls) hold(pad, c, true);
        readPads(fx);
        byPad = ticks(fx, kHeldTicks);
        if (unplug)
            pad.unplug();
        else
            for (const Control& c : controls) hold(pad, c, false);
        readPads(fx);
        QVERIFY(!fx.form().key_left && !fx.form().key_right && !fx.form().key_up);
        byPad += ticks(fx, kAfterTicks);
    }
    QCOMPARE(byPad, byKeys);
}

// A direction is held while any pad holds it; pulling out one pad leaves the other's.
void WindowGamepad::twoPadsActAsOne() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(startStill(fx));
    VirtualPad first, second;
    QVERIFY2(first.plugged() && second.plugged(), first.error());
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, kFullTilt);
    readPads(fx);
    QCOMPARE(fx.window().gamepad().padCount(), 2);
    QVERIFY(fx.form().key_right);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    readPads(fx);
    first.unplug();
    readPads(fx);
    QCOMPARE(fx.window().gamepad().padCount(), 1);
    QVERIFY(fx.form().key_right);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    readPads(fx);
    QVERIFY(!fx.form().key_right);
}

// Start is P: it pauses and resumes; the east button is Escape, which does the same.
void WindowGamepad::startPausesAndResumes() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.startAt(1, kSeed));
    QVERIFY(activate(fx));
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    QVERIFY(!fx.form().paused);

    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    readPads(fx);
    QVERIFY(fx.form().paused);
    QVERIFY(fx.widget("Main_menu")->isVisible());
    readPads(fx);  // held, not pressed again
    QVERIFY(fx.form().paused);
    QTRY_VERIFY(!fx.window().ticks().running());
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    readPads(fx);
    QVERIFY(fx.form().paused);

    click(pad, fx, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(!fx.form().paused);
    QVERIFY(!fx.widget("Main_menu")->isVisible());
    QVERIFY(fx.window().ticks().running());

    click(pad, fx, SDL_CONTROLLER_BUTTON_B);
    QVERIFY(fx.form().paused);
    click(pad, fx, SDL_CONTROLLER_BUTTON_B);
    QVERIFY(!fx.form().paused);
}

// In the code entry a typed P is a letter; the pad types nothing, so its Start still
// resumes, and the box keeps what was typed.
void WindowGamepad::startResumesFromATextBox() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.startAt(1, kSeed));
    QVERIFY(activate(fx));
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    fx.keyClick(Qt::Key_P);
    fx.click("Label2");  // Enter A Level Code
    auto* edit = fx.widget<QLineEdit>("Text2");
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    const QString typed = edit->text() + "qp";
    fx.type("qp");
    QVERIFY(fx.form().paused);

    click(pad, fx, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(!fx.form().paused);
    QVERIFY(!fx.form().Frame2.Visible);
    QCOMPARE(QString::fromStdString(fx.form().Text2.Text), typed);
}

void WindowGamepad::driftInTheDeadZoneDoesNothing_data() {
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("value");
    QTest::newRow("right") << int(SDL_CONTROLLER_AXIS_LEFTX) << 6000;
    QTest::newRow("left") << int(SDL_CONTROLLER_AXIS_LEFTX) << -7000;
    QTest::newRow("up") << int(SDL_CONTROLLER_AXIS_LEFTY) << -8000;
}

void WindowGamepad::driftInTheDeadZoneDoesNothing() {
    QFETCH(int, axis);
    QFETCH(int, value);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(startStill(fx));
    const auto picture = fx.form().player.Picture;
    const Track still = ticks(fx, 1);
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    pad.axis(static_cast<SDL_GameControllerAxis>(axis), value);
    readPads(fx);
    QVERIFY(!fx.form().key_left && !fx.form().key_right && !fx.form().key_up);
    QCOMPARE(fx.form().player.Picture, picture);
    const Track drifting = ticks(fx, kHeldTicks);
    QCOMPARE(drifting.last().x(), still.last().x());
}

// Like keys, the pad reaches the game only while its window is active.
void WindowGamepad::onlyTheActiveWindowHearsThePad() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.startAt(1, kSeed));
    QVERIFY(activate(fx));
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, kFullTilt);
    readPads(fx);
    QVERIFY(fx.form().key_right);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    readPads(fx);
    QVERIFY(!fx.form().key_right);
    click(pad, fx, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(!fx.form().paused);

    QVERIFY(activate(fx));
    readPads(fx);
    QVERIFY(fx.form().key_right);  // the stick is still held
}

// The window's own timer looks for pads: one plugged in after start-up is found and played.
void WindowGamepad::padPluggedInLaterIsFound() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.startAt(1, kSeed));
    QVERIFY(activate(fx));
    QTRY_VERIFY(fx.window().gamepad().started());
    QCOMPARE(fx.window().gamepad().padCount(), 0);
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    QTRY_COMPARE(fx.window().gamepad().padCount(), 1);
    QTRY_VERIFY(fx.form().key_right);
    pad.unplug();
    QTRY_VERIFY(!fx.form().key_right);
}

// On the pause menu the D-pad moves the mark from item to item (round from the last to the
// first), and the south button clicks the marked one.
void WindowGamepad::dpadWalksThePauseMenu_data() {
    QTest::addColumn<int>("steps");  // down, or up when negative
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("opens");  // the panel the click opens; none: play resumes
    QTest::newRow("first item") << 0 << "Label2"
                                << "Frame2";
    QTest::newRow("one down") << 1 << "Label5"
                              << "";
    QTest::newRow("two down") << 2 << "Label3"
                              << "TheWay";
    QTest::newRow("three down") << 3 << "Label1"
                                << "Help_credits";
    QTest::newRow("four up, round past the first") << -4 << "Label5"
                                                   << "";
}

void WindowGamepad::dpadWalksThePauseMenu() {
    QFETCH(int, steps);
    QFETCH(QString, marked);
    QFETCH(QString, opens);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.startAt(1, kSeed));
    QVERIFY(activate(fx));
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    auto& gamepad = fx.window().gamepad();
    readPads(fx);
    QVERIFY(!gamepad.marked());  // nothing is marked in play
    QVERIFY(!fx.widget("pad_marker")->isVisible());

    click(pad, fx, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(fx.form().paused);
    QCOMPARE(gamepad.marked(), fx.widget("Label2"));
    const auto button = steps < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    for (int i = 0; i < std::abs(steps); ++i) click(pad, fx, button);
    QWidget* item = fx.widget(marked.toLatin1().constData());
    QCOMPARE(gamepad.marked(), item);
    QWidget* marker = fx.widget("pad_marker");
    QVERIFY(marker->isVisible());
    QVERIFY(marker->geometry().contains(QRect(item->mapTo(&fx.window(), QPoint()), item->size())));
    QVERIFY(fx.form().paused);  // the D-pad does not steer the player here
    QVERIFY(!fx.form().key_left && !fx.form().key_right && !fx.form().key_up);

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    readPads(fx);
    QVERIFY(!fx.form().key_up);                                        // no jump either
    QCOMPARE(qobject_cast<QFrame*>(item)->frameShape(), QFrame::Box);  // the menu item's pressed look
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    readPads(fx);
    if (opens.isEmpty()) {
        QVERIFY(!fx.form().paused);
        QVERIFY(!gamepad.marked());
        QVERIFY(!marker->isVisible());
        return;
    }
    QWidget* panel = fx.widget(opens.toLatin1().constData());
    QVERIFY(panel->isVisible());
    QVERIFY(panel->isAncestorOf(gamepad.marked()));  // the mark moves to the panel in front
}

// A finished level: the mark is on the panel's one button, and the south button loads the
// next level with it.
void WindowGamepad::southPressesTheCompletionPanelsButton() {
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", kQuietLevel}});
    QVERIFY(fx.start());
    QVERIFY(activate(fx));
    fx.playNow();
    VirtualPad pad;
    QVERIFY2(pad.plugged(), pad.error());
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    readPads(fx);
    QCOMPARE(fx.window().gamepad().marked(), fx.widget("Command1"));
    click(pad, fx, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // one button: the mark stays
    QCOMPARE(fx.window().gamepad().marked(), fx.widget("Command1"));
    click(pad, fx, SDL_CONTROLLER_BUTTON_A);
    QVERIFY(!fx.form().progress_frame.Visible);
    QCOMPARE(fx.form().lvl, 2);
}

QTEST_MAIN(WindowGamepad)
#include "test_window_gamepad.moc"
