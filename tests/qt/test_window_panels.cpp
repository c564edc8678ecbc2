// The menu and its panels on screen: placement, stacking, the pressed look, help twice,
// code entry, the completion panel's button and the cheat console.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ui/menu.h"
#include "ui/qt/twips.h"
#include "window_fixture.h"

using zorblax::qt::pixelRect;
using zorblax::qt::test::kExitBelowLevel;
using zorblax::qt::test::kQuietLevel;
using zorblax::qt::test::MessageCatcher;
using zorblax::qt::test::WindowFixture;

namespace {
// A second level, far from the first: the player starts at (1000, 1000).
const char* const kSecondLevel = "1000;1000;2;480;3720;615;135;600;2500;4000;300;0;x;false;x;false;";

QString text(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QPoint twipsToPixels(float left, float top) {
    return {zorblax::qt::toPixels(left), zorblax::qt::toPixels(top)};
}
}  // namespace

class WindowPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void overlayAndMenuPlacedOnShow();
    void subPanelPlacement_data();
    void subPanelPlacement();
    void pressedLookForAnyButton_data();
    void pressedLookForAnyButton();
    void helpCreditsTwice();
    void codeEntryCancelThenLoad();
    void loadLevelButtonStartsNextLevel();
    void loadLevelButtonWithUnusableFile();
    void plusOneLife();
    void loadLvlInput_data();
    void loadLvlInput();
    void typedTextGoesBackAsLatin1();
    void exitClosesTheWindow();
    void startUpWithoutLevelOne();
};

void WindowPanels::overlayAndMenuPlacedOnShow() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    const auto& f = fx.form();
    QCOMPARE(f.Pause_indicator.Left, 5055.0f);
    QCOMPARE(f.Pause_indicator.Top, 2557.5f);
    QCOMPARE(f.Main_menu.Left, 5355.0f);
    QCOMPARE(f.Main_menu.Top, 3652.5f);
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    QWidget* menu = fx.widget("Main_menu");
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->geometry(), pixelRect(f.Main_menu));
    QCOMPARE(menu->pos(), QPoint(357, 244));
    QCOMPARE(menu->size(), QSize(161, 137));
    // the menu items, top to bottom
    const char* items[] = {"Label2", "Label5", "Label3", "Label1", "Label6"};
    const char* captions[] = {"Enter A Level Code", "Return To Game", "Vav Udi Do Rir Ovuzu",
                              "Help / Credits", "Exit"};
    int lastTop = -1;
    for (int i = 0; i < 5; ++i) {
        auto* item = fx.widget<QLabel>(items[i]);
        QCOMPARE(item->text(), QString(captions[i]));
        QVERIFY(item->y() > lastTop);
        lastTop = item->y();
    }
}

void WindowPanels::subPanelPlacement_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::newRow("Help / Credits") << "Label1" << "Help_credits" << 4095.0f << 3652.5f;
    QTest::newRow("Enter A Level Code") << "Label2" << "Frame2" << 5295.0f << 3652.5f;
    QTest::newRow("the story") << "Label3" << "TheWay" << 4155.0f << 3652.5f;
}

void WindowPanels::subPanelPlacement() {
    QFETCH(QString, item);
    QFETCH(QString, panel);
    QFETCH(float, left);
    QFETCH(float, top);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    fx.click(item.toLatin1().constData());
    QWidget* w = fx.widget(panel.toLatin1().constData());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), twipsToPixels(left, top));
    // It lies over the menu: at a point both cover, the sub-panel is what shows.
    QWidget* menu = fx.widget("Main_menu");
    const QRect both = w->geometry().intersected(menu->geometry());
    QVERIFY(!both.isEmpty());
    QWidget* hit = fx.window().childAt(both.center());
    QVERIFY(hit == w || w->isAncestorOf(hit));
}

void WindowPanels::pressedLookForAnyButton_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void WindowPanels::pressedLookForAnyButton() {
    QFETCH(int, button);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    auto* item = fx.widget<QLabel>("Label3");
    const auto b = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(item, b);
    QVERIFY(fx.form().Label3.Border);
    QCOMPARE(item->frameShape(), QFrame::Box);
    QTest::mouseRelease(item, b);
    QVERIFY(!fx.form().Label3.Border);
    QCOMPARE(item->frameShape(), QFrame::NoFrame);
    // only the left button clicks: the story opens for it alone
    QCOMPARE(fx.widget("TheWay")->isVisible(), b == Qt::LeftButton);
}

void WindowPanels::helpCreditsTwice() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    QString expected = text(zorblax::help_text());
    expected.replace("\r\n", "\n");
    for (int round = 0; round < 2; ++round) {
        fx.click("Label1");
        QCOMPARE(fx.widget<QLabel>("Label10")->text(), expected);
        QWidget* panel = fx.widget("Help_credits");
        QWidget* menu = fx.widget("Main_menu");
        QCOMPARE(panel->y(), menu->y());
        QVERIFY(qAbs(panel->geometry().center().x() - menu->geometry().center().x()) <= 1);
    }
    fx.click("Label4");  // "Thankyou for your enlightenment Master"
    QVERIFY(!fx.widget("Help_credits")->isVisible());
}

void WindowPanels::codeEntryCancelThenLoad() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}, {"lvl2.txt", kSecondLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    const auto lives = fx.form().lives;

    fx.click("Label2");
    auto* box = fx.widget<QLineEdit>("Text2");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    fx.type("ye");  // 121 + 101 = 2 x 111: level 2
    QCOMPARE(text(fx.form().Text2.Text), QString("ye"));
    fx.click("Label9");  // Cancel
    QVERIFY(!fx.widget("Frame2")->isVisible());
    QCOMPARE(fx.form().lvl, zorblax::Integer{1});
    QCOMPARE(fx.form().lives, lives);

    fx.click("Label2");
    QCOMPARE(box->text(), QString("ye"));  // kept for the next opening
    fx.click("Label8");  // Load Level
    QCOMPARE(fx.form().lvl, zorblax::Integer{2});
    QCOMPARE(fx.form().lives, zorblax::Integer(lives + 1));
    QCOMPARE(fx.form().start_x, zorblax::Integer{1000});
    QVERIFY(!fx.widget("Frame2")->isVisible());
    QVERIFY(fx.widget("Main_menu")->isVisible());  // still paused behind the menu
    QVERIFY(fx.form().paused);
    QCOMPARE(fx.widget<QLineEdit>("lvlCode_Box")->text(), QString());  // the code was read
}

void WindowPanels::loadLevelButtonStartsNextLevel() {
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", kSecondLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    QVERIFY(!fx.window().ticks().running());
    QWidget* panel = fx.widget("progress_frame");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), twipsToPixels(3975, 3952.5f));  // centred on the window
    QCOMPARE(fx.widget<QLineEdit>("lvlCode_Box")->text(), QString("ye"));
    QVERIFY(fx.widget<QLabel>("lvlCode_label")->text().contains("completing level 1,"));

    fx.click("Command1");  // LOAD LEVEL...
    QVERIFY(!panel->isVisible());
    QCOMPARE(fx.form().lvl, zorblax::Integer{2});
    QCOMPARE(fx.form().pos_x, zorblax::Integer{1000});
    QCOMPARE(fx.form().pos_y, zorblax::Integer{1000});
    QVERIFY(fx.form().Timer.Enabled);
    QVERIFY(fx.window().ticks().running());
    QTRY_VERIFY(fx.form().player.Top > 1000);  // falling: play goes on
}

// The next level's file cannot be used: the loader says so and nothing moves on.
void WindowPanels::loadLevelButtonWithUnusableFile() {
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", "1000;1000;banana;"}});
    QVERIFY(fx.start());
    fx.playNow();
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    MessageCatcher catcher;
    fx.click("Command1");
    QCOMPARE(catcher.shown, 1);
    QVERIFY(catcher.text.contains("lvl2.txt"));
    QCOMPARE(catcher.title, QString("ZORBLAX!"));
    QCOMPARE(catcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(fx.widget("progress_frame")->isVisible());
    QVERIFY(!fx.form().Timer.Enabled);
    QVERIFY(!fx.window().ticks().running());
    QCOMPARE(fx.form().lvl, zorblax::Integer{1});
}

void WindowPanels::plusOneLife() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.keyClick(Qt::Key_QuoteLeft);  // no scan code offscreen: found by its character
    QVERIFY(fx.widget("Console")->isVisible());
    fx.click("Command2");
    QCOMPARE(fx.form().lives, zorblax::Integer{4});
    QCOMPARE(text(fx.form().lives_indicator.Caption), QString("lives:4"));
    QVERIFY(fx.window().labelTimer().qtimer().isActive());

    fx.form().lives = 32767;
    fx.click("Command2");
    QCOMPARE(fx.form().lives, zorblax::Integer{32767});
}

void WindowPanels::loadLvlInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");  // 0: nothing happens
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("2.4") << "2.4" << 2;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("beyond 16 bits") << "40000" << 0;
    QTest::newRow("below 16 bits") << "-40000" << 0;
}

void WindowPanels::loadLvlInput() {
    QFETCH(QString, typed);
    QFETCH(int, level);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}, {"lvl2.txt", kSecondLevel}});
    QVERIFY(fx.start());
    fx.keyClick(Qt::Key_QuoteLeft);
    auto* box = fx.widget<QLineEdit>("cheat_lvl_select");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    fx.type(typed.isEmpty() ? QString() : typed);
    if (typed.isEmpty()) fx.keyClick(Qt::Key_Backspace);
    QCOMPARE(text(fx.form().cheat_lvl_select.Text), typed);
    const auto lives = fx.form().lives;
    MessageCatcher catcher;
    fx.click("Command3");
    if (level == 0) {
        QCOMPARE(fx.form().lvl, zorblax::Integer{1});
        QCOMPARE(fx.form().lives, lives);
    } else {
        QCOMPARE(fx.form().lvl, zorblax::Integer(level));
        QCOMPARE(fx.form().lives, zorblax::Integer(lives + 1));
    }
    QCOMPARE(catcher.shown, 0);
}

void WindowPanels::typedTextGoesBackAsLatin1() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.keyClick(Qt::Key_QuoteLeft);
    auto* box = fx.widget<QLineEdit>("cheat_lvl_select");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    fx.rawKey(QEvent::KeyPress, 0, 0, 10, QString::fromUtf8("\xC3\xA9"));  // e acute: Latin-1
    fx.rawKey(QEvent::KeyPress, 0, 0, 20, QString::fromUtf8("\xE2\x82\xAC"));  // euro: not
    QCOMPARE(fx.form().cheat_lvl_select.Text, std::string("\xE9?"));
    QCOMPARE(box->text(), QString::fromUtf8("\xC3\xA9?"));
}

void WindowPanels::exitClosesTheWindow() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_Escape);
    fx.click("Label6");
    QVERIFY(fx.form().unloaded);
    QVERIFY(!fx.window().isVisible());
    QVERIFY(!fx.window().ticks().running());
}

// Nothing to play: the loader's message shows, OK ends it, and the window never opens.
void WindowPanels::startUpWithoutLevelOne() {
    WindowFixture fx({{"lvl2.txt", kSecondLevel}});
    MessageCatcher catcher;
    QVERIFY(!fx.start());
    QCOMPARE(catcher.shown, 1);
    QVERIFY(catcher.text.contains("lvl1.txt"));
    QVERIFY(!fx.window().isVisible());
    QVERIFY(!fx.window().ticks().running());
}

QTEST_MAIN(WindowPanels)
#include "test_window_panels.moc"
