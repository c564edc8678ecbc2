// What the play field shows: the score labels' pop-out under the real label timer, the
// off-screen arrows, and the picture at start-up.

#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "render/twips.h"
#include "window_fixture.h"

using zorblax::qt::test::kQuietLevel;
using zorblax::qt::test::WindowFixture;
using zorblax::render::pixelRect;
using zorblax::render::toPixels;

namespace {
// colours without their alpha, as at() reads them
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kYellow = 0xFFFF00;

QImage grab(WindowFixture& fx) { return fx.window().grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colour at logical pixel (x, y): the middle of its block of device pixels, so the same
// checks hold on a screen scaled 2:1.
QRgb at(const QImage& img, int x, int y) {
    const qreal dpr = img.devicePixelRatio();
    return img.pixel(int((x + 0.5) * dpr), int((y + 0.5) * dpr)) & 0xFFFFFFu;
}

int logicalWidth(const QImage& img) { return qRound(img.width() / img.devicePixelRatio()); }
}  // namespace

class WindowHud : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void popOutFires170Times();
    void arrows_data();
    void arrows();
    void pictureAtStartUp();
    void melonTooltip();
};

// From start-up's pop-out: one firing ends the hold, 168 shrink both labels from 1695 to
// 15 twips, and one more finds them shrunk and stops the timer.
void WindowHud::popOutFires170Times() {
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    int firings = 0;
    QVERIFY(fx.start());
    QTimer& timer = fx.window().labelTimer().qtimer();
    connect(&timer, &QTimer::timeout, this, [&firings] { ++firings; });
    QVERIFY(timer.isActive());
    QCOMPARE(fx.form().lives_indicator.Width, 1695.0f);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.form().labeltimer.Enabled, 15000);
    QCOMPARE(firings, 170);
    QCOMPARE(fx.form().lives_indicator.Width, 15.0f);
    QCOMPARE(fx.form().points_box.Width, 15.0f);
    QCOMPARE(fx.form().labeltimer.Interval, 3000);
    QVERIFY(!timer.isActive());
    // on screen the labels are a one-pixel sliver of yellow
    const QImage img = grab(fx);
    const QRect lives = pixelRect(fx.form().lives_indicator);
    QCOMPARE(lives.width(), 1);
    QCOMPARE(at(img, lives.x(), lives.y() + 5), kYellow);
    QCOMPARE(at(img, lives.x() + 2, lives.y() + 5), kGrey);
}

void WindowHud::arrows_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("leftArrow");
    QTest::newRow("inside") << 6000.0f << 3000.0f << false << false << false;
    QTest::newRow("right edge reached") << 12555.0f << 3000.0f << false << false << false;
    QTest::newRow("right edge crossed") << 12556.0f << 3000.0f << false << true << false;
    QTest::newRow("left, partly out") << -570.0f << 3000.0f << false << false << false;
    QTest::newRow("left, wholly out") << -571.0f << 3000.0f << false << false << true;
    QTest::newRow("top, partly out") << 6000.0f << -570.0f << false << false << false;
    QTest::newRow("top, wholly out") << 6000.0f << -571.0f << true << false << false;
    QTest::newRow("above and right") << 12800.0f << -900.0f << true << true << false;
    QTest::newRow("below") << 6000.0f << 11000.0f << false << false << false;
}

void WindowHud::arrows() {
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(bool, up);
    QFETCH(bool, right);
    QFETCH(bool, leftArrow);
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    // The arrows follow the sprite as the last tick left it.
    fx.form().player.Left = left;
    fx.form().player.Top = top;
    fx.window().tickOnce();
    const auto& f = fx.form();
    QCOMPARE(f.offscreenarrowup.Visible, up);
    QCOMPARE(f.Offscreenarrowright.Visible, right);
    QCOMPARE(f.Offscreenarrowleft.Visible, leftArrow);

    const QImage img = grab(fx);
    if (up) {  // tip at (11, 0) of a 23 x 12 arrow; beside it, grey
        const int x = toPixels(f.offscreenarrowup.Left), y = toPixels(f.offscreenarrowup.Top);
        QCOMPARE(at(img, x + 11, y), kBlack);
        QCOMPARE(at(img, x + 10, y), kGrey);
        QCOMPARE(at(img, x, y + 11), kBlack);  // the base spans the whole row
    }
    if (right) {  // flush with the right edge; tip at (11, 11)
        const int x = toPixels(f.Offscreenarrowright.Left), y = toPixels(f.Offscreenarrowright.Top);
        QCOMPARE(x + 12, logicalWidth(img));
        if (y + 11 >= 0) {
            QCOMPARE(at(img, x + 11, y + 11), kBlack);
            QCOMPARE(at(img, x + 11, y + 12), kGrey);
        }
    }
    if (leftArrow) {  // at the left edge; tip at (0, 11)
        const int y = toPixels(f.Offscreenarrowleft.Top);
        QCOMPARE(toPixels(f.Offscreenarrowleft.Left), 0);
        QCOMPARE(at(img, 0, y + 11), kBlack);
        QCOMPARE(at(img, 0, y + 10), kGrey);
        QCOMPARE(at(img, 11, y), kBlack);  // the base spans the whole column
    }
}

// The window as it first shows, before any tick: the red exit, the butter-time bar, the
// banner's grey in front of a black box, and the design-time right arrow's tip.
void WindowHud::pictureAtStartUp() {
    // Box 1 lies behind the lower left corner of the banner.
    WindowFixture fx({{"lvl1.txt", "6360;360;2;480;3720;615;135;3000;6600;1200;600;0;x;false;x;false;"}});
    QVERIFY(fx.start());
    // A scaled run names the ratio its screen must give: a scale that never reached the
    // window would otherwise pass as an unscaled run.
    if (const QByteArray want = qgetenv("ZORBLAX_EXPECT_DPR"); !want.isEmpty())
        QTRY_COMPARE(fx.window().devicePixelRatio(), want.toDouble());
    const QImage img = grab(fx);
    QCOMPARE(img.deviceIndependentSize().toSize(), QSize(875, 688));
    const auto& f = fx.form();

    const QRect exit = pixelRect(f.Box[0]);
    QCOMPARE(at(img, exit.center().x(), exit.center().y()), kRed);
    QCOMPARE(at(img, exit.left(), exit.center().y()), kBlack);  // thin outline

    const QRect bar = pixelRect(f.BT_indicator);
    QCOMPARE(at(img, bar.center().x(), bar.center().y()), kYellow);

    const QRect banner = pixelRect(f.Difficulty_label);
    const QRect box = pixelRect(f.Box[1]);
    const QPoint corner(banner.left() + 3, banner.bottom() - 3);
    QVERIFY(box.contains(corner));
    QCOMPARE(at(img, corner.x(), corner.y()), kGrey);
    QCOMPARE(at(img, box.center().x(), banner.bottom() + 5), kBlack);  // the box below it

    QVERIFY(f.Offscreenarrowright.Visible);
    const int ax = toPixels(f.Offscreenarrowright.Left), ay = toPixels(f.Offscreenarrowright.Top);
    QCOMPARE(at(img, ax + 11, ay + 11), kBlack);
    QCOMPARE(at(img, ax + 11, ay + 10), kGrey);
    QCOMPARE(at(img, ax + 12, ay + 11), kGrey);
}

// Each melon of a level carries its number as a tooltip.
void WindowHud::melonTooltip() {
    WindowFixture fx({{"lvl1.txt",
                       "6360;360;2;480;3720;615;135;3000;930;9000;300;2;"
                       "1500;6000;4500;6000;x;false;x;false;"}});
    QVERIFY(fx.start());
    QWidget* field = fx.window().playField();
    const QRect second = pixelRect(fx.form().Melon[2]);
    QHelpEvent over(QEvent::ToolTip, second.center(), field->mapToGlobal(second.center()));
    QCoreApplication::sendEvent(field, &over);
    QTRY_COMPARE(QToolTip::text(), QString("2"));
    const QPoint empty(600, 600);
    QHelpEvent away(QEvent::ToolTip, empty, field->mapToGlobal(empty));
    QCoreApplication::sendEvent(field, &away);
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(WindowHud)
#include "test_window_hud.moc"
