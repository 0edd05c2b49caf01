// The media service on the committed tones: what each device answers through open, play,
// pause, resume, stop, the two seeks and the end of the sound.
//
// FLAC, Ogg (Vorbis and FLAC in Ogg), Opus and AAC (in MP4 and in ADTS) open on the MPEG-video
// device, named: under Wine with GStreamer it is the DirectShow device that plays MP3 and WMA,
// and it answers for them as it does for those, with their true lengths (an ADTS stream's is
// what its frames add up to, the encoder's padding included, as MP3's).
//
// The wave device's reading runs ahead of its sound (the lead); the simulation reads 500 ms
// ahead, the real device between a third and nine tenths of a second, in steps of a third
// of a second, so its readings while it plays get a step more slack.
#include <string>

#include "driver.h"
#include "tones.h"

namespace kestrune::contract {
namespace {

using platform::Completion;
using platform::MediaDevice;
using platform::MediaMode;

constexpr std::uint32_t kWaveLead = 500;
constexpr int kWaveStep = 340;
constexpr std::uint32_t kInternalError = 277;            // MCIERR_INTERNAL
constexpr std::uint32_t kNonapplicableFunction = 302;    // MCIERR_NONAPPLICABLE_FUNCTION

class MediaContract : public Contract, public ::testing::WithParamInterface<Tone> {
protected:
    const Tone& tone = GetParam();
    platform::Media& mci = os.media();
    MediaDevice device = 0;

    void SetUp() override {
        auto opened = open();
        ASSERT_TRUE(opened) << tone.file;
        device = *opened;
    }
    void TearDown() override {
        if (device) mci.close(device, Completion::Wait);
    }
    std::optional<MediaDevice> open() {
        const std::string path = driver->tone(tone.file, tone.length);
        return tone.mpegVideo ? mci.openMpegVideo(path) : mci.open(path);
    }
    // What the position reads `sound` ms into the tone while it plays or is paused.
    std::uint32_t playingReading(std::uint32_t sound) const {
        return tone.wave ? std::min(tone.length, sound + kWaveLead) : sound;
    }
    int playingSlack() const { return tone.wave ? kWaveStep : 0; }
};

TEST_P(MediaContract, OpensStoppedAtTheStartWithItsLengthAndClosesForGood) {
    EXPECT_EQ(mci.length(device), tone.length);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    EXPECT_EQ(mci.position(device), 0u);
    EXPECT_EQ(mci.close(device, Completion::Wait), 0u);
    EXPECT_EQ(mci.mode(device), std::nullopt) << "a closed device still answered";
    EXPECT_NE(mci.stop(device, Completion::Wait), 0u);
    device = 0;
}

// A close stops the sound where it is, playing or paused, and answers for the close alone.
TEST_P(MediaContract, ACloseSilencesThePlayingOrPausedDeviceForGood) {
    if (!driver->canListen()) GTEST_SKIP() << "needs the test rig's sound sink (tests/env/start sound)";
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused" : "playing");
        if (!device) {
            const auto opened = open();
            ASSERT_TRUE(opened);
            device = *opened;
        }
        ASSERT_EQ(mci.play(device, std::nullopt, Completion::Notify), 0u);
        driver->pass(600);
        if (pausedFirst) {
            ASSERT_EQ(mci.pause(device, Completion::Wait), 0u);
        }
        EXPECT_EQ(mci.close(device, Completion::Wait), 0u);
        EXPECT_EQ(mci.mode(device), std::nullopt) << "a closed device still answered";
        device = 0;
        const auto heard = driver->listen(600);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->size(), 0u) << "sound went on after the close";
    }
}

TEST_P(MediaContract, PositionFollowsThePlayThroughPauseResumeAndStop) {
    ASSERT_EQ(mci.play(device, std::nullopt, Completion::Notify), 0u);
    driver->pass(600);
    EXPECT_EQ(mci.mode(device), MediaMode::Playing);
    EXPECT_TRUE(near(*driver, mci.position(device), playingReading(600), playingSlack()));

    // The player pauses and resumes waiting for the device.
    EXPECT_EQ(mci.pause(device, Completion::Wait), 0u);
    EXPECT_EQ(mci.mode(device), MediaMode::Paused);
    const auto paused = mci.position(device);
    EXPECT_TRUE(near(*driver, paused, playingReading(600), playingSlack()));
    driver->pass(400);
    EXPECT_EQ(mci.position(device), paused) << "a paused device moved";

    EXPECT_EQ(mci.resume(device, Completion::Wait), 0u);
    driver->pass(300);
    EXPECT_EQ(mci.mode(device), MediaMode::Playing);
    EXPECT_TRUE(near(*driver, mci.position(device), playingReading(900), playingSlack()));

    // The wave device stops where it read; the DirectShow device goes back to where the pause
    // left it, and a play without a position starts from there.
    EXPECT_EQ(mci.stop(device, Completion::Notify), 0u);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    const std::uint32_t stoppedAt = tone.wave ? playingReading(900) : 600;
    EXPECT_TRUE(near(*driver, mci.position(device), stoppedAt, playingSlack()));
    driver->pass(300);
    EXPECT_TRUE(near(*driver, mci.position(device), stoppedAt, playingSlack())) << "a stopped device moved";

    ASSERT_EQ(mci.play(device, std::nullopt, Completion::Notify), 0u);
    driver->pass(200);
    EXPECT_EQ(mci.mode(device), MediaMode::Playing);
    EXPECT_TRUE(near(*driver, mci.position(device), playingReading(stoppedAt + 200), playingSlack() * 2));
}

TEST_P(MediaContract, AStoppedDeviceAnswersResumeAndPauseItsOwnWay) {
    ASSERT_EQ(mci.play(device, std::nullopt, Completion::Notify), 0u);
    driver->pass(300);
    ASSERT_EQ(mci.stop(device, Completion::Notify), 0u);
    const auto stoppedAt = mci.position(device);
    EXPECT_TRUE(near(*driver, stoppedAt, tone.wave ? playingReading(300) : 0, playingSlack()));

    EXPECT_EQ(mci.resume(device, Completion::Notify), tone.wave ? kNonapplicableFunction : 0u);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    EXPECT_EQ(mci.pause(device, Completion::Notify), tone.wave ? kNonapplicableFunction : 0u);
    EXPECT_EQ(mci.mode(device), tone.wave ? MediaMode::Stopped : MediaMode::Paused);
    // The real DirectShow device may read a millisecond on once paused.
    EXPECT_TRUE(near(*driver, mci.position(device), stoppedAt.value_or(0)));
}

TEST_P(MediaContract, OnlyTheWaveDeviceSeeksToAPositionAndBothSeekToTheStart) {
    ASSERT_EQ(mci.play(device, 1000, Completion::Notify), 0u);
    driver->pass(300);
    EXPECT_EQ(mci.seekTo(device, 300, Completion::Notify), tone.wave ? 0u : kInternalError);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    // Refused, the DirectShow device stops where the play put it.
    const std::uint32_t seeked = tone.wave ? 300 : 1000;
    EXPECT_EQ(mci.position(device), seeked);
    driver->pass(300);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    EXPECT_EQ(mci.position(device), seeked);

    ASSERT_EQ(mci.play(device, std::nullopt, Completion::Notify), 0u);
    driver->pass(200);
    EXPECT_TRUE(near(*driver, mci.position(device), playingReading(seeked + 200), playingSlack()));
    EXPECT_EQ(mci.seekToStart(device, Completion::Notify), 0u);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    EXPECT_EQ(mci.position(device), 0u);
    ASSERT_EQ(mci.play(device, std::nullopt, Completion::Notify), 0u);
    driver->pass(200);
    EXPECT_TRUE(near(*driver, mci.position(device), playingReading(200), playingSlack()));
}

// A watch that waits for the position to reach the length cuts wave tracks short and never
// sees the end of the others: the wave device reads the length while it still plays, the
// DirectShow device reads where the last play from a position began once it has stopped.
TEST_P(MediaContract, TheEndOfTheSound) {
    const std::uint32_t from = 1200;
    const int left = int(tone.length - from);
    ASSERT_EQ(mci.play(device, from, Completion::Notify), 0u);
    driver->pass(left - 450);
    EXPECT_EQ(mci.mode(device), MediaMode::Playing);
    EXPECT_TRUE(near(*driver, mci.position(device), playingReading(tone.length - 450), playingSlack()));
    driver->pass(450 + 400);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    EXPECT_EQ(mci.position(device), tone.wave ? tone.length : from);
    driver->pass(300);
    EXPECT_EQ(mci.position(device), tone.wave ? tone.length : from);
}

INSTANTIATE_TEST_SUITE_P(Tones, MediaContract,
                         ::testing::Values(kWaveTone, kMp3Tone, kWmaTone,
                                           Tone{"pitch440-3s.flac", 3000, false, true},
                                           Tone{"pitch660-3s.ogg", 3000, false, true},
                                           Tone{"tone440-2s.oga", 2000, false, true},
                                           Tone{"pitch880-2s.opus", 2000, false, true},
                                           Tone{"pitch990-2s.m4a", 2000, false, true},
                                           Tone{"tone440-2s.aac", 2066, false, true}),
                         [](const auto& info) {
                             const std::string name = info.param.file;
                             return name.substr(name.rfind('.') + 1);
                         });

// The wave device also plays with MCI_WAIT, returning when the sound has ended.
TEST_F(Contract, MediaWaveDevicePlaysWithWaitToTheEnd) {
    platform::Media& mci = os.media();
    const auto device = mci.open(driver->tone("tone440-2s.wav", 2000));
    ASSERT_TRUE(device);
    EXPECT_EQ(mci.play(*device, 1500, Completion::Wait), 0u);
    EXPECT_EQ(mci.mode(*device), MediaMode::Stopped);
    EXPECT_EQ(mci.position(*device), 2000u);
    EXPECT_EQ(mci.close(*device, Completion::Wait), 0u);
}

TEST_F(Contract, MediaNothingOpensWhereNoMediumIs) {
    const std::string folder = driver->scratchFolder();
    EXPECT_EQ(os.media().open(folder + "\\missing.mp3"), std::nullopt);
    EXPECT_EQ(os.media().open(folder + "\\missing.wav"), std::nullopt);
    EXPECT_EQ(os.media().openMpegVideo(folder + "\\missing.ogg"), std::nullopt);
    driver->putFile(folder + "\\noise.mp3", std::string(4000, 'n'));   // a file, but no sound in it
    EXPECT_EQ(os.media().open(folder + "\\noise.mp3"), std::nullopt);
    for (const char* noise : {"\\noise.flac", "\\noise.ogg", "\\noise.m4a"}) {
        driver->putFile(folder + noise, std::string(4000, 'n'));
        EXPECT_EQ(os.media().openMpegVideo(folder + noise), std::nullopt) << noise;
    }
    driver->putFile(folder + "\\notes.txt", "text");                    // no device for the extension
    EXPECT_EQ(os.media().open(folder + "\\notes.txt"), std::nullopt);
    // Nor for a kind that only the media framework plays: named by extension alone, it opens
    // nothing, however playable.
    EXPECT_EQ(os.media().open(driver->tone("pitch440-3s.flac", 3000)), std::nullopt);
    EXPECT_EQ(os.media().position(4242), std::nullopt);
    EXPECT_NE(os.media().play(4242, std::nullopt, Completion::Notify), 0u);
}

}  // namespace
}  // namespace kestrune::contract
