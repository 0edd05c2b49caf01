#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_media.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::platform::sim {
namespace {

using Log = std::vector<std::string>;

struct MediaModel : ::testing::Test {
    SimPlatform sim{resources::embeddedResources()};
    Media& mci = sim.media();
    MediaModel() {
        sim.declareMedium("C:\\t\\tone.wav", 2000);
        sim.declareMedium("C:\\t\\tone.mp3", 2000);
        sim.declareMedium("C:\\t\\tone.wma", 2000);
        sim.addFile("C:\\t\\plain.mp3", "not declared");
        sim.declareMedium("C:\\t\\notes.txt", 2000);
    }
    // Records a failure but carries on, with 0 in place of the id, so a test that goes through
    // here does not dereference an empty optional.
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
    // The path differs from the declared one in case alone, and still opens.
    MediaDevice a = open("c:\\T\\TONE.MP3");
    MediaDevice b = open("C:\\t\\tone.wav");
    EXPECT_LT(a, b);
    EXPECT_EQ(mci.close(a, Completion::Wait), 0u);
    MediaDevice c = open("C:\\t\\tone.mp3");
    // An id is not handed out again: a is closed by now, yet c is above b.
    EXPECT_GT(c, b);
    EXPECT_EQ(mci.mode(a), std::nullopt);    // closed: unknown
    EXPECT_EQ(mci.play(a, std::nullopt, Completion::Notify), kMciInvalidDeviceId);
    EXPECT_EQ(sim.openDevices(), (std::vector<MediaDevice>{b, c}));
    EXPECT_EQ(mci.length(b), 2000u);
    EXPECT_TRUE(sim.files().attributes("C:\\t\\tone.wma"));   // declaring puts a file there
}

// Named, the MPEG-video device opens every declared medium, whatever its extension, as the
// DirectShow device: a FLAC that no extension opens, and a WAV, whose seek it then refuses.
TEST_F(MediaModel, TheMpegVideoDeviceOpensEveryDeclaredMediumAsDirectShow) {
    sim.declareMedium("C:\\t\\tone.FLAC", 3000);
    EXPECT_EQ(mci.open("C:\\t\\tone.FLAC"), std::nullopt);
    EXPECT_EQ(mci.openMpegVideo("C:\\t\\plain.mp3"), std::nullopt);   // a file, but no medium
    EXPECT_EQ(mci.openMpegVideo("C:\\t\\missing.ogg"), std::nullopt);
    const auto flac = mci.openMpegVideo("c:\\t\\tone.flac");
    ASSERT_TRUE(flac);
    EXPECT_EQ(mci.length(*flac), 3000u);
    const auto wav = mci.openMpegVideo("C:\\t\\tone.wav");
    ASSERT_TRUE(wav);
    EXPECT_EQ(mci.play(*wav, std::nullopt, Completion::Notify), 0u);
    sim.advance(300);
    EXPECT_EQ(mci.position(*wav), 300u) << "no wave lead";
    EXPECT_EQ(mci.seekTo(*wav, 100, Completion::Notify), kMciInternalError);
    EXPECT_EQ(sim.mediaLog().front(), "open C:\\t\\tone.FLAC");
    EXPECT_EQ(sim.mediaLog()[3], "open c:\\t\\tone.flac type mpegvideo");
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
    // A play without a start position has no "from" part, and seekTo(d, 0) is logged differently
    // from seekToStart. Queries are logged as well, so an extra mode() call would change this
    // list.
    EXPECT_EQ(sim.mediaLog(), (Log{"open C:\\t\\tone.mp3", "play notify", "play from 500 notify", "pause wait",
                                   "resume notify", "stop notify", "seek to 0 notify", "seek to start wait",
                                   "status mode", "status position", "status length", "close wait"}));
    sim.clearMediaLog();
    EXPECT_TRUE(sim.mediaLog().empty());
}

// What each device answers through play, pause, resume, stop, the seeks and the end is the
// media contract (tests/contract), which the Windows backend passes too.

// As Windows does it; the DirectShow device under Wine returns at once and plays on, so the
// contract leaves this case out.
TEST_F(MediaModel, PlayWithWaitReturnsAtTheEnd) {
    MediaDevice d = open("C:\\t\\tone.mp3");
    mci.play(d, 400, Completion::Wait);
    EXPECT_EQ(mci.mode(d), MediaMode::Stopped);
    // The waiting play is over at once: the device is stopped, the position is the 400 it started
    // from and not the end at 2000, and the clock has not moved.
    EXPECT_EQ(mci.position(d), 400u);
    EXPECT_EQ(sim.now(), 0);
}

TEST(OutputLevelModel, StartsFullOrUnknownAndKeepsWhatIsSet) {
    SimPlatform sim{resources::embeddedResources()};
    OutputLevel& level = sim.outputLevel();
    EXPECT_EQ(level.get(), 0xFFFFFFFFu);
    sim.setOutputLevelUnknown();
    EXPECT_EQ(level.get(), std::nullopt);
    level.set(0x80008000u);
    EXPECT_EQ(level.get(), 0x80008000u);
    const auto& calls = sim.outputLevelCalls();
    // The four calls are get, get, set, get. The second found the level unknown and is recorded
    // with word 0; setOutputLevelUnknown itself leaves no entry.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(!calls[1].set && calls[1].word == 0);
    EXPECT_TRUE(calls[2].set && calls[2].word == 0x80008000u);
}

// Two devices playing at once sound together, each at the level.
TEST(OutputLevelModel, EveryPlayingDeviceSoundsAtTheLevel) {
    SimPlatform sim{resources::embeddedResources()};
    sim.declareMedium("C:\\a.wav", 1000);
    sim.declareMedium("C:\\b.mp3", 3000);
    Media& mci = sim.media();
    const auto a = mci.open("C:\\a.wav"), b = mci.open("C:\\b.mp3");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(sim.sound(), 0.0) << "nothing plays yet";
    mci.play(*a, std::nullopt, Completion::Notify);
    mci.play(*b, std::nullopt, Completion::Notify);
    EXPECT_DOUBLE_EQ(sim.sound(), 2 * SimMedia::kToneLevel);
    sim.outputLevel().set(0x40004000u);
    // 0x4000 of 65535 is about a quarter, so the two tones together give about half of one full
    // tone.
    EXPECT_NEAR(sim.sound(), 2 * SimMedia::kToneLevel * 0x4000 / 65535.0, 1e-12);
    // Both tones began at 0. The clock now equals the first one's length of 1000, which already
    // counts as ended, while the other runs to 3000.
    sim.advance(1000);
    EXPECT_NEAR(sim.sound(), SimMedia::kToneLevel * 0x4000 / 65535.0, 1e-12) << "the wave tone has ended";
}

}  // namespace
}  // namespace kestrune::platform::sim
