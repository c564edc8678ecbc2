// The menu and its panels on screen: placement, stacking, the pressed look, help twice,
// code entry, the completion panel's button and the cheat console.

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "play/input_script.h"
#include "play/sim_run.h"

#include "render/twips.h"
#include "ui/menu.h"
#include "window_fixture.h"

using zorblax::qt::test::kExitBelowLevel;
using zorblax::qt::test::kQuietLevel;
using zorblax::qt::test::MessageCatcher;
using zorblax::qt::test::WindowFixture;
using zorblax::render::pixelRect;

namespace {
// A second level, far from the first: the player starts at (1000, 1000).
const char* const kSecondLevel = "1000;1000;2;480;3720;615;135;600;2500;4000;300;0;x;false;x;false;";

// Reads the form's strings as Latin-1, one byte to one character, so a byte such as 0xE9 becomes a
// single QChar instead of being taken for broken UTF-8. The length is passed along, so the
// conversion doesn't depend on a terminating null.
QString text(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Converts a position of the form, kept in twips, to the pixels in which widgets are placed, at 15
// twips to the pixel. Left 5295 gives 353; top 3652.5 gives 243.5, which rounds to 244.
QPoint twipsToPixels(float left, float top) {
    return {zorblax::render::toPixels(left), zorblax::render::toPixels(top)};
}
}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for its
// namesake, which then runs once per row. Each test builds its own WindowFixture from a map of
// file names to contents, so no game state passes from one to the next. Many checks come in pairs:
// the form holds the state in twips and Latin-1, and the widget must show the same thing in pixels
// and QStrings.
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
    void endingPlayAgainAndExit();
    void endingAfterTheShippedLastLevel();
    void storyAndHelpLinesFitTheirBoxes();
};

// The form's coordinates are compared straight after start-up, while the menu's widget is compared
// after P has opened it. The menu is centred across the window: 875 pixels are 13125 twips, the
// menu's 161 pixels are 2415, and half the difference is 5355, or pixel 357.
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
    const char* captions[] = {"Enter A Level Code", "Return To Game", "Vav Udi Do Rir Ovuzu", "Help / Credits", "Exit"};
    int lastTop = -1;
    // The comparison is strict, so two items on the same row fail, and lastTop begins at -1 so
    // that a first item at y 0 would still pass.
    for (int i = 0; i < 5; ++i) {
        auto* item = fx.widget<QLabel>(items[i]);
        QCOMPARE(item->text(), QString(captions[i]));
        QVERIFY(item->y() > lastTop);
        lastTop = item->y();
    }
}

// The three panels share the menu's top of 3652.5 twips; their lefts differ.
void WindowPanels::subPanelPlacement_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::newRow("Help / Credits") << "Label1"
                                    << "Help_credits" << 4095.0f << 3652.5f;
    QTest::newRow("Enter A Level Code") << "Label2"
                                        << "Frame2" << 5295.0f << 3652.5f;
    QTest::newRow("the story") << "Label3"
                               << "TheWay" << 4155.0f << 3652.5f;
}

// Opens one panel from the pause menu and checks where it lies and that it is stacked above the
// menu. The stacking is read from the window itself, by asking which widget is found at a shared
// point.
void WindowPanels::subPanelPlacement() {
    QFETCH(QString, item);
    QFETCH(QString, panel);
    QFETCH(float, left);
    QFETCH(float, top);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    // The temporary byte array lives until the end of this statement, so the pointer into it is
    // good for the call but must not be stored.
    fx.click(item.toLatin1().constData());
    QWidget* w = fx.widget(panel.toLatin1().constData());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), twipsToPixels(left, top));
    // It lies over the menu: at a point both cover, the sub-panel is what shows.
    QWidget* menu = fx.widget("Main_menu");
    // The centre of this rectangle goes to childAt() as a window coordinate, so both geometries
    // have to be measured from the window's origin. An empty overlap would make the stacking check
    // meaningless, hence the test on the next line.
    const QRect both = w->geometry().intersected(menu->geometry());
    QVERIFY(!both.isEmpty());
    QWidget* hit = fx.window().childAt(both.center());
    // childAt() returns the innermost child, which may be a label or button inside the panel, so a
    // descendant counts as well as the panel itself.
    QVERIFY(hit == w || w->isAncestorOf(hit));
}

void WindowPanels::pressedLookForAnyButton_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

// Press and release are sent separately because the border exists only between them; a complete
// click would be over before it could be checked. The form's Border flag and the label's frame
// shape must change together.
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

// The panel isn't closed between the rounds, so the second click on Label1 meets a panel that is
// already open. The whole text and the position are compared again, so a click that appended the
// text twice or shifted the panel would fail.
void WindowPanels::helpCreditsTwice() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    QString expected = text(zorblax::help_text());
    // The help text has CR LF line ends, while the label shows plain line feeds.
    expected.replace("\r\n", "\n");
    for (int round = 0; round < 2; ++round) {
        fx.click("Label1");
        QCOMPARE(fx.widget<QLabel>("Label10")->text(), expected);
        QWidget* panel = fx.widget("Help_credits");
        QWidget* menu = fx.widget("Main_menu");
        QCOMPARE(panel->y(), menu->y());
        // QRect centres are whole pixels, so a panel whose width is odd where the menu's is even,
        // or the reverse, can be one pixel off and still be centred. The menu's own centre is 437:
        // left 357, right 517.
        QVERIFY(qAbs(panel->geometry().center().x() - menu->geometry().center().x()) <= 1);
    }
    fx.click("Label4");  // "Thankyou for your enlightenment Master"
    QVERIFY(!fx.widget("Help_credits")->isVisible());
}

// Cancel must close the panel without acting on the code, although the form has already taken over
// the typed text. The second pass uses that kept text to load level 2, which adds a life and
// leaves the game paused.
void WindowPanels::codeEntryCancelThenLoad() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}, {"lvl2.txt", kSecondLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    const auto lives = fx.form().lives;

    fx.click("Label2");
    auto* box = fx.widget<QLineEdit>("Text2");
    QTest::mouseClick(box, Qt::LeftButton);
    // The box doesn't start empty, so its contents are selected for the typing to replace;
    // otherwise the letters would be added to them and make a different code.
    box->selectAll();
    fx.type("ye");  // 121 + 101 = 2 x 111: level 2
    QCOMPARE(text(fx.form().Text2.Text), QString("ye"));
    fx.click("Label9");  // Cancel
    QVERIFY(!fx.widget("Frame2")->isVisible());
    QCOMPARE(fx.form().lvl, zorblax::Integer{1});
    QCOMPARE(fx.form().lives, lives);

    fx.click("Label2");
    QCOMPARE(box->text(), QString("ye"));  // kept for the next opening
    fx.click("Label8");                    // Load Level
    QCOMPARE(fx.form().lvl, zorblax::Integer{2});
    // The sum is converted back to Integer so that both sides of the comparison have the same
    // type.
    QCOMPARE(fx.form().lives, zorblax::Integer(lives + 1));
    // This comes from the first field of kSecondLevel, so it shows that the file's contents were
    // taken over and not just the level number.
    QCOMPARE(fx.form().start_x, zorblax::Integer{1000});
    QVERIFY(!fx.widget("Frame2")->isVisible());
    QVERIFY(fx.widget("Main_menu")->isVisible());  // still paused behind the menu
    QVERIFY(fx.form().paused);
    QCOMPARE(fx.widget<QLineEdit>("lvlCode_Box")->text(), QString());  // the code was read
}

// Level 1 finishes without a key being pressed, so the test just waits for the completion panel.
// The ticks stop there, and the button has to load level 2 and set them going again.
void WindowPanels::loadLevelButtonStartsNextLevel() {
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", kSecondLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    // The waiting macro runs the event loop, which is what lets the game's ticks happen meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    QVERIFY(!fx.window().ticks().running());
    QWidget* panel = fx.widget("progress_frame");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), twipsToPixels(3975, 3952.5f));  // centred on the window
    // The box already holds the code of the level to come: (121 + 101) / 111 = 2, though level 1
    // is the one just completed.
    QCOMPARE(fx.widget<QLineEdit>("lvlCode_Box")->text(), QString("ye"));
    QVERIFY(fx.widget<QLabel>("lvlCode_label")->text().contains("completing level 1,"));

    fx.click("Command1");  // LOAD LEVEL...
    QVERIFY(!panel->isVisible());
    QCOMPARE(fx.form().lvl, zorblax::Integer{2});
    // The start position is compared before the wait at the end, during which the ticks move the
    // player away from it.
    QCOMPARE(fx.form().pos_x, zorblax::Integer{1000});
    QCOMPARE(fx.form().pos_y, zorblax::Integer{1000});
    QVERIFY(fx.form().Timer.Enabled);
    QVERIFY(fx.window().ticks().running());
    // Top grows downwards, so a value above the starting 1000 means the player has fallen.
    QTRY_VERIFY(fx.form().player.Top > 1000);  // falling: play goes on
}

// The next level's file cannot be used: the loader says so and nothing moves on.
void WindowPanels::loadLevelButtonWithUnusableFile() {
    // The third field of lvl2.txt is a word where kSecondLevel has a number, and the file ends
    // right after it.
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", "1000;1000;banana;"}});
    QVERIFY(fx.start());
    fx.playNow();
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    // The catcher has to exist before the click, because the message appears while the click is
    // being handled.
    MessageCatcher catcher;
    fx.click("Command1");
    QCOMPARE(catcher.shown, 1);
    QVERIFY(catcher.text.contains("lvl2.txt"));
    QCOMPARE(catcher.title, QString("ZORBLAX!"));
    QCOMPARE(catcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(fx.widget("progress_frame")->isVisible());
    // The form's flag and the window's running timer are separate states, so both are checked: the
    // failed load must start neither.
    QVERIFY(!fx.form().Timer.Enabled);
    QVERIFY(!fx.window().ticks().running());
    QCOMPARE(fx.form().lvl, zorblax::Integer{1});
}

// The game begins with 3 lives, so one click gives 4, and the caption must follow the number. The
// second half sets lives to 32767, the largest 16-bit value, where a further click has to leave it
// unchanged instead of overflowing.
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

// The last two rows lie on either side of the 16-bit range, -32768 to 32767. A fraction is
// accepted, and 2.4 gives level 2.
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

// Types one row into the console's box and presses Command3. A usable number changes the level and
// adds a life; anything else leaves both as they were, and no message appears in either case.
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
    // Typing nothing would leave the selected text in place, so Backspace deletes the selection
    // and the box really is empty.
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

// The form keeps its text as Latin-1, so a typed character makes a round trip: it is converted for
// the form, and the box then shows what the form holds. A character without a Latin-1 code turns
// into a question mark in both places.
void WindowPanels::typedTextGoesBackAsLatin1() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.keyClick(Qt::Key_QuoteLeft);
    auto* box = fx.widget<QLineEdit>("cheat_lvl_select");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    // Key and scan code are 0, so the event carries nothing but its text. The letter is two bytes
    // in UTF-8 but one, 0xE9, in Latin-1.
    fx.rawKey(QEvent::KeyPress, 0, 0, 10, QString::fromUtf8("\xC3\xA9"));      // e acute: Latin-1
    fx.rawKey(QEvent::KeyPress, 0, 0, 20, QString::fromUtf8("\xE2\x82\xAC"));  // euro: not
    // Compared as raw bytes, without going through text(), so the stored encoding itself is
    // checked. The hex escape ends at the question mark, which is not a hex digit.
    QCOMPARE(fx.form().cheat_lvl_select.Text, std::string("\xE9?"));
    QCOMPARE(box->text(), QString::fromUtf8("\xC3\xA9?"));
}

// Leaving has three effects, checked separately: the form is marked unloaded, the window is hidden
// and the ticks stop.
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
    // Level 2 alone is supplied, so the file that start-up needs is absent. The catcher is set up
    // first because the message comes during start(), which then returns false.
    WindowFixture fx({{"lvl2.txt", kSecondLevel}});
    MessageCatcher catcher;
    QVERIFY(!fx.start());
    QCOMPARE(catcher.shown, 1);
    QVERIFY(catcher.text.contains("lvl1.txt"));
    QVERIFY(!fx.window().isVisible());
    QVERIFY(!fx.window().ticks().running());
}

// The widget drawn at a point of the window, and whether it lies in the named panel.
bool shownFrom(WindowFixture& fx, const char* panel, QPoint at) {
    // The point is in window coordinates, and the result is the innermost child there. Where no
    // child covers the point it is null, the climb below doesn't begin, and the answer is false.
    QWidget* top = fx.window().childAt(at);
    // Starting from that child, the climb passes through its parents, so a point on a label inside
    // the panel counts as the panel, and so does a point on its bare background.
    for (QWidget* w = top; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String(panel)) return true;
    return false;
}

// The only level is finished: the ending shows over the completion panel, and its buttons
// start a new game from level 1 or close the window.
void WindowPanels::endingPlayAgainAndExit() {
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    QWidget* ending = fx.widget("ending_frame");
    QVERIFY(ending->isVisible());
    QVERIFY(fx.widget("progress_frame")->isVisible());
    // on top of the completion panel, all of it
    const QRect done = fx.widget("progress_frame")->geometry();
    // The corners of a QRect lie inside it, since bottomRight() is the last pixel and not one
    // beyond, so the three points below do fall on the completion panel's area.
    QVERIFY(ending->geometry().contains(done));
    for (QPoint p : {done.topLeft(), done.center(), done.bottomRight()}) QVERIFY(shownFrom(fx, "ending_frame", p));
    // the hero either side of the headline, clear of its words
    auto* title = fx.widget<QLabel>("ending_title");
    // Measures where the words are drawn, not the label's whole rectangle, which may reach under
    // the pictures. The result is in the label's own coordinates and is moved by its position to
    // match the geometry of the pictures, which requires label and pictures to have the same
    // parent.
    const QRect words = QFontMetrics(title->font())
                            .boundingRect(title->contentsRect(), Qt::AlignHCenter | Qt::AlignTop, title->text())
                            .translated(title->pos());
    for (const char* name : {"ending_toast_left", "ending_toast_right"}) {
        QWidget* toast = fx.widget(name);
        QVERIFY(toast->isVisible());
        QVERIFY2(!toast->geometry().intersects(words), name);
    }
    // Kept for the second game: it is played without keys too and must end with the same total,
    // although Play Again sets the points to 0 in between.
    const int points = fx.form().points;
    QCOMPARE(fx.widget<QLabel>("final_points")->text(), QString("Final points: %1").arg(points));
    QCOMPARE(fx.widget<QLabel>("lives_left")->text(), QString("Lives left: 3"));
    // A total above zero gives the later check for 0 its meaning: the points really were reset.
    QVERIFY(points > 0);
    // every text of the ending fits its place, in the font it is drawn with
    for (const char* name : {"ending_title", "ending_text", "ending_bonus", "final_points", "lives_left"}) {
        auto* label = fx.widget<QLabel>(name);
        const QRect box = label->contentsRect();
        // With word wrap, long text grows downwards, so too many lines show up as excess height;
        // the width is exceeded when a single word is wider than the box.
        const QRectF needed = QFontMetricsF(label->font()).boundingRect(QRectF(box), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                 qPrintable(QString("%1: %2 x %3 in %4 x %5")
                                .arg(name)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.width())
                                .arg(box.height())));
    }

    // the pause menu still opens above it
    fx.keyClick(Qt::Key_P);
    QVERIFY(shownFrom(fx, "Main_menu", fx.widget("Main_menu")->geometry().center()));
    // The second P closes the menu again, so the ending is uncovered before its button is clicked.
    fx.keyClick(Qt::Key_P);

    MessageCatcher catcher;
    fx.click("play_again");
    QCOMPARE(catcher.shown, 0);
    QVERIFY(!ending->isVisible());
    QVERIFY(!fx.widget("progress_frame")->isVisible());
    QCOMPARE(fx.form().lvl, zorblax::Integer{1});
    QCOMPARE(fx.form().lives, zorblax::Integer{3});
    QCOMPARE(fx.form().points, zorblax::Integer{0});
    QVERIFY(fx.form().Difficulty_label.Visible);  // the Easy banner, as at start-up
    QCOMPARE(text(fx.form().Difficulty_label.Caption), QString("Difficulty level: Easy :)"));

    // the new game is played to the same end, and this time left
    fx.playNow();
    // The same widget is hidden and shown again, so the pointer found in the first game still
    // serves.
    QTRY_VERIFY_WITH_TIMEOUT(ending->isVisible(), 5000);
    QCOMPARE(fx.widget<QLabel>("final_points")->text(), QString("Final points: %1").arg(points));
    fx.click("quit_game");
    QVERIFY(fx.form().unloaded);
    QVERIFY(!fx.window().isVisible());
}

// The last shipped level, won by its kept solution in the window: the game ends with the
// ending, not with a message about a level after it. With ZORBLAX_ENDING_SHOT set to a
// file name, the window is saved there as a picture.
void WindowPanels::endingAfterTheShippedLastLevel() {
    // Finds the highest-numbered level, hands the window that level with the pictures, and replays
    // the recorded keys tick by tick until the completion panel appears.
    const QDir data(ZORBLAX_DATA_DIR);
    int last = 0;
    for (const QString& name : data.entryList({"lvl*.txt"}, QDir::Files)) {
        const auto m = QRegularExpression(R"(^lvl(\d+)\.txt$)").match(name);
        // The numbers are compared as integers because the names sort as text, where lvl10.txt
        // comes before lvl2.txt. The pattern also drops names that fit the wildcard but have
        // something other than digits after "lvl".
        if (m.hasMatch()) last = std::max(last, m.captured(1).toInt());
    }
    QVERIFY(last > 0);
    const QString level = QString("lvl%1.txt").arg(last);
    QMap<QString, QByteArray> files;
    // Of the levels, just the last is copied, so the fixture holds no level to follow it.
    for (const QString& name : data.entryList({"*.bmp", "*.BMP", level}, QDir::Files)) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        files[name] = file.readAll();
    }
    QFile solutionFile(QDir(ZORBLAX_SOLUTIONS_DIR).filePath(level));
    QVERIFY(solutionFile.open(QIODevice::ReadOnly));
    const std::string solution = solutionFile.readAll().toStdString();
    // Without the multiline option, ^ matches at the start of the whole text, so the seed has to
    // stand on the first line of the solution.
    const auto seed = QRegularExpression(R"(^# seed (\d+))").match(QString::fromStdString(solution));
    QVERIFY(seed.hasMatch());
    std::string error;
    const auto script = zorblax::parse_input_script(solution, error);
    QVERIFY2(script, error.c_str());

    WindowFixture fx(files);
    // Level and seed are both needed for the replay, as the recorded keys belong to the game that
    // this seed produces.
    QVERIFY(fx.startAt(zorblax::Integer(last), seed.captured(1).toULongLong()));
    zorblax::InputScript::Cursor keys(*script);
    MessageCatcher catcher;
    // The limit turns a solution that no longer wins into a failure at the check below instead of
    // an endless loop. The keys are set before the tick that reads them, one step of the script to
    // one tick, and the ticks are called directly, so the replay doesn't depend on the clock.
    for (int t = 0; t < 100000 && !fx.form().progress_frame.Visible; ++t) {
        zorblax::hold_keys(fx.form(), keys.next());
        fx.window().tickOnce();
    }
    QVERIFY(fx.form().progress_frame.Visible);
    QVERIFY(fx.widget("ending_frame")->isVisible());
    QVERIFY(shownFrom(fx, "ending_frame", fx.widget("progress_frame")->geometry().center()));
    QCOMPARE(fx.widget<QLabel>("final_points")->text(), QString("Final points: %1").arg(fx.form().points));
    QVERIFY(!fx.form().died_in_level);
    QCOMPARE(catcher.shown, 0);

    const QString shot = qEnvironmentVariable("ZORBLAX_ENDING_SHOT");
    if (!shot.isEmpty()) {
        QTest::qWait(50);  // the last frame painted
        QVERIFY(fx.window().grab().save(shot));
    }
}

// Each line of the story stays on one line of its box, and the help text fits its label,
// measured with the font the widget really draws with.
void WindowPanels::storyAndHelpLinesFitTheirBoxes() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.playNow();
    fx.keyClick(Qt::Key_P);
    fx.click("Label3");
    fx.click("Label1");

    auto* story = fx.widget<QTextEdit>("Text1");
    QVERIFY(story->isVisible());
    const QFontMetricsF storyMetrics(story->font());
    // The width left for text is the viewport less the document's margin on the left and on the
    // right.
    const qreal inner = story->viewport()->width() - 2 * story->document()->documentMargin();
    const QStringList lines = text(fx.form().Text1.Text).split("\r\n");
    // Fifteen line breaks split the text into sixteen pieces, the last one empty.
    QCOMPARE(lines.size(), 16);          // fifteen lines, each ended by a line break
    for (const QString& line : lines) {  // trailing blank and all
        QVERIFY2(storyMetrics.horizontalAdvance(line) <= inner,
                 qPrintable(QString("%1 px in %2: %3").arg(storyMetrics.horizontalAdvance(line)).arg(inner).arg(line)));
    }
    // and the box lays each out as a single line
    for (QTextBlock block = story->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));

    auto* help = fx.widget<QLabel>("Label10");
    QVERIFY(help->isVisible());
    const QRect box = help->contentsRect();
    // The text is wrapped at the label's width as the label would do it, so height tests the
    // number of lines and width tests for a word too long to wrap.
    const QRectF needed =
        QFontMetricsF(help->font()).boundingRect(QRectF(box), Qt::TextWordWrap | Qt::AlignHCenter, help->text());
    QVERIFY2(needed.height() <= box.height(),
             qPrintable(QString("%1 px high in %2").arg(needed.height()).arg(box.height())));
    QVERIFY2(needed.width() <= box.width(),
             qPrintable(QString("%1 px wide in %2").arg(needed.width()).arg(box.width())));
}

// Supplies a main() that creates the QApplication the widgets need and runs the slots. The moc
// output is included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(WindowPanels)
#include "test_window_panels.moc"
