// The window's sounds reach the speaker: SDL's disk driver stands in for it and the mixer
// tells when each sound's first sample goes out. A click on a menu item is heard, the game's
// sounds hold while it is paused, nothing plays under a message box, and a finished level
// is heard.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <atomic>
#include <cstdlib>

#include "qt/game_sounds.h"
#include "qt/sound_output.h"
#include "window_fixture.h"

using zorblax::qt::GameSounds;
using zorblax::qt::SoundOutput;
using zorblax::qt::test::kExitBelowLevel;
using zorblax::qt::test::kQuietLevel;
using zorblax::qt::test::MessageCatcher;
using zorblax::qt::test::WindowFixture;
using zorblax::sound::SoundId;

namespace {

constexpr int kQuietMs = 150;  // many buffers of the device: a sound asked for would be out

// The speaker: counts each sound as its first sample is written.
class Speaker {
public:
    Speaker() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", file_.filePath("heard.raw").toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "1");
        output_.setStartObserver(&Speaker::started, this);
        output_.start(ZORBLAX_DATA_DIR);
    }
    bool open() { return output_.waitUntilOpen(); }
    int heard(SoundId id) const { return counts_[static_cast<std::size_t>(id)].load(); }
    SoundOutput& output() { return output_; }
    GameSounds& sounds() { return sounds_; }

private:
    static void started(void* self, SoundId id) {
        ++static_cast<Speaker*>(self)->counts_[static_cast<std::size_t>(id)];
    }
    QTemporaryDir file_;
    std::array<std::atomic<int>, zorblax::sound::kSoundCount> counts_{};
    SoundOutput output_;
    GameSounds sounds_{output_};
};

}  // namespace

class WindowSounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickIsHeardAndGameSoundsHoldWhilePaused();
    void nothingPlaysUnderAMessageBox();
};

void WindowSounds::clickIsHeardAndGameSoundsHoldWhilePaused() {
    Speaker speaker;
    QVERIFY(speaker.open());
    WindowFixture fx({{"lvl1.txt", kQuietLevel}});
    QVERIFY(fx.start());
    fx.window().setSounds(&speaker.sounds());

    fx.playNow();
    fx.keyClick(Qt::Key_P);
    QVERIFY(fx.form().paused);
    speaker.output().play(SoundId::Jump);
    QTest::qWait(kQuietMs);
    QCOMPARE(speaker.heard(SoundId::Jump), 0);  // held, not lost

    fx.click("Label5");  // Return To Game: its click is heard, and the game's sounds go on
    QVERIFY(!fx.form().paused);
    QTRY_COMPARE(speaker.heard(SoundId::Click), 1);
    QTRY_COMPARE(speaker.heard(SoundId::Jump), 1);
}

void WindowSounds::nothingPlaysUnderAMessageBox() {
    Speaker speaker;
    QVERIFY(speaker.open());
    WindowFixture fx({{"lvl1.txt", kExitBelowLevel}, {"lvl2.txt", "1000;1000;banana;"}});
    QVERIFY(fx.start());
    fx.window().setSounds(&speaker.sounds());
    fx.playNow();
    QTRY_VERIFY_WITH_TIMEOUT(fx.form().progress_frame.Visible, 5000);
    QTRY_COMPARE(speaker.heard(SoundId::LevelComplete), 1);

    // The next level cannot be read: a message says so, and under it a sound asked for
    // is dropped, not saved up for later.
    int underTheBox = -1;
    MessageCatcher catcher([&] {
        speaker.output().play(SoundId::Melon);
        QTest::qWait(kQuietMs);
        underTheBox = speaker.heard(SoundId::Melon);
    });
    fx.click("Command1");
    QCOMPARE(catcher.shown, 1);
    QCOMPARE(underTheBox, 0);
    QTest::qWait(kQuietMs);
    QCOMPARE(speaker.heard(SoundId::Melon), 0);

    speaker.output().play(SoundId::Melon);  // the box has gone: heard again
    QTRY_COMPARE(speaker.heard(SoundId::Melon), 1);
}

QTEST_MAIN(WindowSounds)
#include "test_window_sounds.moc"
