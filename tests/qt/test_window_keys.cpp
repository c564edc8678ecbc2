// The window's keyboard: pause and both resumes, the console key by scan code and by
// layout, keys during the completion panel, auto-repeat pairs and focus loss.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "game/fixed_step.h"
#include "window_fixture.h"

using zorblax::qt::test::kExitBelowLevel;
using zorblax::qt::test::kQuietLevel;
using zorblax::qt::test::WindowFixture;

class WindowKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pauseThenResume_data();
    void pauseThenResume();
    void bannerHoldEndsOnPauseKey();
    void consoleKey_data();
    void consoleKey();
    void pIsALetterInAFocusedBox_data();
    void pIsALetterInAFocusedBox();
    void arrowsIgnoredOnCompletionPanelButReleasesClear();
    void autoRepeatPairIsNotARelease();
    void focusLossClearsHeldKeys();
};

// Resume by P, by Escape, or by "Return To Game", with the help panel open.
void WindowKeys::pauseThenResume_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("helpStaysOpen");
    QTest::newRow("P") << "P" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Return To Game") << "Label5" << true;
}

void WindowKeys::pauseThenResume() {
    QFETCH(QString, how);
    QFETCH(bool, helpStaysOpen);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    QVERIFY(!fx.form().paused);
    QTRY_VERIFY(fx.window().ticks().running());

    fx.keyClick(Qt::Key_P, Qt::ShiftModifier);  // shift makes no difference
    QVERIFY(fx.form().paused);
    QVERIFY(fx.widget("Main_menu")->isVisible());
    // The tick that sees the pause still runs, then stops its own timer.
    QTRY_VERIFY(!fx.window().ticks().running());
    QVERIFY(!fx.form().Timer.Enabled);

    fx.click("Label1");  // Help / Credits
    QVERIFY(fx.widget("Help_credits")->isVisible());

    if (how == "P")
        fx.keyClick(Qt::Key_P);
    else if (how == "Escape")
        fx.keyClick(Qt::Key_Escape);
    else
        fx.click("Label5");

    QVERIFY(!fx.form().paused);
    QVERIFY(fx.form().Timer.Enabled);
    QVERIFY(fx.window().ticks().running());
    QVERIFY(!fx.widget("Main_menu")->isVisible());
    QVERIFY(!fx.form().Pause_indicator.Visible);
    QCOMPARE(fx.widget("Help_credits")->isVisible(), helpStaysOpen);
    QCOMPARE(fx.form().Help_credits.Visible, helpStaysOpen);
}

void WindowKeys::bannerHoldEndsOnPauseKey() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    QVERIFY(fx.form().paused);  // the Easy banner holds the game
    QVERIFY(fx.form().Difficulty_label.Visible);
    QTRY_VERIFY(!fx.form().Timer.Enabled);  // the first tick stopped the timer
    fx.keyClick(Qt::Key_Escape);
    QVERIFY(fx.window().ticks().running());
    QVERIFY(fx.form().Difficulty_label.Visible);  // the banner's own timer hides it later
    QTRY_VERIFY_WITH_TIMEOUT(!fx.form().Difficulty_label.Visible, 4000);
    QVERIFY(!fx.window().difficultyTimer().qtimer().isActive());
}

// The key left of "1": found by its scan code whatever character the layout gives it,
// and by the character only when there is no scan code.
void WindowKeys::consoleKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("US layout, scan code") << int(Qt::Key_QuoteLeft) << 49 << true;
    QTest::newRow("French layout, scan code") << int(Qt::Key_twosuperior) << 49 << true;
    QTest::newRow("German layout, scan code") << int(Qt::Key_Dead_Circumflex) << 49 << true;
    QTest::newRow("no scan code, grave") << int(Qt::Key_QuoteLeft) << 0 << true;
    QTest::newRow("no scan code, not-sign") << int(Qt::Key_notsign) << 0 << true;
    QTest::newRow("no scan code, section") << int(Qt::Key_section) << 0 << true;
    QTest::newRow("grave on another key") << int(Qt::Key_QuoteLeft) << 34 << false;
    QTest::newRow("the 1 key") << int(Qt::Key_1) << 10 << false;
}

void WindowKeys::consoleKey() {
    QFETCH(int, key);
    QFETCH(int, scanCode);
    QFETCH(bool, toggles);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    const auto scan = static_cast<quint32>(scanCode);
    fx.rawKey(QEvent::KeyPress, key, scan, 100);
    fx.rawKey(QEvent::KeyRelease, key, scan, 110);
    QCOMPARE(fx.form().Console.Visible, toggles);
    QCOMPARE(fx.widget("Console")->isVisible(), toggles);
    fx.rawKey(QEvent::KeyPress, key, scan, 200);
    QVERIFY(!fx.form().Console.Visible);
    QVERIFY(!fx.widget("Console")->isVisible());
}

// Level codes are lower-case letters: a "p" typed into any of the three one-line boxes
// is a letter there and no pause or resume. Escape and the arrows keep their meaning, and
// the console key opens the console without leaving a character in the box.
void WindowKeys::pIsALetterInAFocusedBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::newRow("code entry") << "Text2"
                                << "qs";
    QTest::newRow("console") << "cheat_lvl_select"
                             << "0";
    QTest::newRow("completion panel") << "lvlCode_Box"
                                      << "ye";
}

void WindowKeys::pIsALetterInAFocusedBox() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", kQuietLevel}});
    QVERIFY(fx.start());
    // A box has the focus only in the active window. Where the compositor activates none
    // (headless, no keyboard), the widgets are told their window is active, as they would
    // be when the player clicks it.
    if (!fx.activate()) QApplication::setActiveWindow(&fx.window());
    fx.playNow();
    const bool paused = box == "Text2";  // the entry panel is opened from the pause menu
    if (box == "Text2") {
        fx.keyClick(Qt::Key_P);
        fx.click("Label2");
    } else if (box == "cheat_lvl_select") {
        fx.rawKey(QEvent::KeyPress, Qt::Key_QuoteLeft, 49, 10, "`");
        fx.rawKey(QEvent::KeyRelease, Qt::Key_QuoteLeft, 49, 20, "`");
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
        fx.form().Timer.Enabled = true;  // the ticks go on, as after a pause and resume
        fx.window().sync();
    }
    auto* edit = fx.widget<QLineEdit>(box.toLatin1().constData());
    QVERIFY(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->end(false);
    QVERIFY(edit->hasFocus());

    fx.type("pP");
    QCOMPARE(fx.form().paused, paused);
    QCOMPARE(edit->text(), before + "pP");
    const auto& form = fx.form();
    const std::string& held = box == "Text2"              ? form.Text2.Text
                              : box == "cheat_lvl_select" ? form.cheat_lvl_select.Text
                                                          : form.lvlCode_Box.Text;
    QCOMPARE(QString::fromStdString(held), before + "pP");
    QVERIFY(edit->isVisible());

    // the console key: the console opens or closes, the box is left as it was
    const bool console = form.Console.Visible;
    fx.rawKey(QEvent::KeyPress, Qt::Key_QuoteLeft, 49, 30, "`");
    fx.rawKey(QEvent::KeyRelease, Qt::Key_QuoteLeft, 49, 40, "`");
    QCOMPARE(form.Console.Visible, !console);
    QCOMPARE(edit->text(), before + "pP");
    QCOMPARE(QString::fromStdString(held), before + "pP");
    if (box == "cheat_lvl_select") fx.rawKey(QEvent::KeyPress, Qt::Key_QuoteLeft, 49, 50, "`");
    if (!edit->isVisible()) return;
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());

    // an arrow still sets its flag, unless the completion panel holds the player
    fx.keyDown(Qt::Key_Left);
    QCOMPARE(form.key_left, box != "lvlCode_Box");
    fx.keyUp(Qt::Key_Left);
    // Escape still pauses and resumes
    fx.keyClick(Qt::Key_Escape);
    QCOMPARE(fx.form().paused, !paused);
}

void WindowKeys::arrowsIgnoredOnCompletionPanelButReleasesClear() {
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    QVERIFY(fx.widget("progress_frame")->isVisible());
    const auto picture = fx.form().player.Picture;

    fx.keyDown(Qt::Key_Left);
    fx.keyDown(Qt::Key_Right);
    fx.keyDown(Qt::Key_Up);
    QVERIFY(!fx.form().key_left);
    QVERIFY(!fx.form().key_right);
    QVERIFY(!fx.form().key_up);
    QCOMPARE(fx.form().player.Picture, picture);

    // Held from before: a release still lets go.
    fx.form().key_left = fx.form().key_right = fx.form().key_up = true;
    fx.keyUp(Qt::Key_Left);
    fx.keyUp(Qt::Key_Right);
    fx.keyUp(Qt::Key_Up);
    QTRY_VERIFY(!fx.form().key_left && !fx.form().key_right && !fx.form().key_up);
}

// X11 may send a held key's auto-repeat as a release and a press with one timestamp; a
// tick that falls between the two must still see the key held.
void WindowKeys::autoRepeatPairIsNotARelease() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.rawKey(QEvent::KeyPress, Qt::Key_Right, 114, 1000);
    QVERIFY(fx.form().key_right);
    fx.rawKey(QEvent::KeyRelease, Qt::Key_Right, 114, 1500);
    fx.window().tickOnce();
    QVERIFY(fx.form().key_right);
    fx.rawKey(QEvent::KeyPress, Qt::Key_Right, 114, 1500);
    // A release Qt has marked as a repeat is not one either.
    fx.rawKey(QEvent::KeyRelease, Qt::Key_Right, 114, 1600, {}, true);
    fx.rawKey(QEvent::KeyPress, Qt::Key_Right, 114, 1600, {}, true);
    QTest::qWait(30);
    QVERIFY(fx.form().key_right);

    fx.rawKey(QEvent::KeyRelease, Qt::Key_Right, 114, 2000);
    QTRY_VERIFY(!fx.form().key_right);
}

void WindowKeys::focusLossClearsHeldKeys() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    if (!fx.activate()) QSKIP("the compositor activates no window: it has no keyboard to focus them");
    fx.playNow();
    fx.keyDown(Qt::Key_Right);
    fx.keyDown(Qt::Key_Up);
    QVERIFY(fx.form().key_right && fx.form().key_up);

    QWidget other;  // the player switches to another window, the keys still down
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!fx.form().key_right);
    QVERIFY(!fx.form().key_up);
}

QTEST_MAIN(WindowKeys)
#include "test_window_keys.moc"
