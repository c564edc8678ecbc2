// The voices: what is asked for is heard from the next buffer on, sounds add, the game's
// pause holds its sounds but not the clicks, a message holds and drops everything, and
// playing and mixing never touch the heap.

#include <gtest/gtest.h>

#include <vector>

#include "sound/mixer.h"
#include "support/heap_count.h"

namespace zorblax::sound {
namespace {

// Clips that are easy to tell apart: sound i is `length` samples of value (i + 1) / 100.
Mixer::Clips numbered_clips(std::size_t length) {
    Mixer::Clips clips;
    for (std::size_t i = 0; i < kSoundCount; ++i) clips[i].assign(length, static_cast<float>(i + 1) / 100);
    return clips;
}

float level(SoundId id) { return static_cast<float>(static_cast<int>(id) + 1) / 100; }

std::vector<float> mixed(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames, -1.0f);
    mixer.mix(out);
    return out;
}

TEST(Mixer, ASoundIsHeardFromTheNextBufferToItsEnd) {
    Mixer mixer(numbered_clips(10));
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(4, 0.0f));  // silence, not what was there
    mixer.play(SoundId::Melon);
    EXPECT_TRUE(mixer.sounding());
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(4, level(SoundId::Melon)));
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(4, level(SoundId::Melon)));
    EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{level(SoundId::Melon), level(SoundId::Melon), 0, 0}));
    EXPECT_FALSE(mixer.sounding());
}

TEST(Mixer, SoundsAtOnceAdd) {
    Mixer mixer(numbered_clips(8));
    mixer.play(SoundId::Jump);
    mixer.play(SoundId::Melon);
    mixer.play(SoundId::Melon);
    EXPECT_FLOAT_EQ(mixed(mixer, 4)[0], level(SoundId::Jump) + 2 * level(SoundId::Melon));
}

TEST(Mixer, AnEmptyClipIsSilent) {
    Mixer::Clips clips = numbered_clips(8);
    clips[static_cast<std::size_t>(SoundId::Ending)].clear();
    Mixer mixer(std::move(clips));
    mixer.play(SoundId::Ending);
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(4, 0.0f));
    EXPECT_FALSE(mixer.sounding());
}

TEST(Mixer, OneSoundTooManyReplacesTheOldest) {
    Mixer mixer(numbered_clips(100));
    mixer.play(SoundId::Ending);  // the oldest
    mixed(mixer, 1);
    for (std::size_t i = 1; i < Mixer::kVoices; ++i) mixer.play(SoundId::Jump);
    mixed(mixer, 1);
    mixer.play(SoundId::Click);
    const float all = mixed(mixer, 1)[0];
    EXPECT_FLOAT_EQ(all, (Mixer::kVoices - 1) * level(SoundId::Jump) + level(SoundId::Click));
}

TEST(Mixer, ThePauseHoldsTheGamesSoundsButNotTheClicks) {
    Mixer mixer(numbered_clips(6));
    mixer.play(SoundId::Jump);
    mixed(mixer, 2);
    mixer.set_game_paused(true);
    mixer.play(SoundId::Click);
    EXPECT_EQ(mixed(mixer, 2), std::vector<float>(2, level(SoundId::Click)));
    mixer.play(SoundId::Melon);      // asked for in the pause: waits for the game
    mixed(mixer, 4);                 // the click ends
    EXPECT_FALSE(mixer.sounding());  // nothing to wait for while the game is held
    mixer.set_game_paused(false);
    // the jump goes on where it stopped, the melon starts
    EXPECT_EQ(mixed(mixer, 4), (std::vector<float>(4, level(SoundId::Jump) + level(SoundId::Melon))));
    EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{level(SoundId::Melon), level(SoundId::Melon), 0, 0}));
}

TEST(Mixer, AMessageHoldsEverySoundAndDropsWhatIsAskedFor) {
    Mixer mixer(numbered_clips(4));
    mixer.play(SoundId::Melon);
    mixed(mixer, 2);
    mixer.play(SoundId::LevelComplete);  // asked for just before the message went up
    mixer.set_muted(true);
    mixer.play(SoundId::Click);
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(4, 0.0f));
    mixer.set_muted(false);
    EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{level(SoundId::Melon), level(SoundId::Melon), 0, 0}));
}

TEST(Mixer, AskingFasterThanTheMixDropsTheRestAndGoesOn) {
    Mixer mixer(numbered_clips(4));
    for (int i = 0; i < 1000; ++i) mixer.play(SoundId::Jump);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], Mixer::kVoices * level(SoundId::Jump));
    mixed(mixer, 4);
    mixer.play(SoundId::Melon);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], level(SoundId::Melon));
}

TEST(Mixer, PlayingAndMixingAllocateNothing) {
    Mixer mixer(numbered_clips(300));
    std::vector<float> buffer(256);
    const testing::HeapCount heap;
    for (int round = 0; round < 50; ++round) {
        mixer.play(static_cast<SoundId>(round % kSoundCount));
        mixer.set_game_paused(round % 7 == 0);
        mixer.mix(buffer);
    }
    EXPECT_EQ(heap.allocations(), 0);
}

}  // namespace
}  // namespace zorblax::sound
