#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {
namespace {

using Log = std::vector<std::string>;

struct MediaModel : ::testing::Test {
    SimPlatform sim;
    Media& mci = sim.media();
    MediaModel() {
        sim.declareMedium("C:\\t\\tone.wav", 2000);
        sim.declareMedium("C:\\t\\tone.mp3", 2000);
        sim.declareMedium("C:\\t\\tone.wma", 2000);
        sim.addFile("C:\\t\\plain.mp3", "not declared");
        sim.declareMedium("C:\\t\\notes.txt", 2000);
    }
    MediaDevice open(const std::string& path) {
        auto d = mci.open(path);
        EXPECT_TRUE(d) << path;
        return d.value_or(0);
    }
};

TEST_F(MediaModel, OpensOnlyDeclaredMediaWithIncreasingIds) {
    EXPECT_EQ(mci.open("C:\\t\\plain.mp3"), std::nullopt);   // a file, but no medium
    EXPECT_EQ(mci.open("C:\\t\\missing.mp3"), std::nullopt);
    EXPECT_EQ(mci.open("C:\\t\\notes.txt"), std::nullopt);   // no device for the extension
    MediaDevice a = open("c:\\T\\TONE.MP3");
    MediaDevice b = open("C:\\t\\tone.wav");
    EXPECT_LT(a, b);
    EXPECT_EQ(mci.close(a, Completion::Wait), 0u);
    MediaDevice c = open("C:\\t\\tone.mp3");
    EXPECT_GT(c, b);
    EXPECT_EQ(mci.mode(a), std::nullopt);    // closed: unknown
    EXPECT_EQ(mci.play(a, std::nullopt, Completion::Notify), kMciInvalidDeviceId);
    EXPECT_EQ(sim.openDevices(), (std::vector<MediaDevice>{b, c}));
    EXPECT_EQ(mci.length(b), 2000u);
    EXPECT_TRUE(sim.files().attributes("C:\\t\\tone.wma"));   // declaring puts a file there
}

TEST_F(MediaModel, EveryCommandIsLoggedWithItsFlags) {
    MediaDevice d = open("C:\\t\\tone.mp3");
    mci.play(d, std::nullopt, Completion::Notify);
    mci.play(d, 500, Completion::Notify);
    mci.pause(d, Completion::Wait);
    mci.resume(d, Completion::Notify);
    mci.stop(d, Completion::Notify);
    mci.seekTo(d, 0, Completion::Notify);
    mci.seekToStart(d, Completion::Wait);
    mci.mode(d);
    mci.position(d);
    mci.length(d);
    mci.close(d, Completion::Wait);
    EXPECT_EQ(sim.mediaLog(), (Log{"open C:\\t\\tone.mp3", "play notify", "play from 500 notify", "pause wait",
                                   "resume notify", "stop notify", "seek to 0 notify", "seek to start wait",
                                   "status mode", "status position", "status length", "close wait"}));
    sim.clearMediaLog();
    EXPECT_TRUE(sim.mediaLog().empty());
}

TEST_F(MediaModel, PositionFollowsTheClockThroughPauseAndResume) {
    sim.setWaveLead(0);
    for (const char* path : {"C:\\t\\tone.wav", "C:\\t\\tone.mp3"}) {
        MediaDevice d = open(path);
        mci.play(d, std::nullopt, Completion::Notify);
        sim.advance(700);
        EXPECT_EQ(mci.position(d), 700u) << path;
        EXPECT_EQ(mci.mode(d), MediaMode::Playing) << path;
        mci.pause(d, Completion::Notify);
        sim.advance(5000);
        EXPECT_EQ(mci.position(d), 700u) << path;
        EXPECT_EQ(mci.mode(d), MediaMode::Paused) << path;
        mci.resume(d, Completion::Notify);
        sim.advance(300);
        EXPECT_EQ(mci.position(d), 1000u) << path;
        mci.stop(d, Completion::Notify);   // stop does not rewind
        EXPECT_EQ(mci.position(d), 1000u) << path;
        EXPECT_EQ(mci.mode(d), MediaMode::Stopped) << path;
        mci.play(d, std::nullopt, Completion::Notify);   // goes on from there
        sim.advance(100);
        EXPECT_EQ(mci.position(d), 1100u) << path;
        mci.close(d, Completion::Wait);
    }
}

// The end of a track, a seek to a position and a resume while stopped, per device.
TEST_F(MediaModel, DevicesDifferAsMeasuredUnderWine) {
    struct Case {
        const char* path;
        std::uint32_t positionNearEnd;      // 1600 ms into a 2000 ms play
        MediaMode modeNearEnd;
        std::uint32_t positionAtEnd;        // after a plain play
        std::uint32_t positionAtEndFrom;    // after a play from 1200
        std::uint32_t seekAnswer;
        std::uint32_t positionAfterSeek;    // seek to 300 from 1500, playing
        std::uint32_t resumeWhenStopped;
    };
    const Case cases[] = {
        {"C:\\t\\tone.wav", 2000, MediaMode::Playing, 2000, 2000, 0, 300, kMciNonapplicableFunction},
        {"C:\\t\\tone.mp3", 1600, MediaMode::Playing, 0, 1200, kMciInternalError, 1500, 0},
        {"C:\\t\\tone.wma", 1600, MediaMode::Playing, 0, 1200, kMciInternalError, 1500, 0},
    };
    for (const auto& c : cases) {
        MediaDevice d = open(c.path);
        mci.play(d, std::nullopt, Completion::Notify);
        sim.advance(1600);
        EXPECT_EQ(mci.position(d), c.positionNearEnd) << c.path;
        EXPECT_EQ(mci.mode(d), c.modeNearEnd) << c.path;
        sim.advance(400);
        EXPECT_EQ(mci.mode(d), MediaMode::Stopped) << c.path;
        EXPECT_EQ(mci.position(d), c.positionAtEnd) << c.path;

        mci.play(d, 1200, Completion::Notify);
        sim.advance(5000);
        EXPECT_EQ(mci.mode(d), MediaMode::Stopped) << c.path;
        EXPECT_EQ(mci.position(d), c.positionAtEndFrom) << c.path;

        mci.play(d, 1000, Completion::Notify);
        sim.advance(500);
        EXPECT_EQ(mci.seekTo(d, 300, Completion::Notify), c.seekAnswer) << c.path;
        EXPECT_EQ(mci.mode(d), MediaMode::Stopped) << c.path;
        EXPECT_EQ(mci.position(d), c.positionAfterSeek) << c.path;
        sim.advance(1000);
        EXPECT_EQ(mci.position(d), c.positionAfterSeek) << c.path;   // stays stopped
        EXPECT_EQ(mci.resume(d, Completion::Notify), c.resumeWhenStopped) << c.path;
        EXPECT_EQ(mci.mode(d), MediaMode::Stopped) << c.path;

        EXPECT_EQ(mci.seekToStart(d, Completion::Notify), 0u) << c.path;
        EXPECT_EQ(mci.position(d), 0u) << c.path;
        mci.close(d, Completion::Wait);
    }
}

TEST_F(MediaModel, PlayWithWaitReturnsAtTheEnd) {
    MediaDevice d = open("C:\\t\\tone.mp3");
    mci.play(d, 400, Completion::Wait);
    EXPECT_EQ(mci.mode(d), MediaMode::Stopped);
    EXPECT_EQ(mci.position(d), 400u);
    EXPECT_EQ(sim.now(), 0);
}

TEST(WaveOutModel, DeviceNumbersWorkAsOnWindowsOrFailAsOnWine) {
    SimPlatform sim;
    WaveOut& w = sim.waveOut();
    EXPECT_EQ(w.getVolume(0), 0xFFFFFFFFu);
    EXPECT_TRUE(w.setVolume(0, 0x80008000u));
    EXPECT_EQ(w.getVolume(0), 0x80008000u);
    EXPECT_FALSE(w.setVolume(1, 0));   // no second device
    sim.setWaveOutDeviceNumbersFail(true);
    EXPECT_EQ(w.getVolume(0), std::nullopt);
    EXPECT_FALSE(w.setVolume(0, 0x1234u));
    EXPECT_EQ(sim.waveOutWord(0), 0x80008000u);
    const auto& calls = sim.waveOutCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_TRUE(calls[1].set && calls[1].succeeded && calls[1].word == 0x80008000u);
    EXPECT_TRUE(!calls[2].set && calls[2].word == 0x80008000u);
    EXPECT_TRUE(calls[5].set && !calls[5].succeeded && calls[5].word == 0x1234u);
}

}  // namespace
}  // namespace kestrune::platform::sim
