// The program's output level on the committed 3-second tones of each device (the MPEG-video
// device's with a FLAC and an Ogg tone): once a level is set, a device that plays follows it at
// once, and a device opened afterwards starts at it. Heard through the driver (on the Windows
// backend a recording of the test rig's sink), the level at half is 6 dB below the same tone at
// full.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "driver.h"

namespace kestrune::contract {
namespace {

using platform::Completion;
using platform::MediaDevice;

constexpr std::uint32_t kFull = 0xFFFFFFFFu;
constexpr std::uint32_t kHalf = 0x80008000u;
constexpr double kHalfDb = -6.0;
constexpr double kToleranceDb = 1.5;
// Long enough for the slowest device to be heard for most of it (MP3 starts 0.3 s late).
constexpr int kListenMs = 1100;

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double decibels(double level, double reference) { return 20 * std::log10(level / reference); }

struct LevelTone {
    const char* file;
    bool mpegVideo;   // opened on the MPEG-video device, named
};

void PrintTo(const LevelTone& tone, std::ostream* out) { *out << tone.file; }

class OutputLevelContract : public Contract, public ::testing::WithParamInterface<LevelTone> {
protected:
    platform::Media& mci = os.media();
    platform::OutputLevel& level = os.outputLevel();

    void SetUp() override {
        if (!driver->canListen()) GTEST_SKIP() << "needs the test rig's sound sink (tests/env/start sound)";
    }

    MediaDevice openAndPlay() {
        const std::string path = driver->tone(GetParam().file, 3000);
        const auto device = GetParam().mpegVideo ? mci.openMpegVideo(path) : mci.open(path);
        EXPECT_TRUE(device) << GetParam().file;
        if (!device) return 0;
        EXPECT_EQ(mci.play(*device, std::nullopt, Completion::Notify), 0u);
        return *device;
    }

    // What was heard over kListenMs; at least half of it must have carried sound.
    std::vector<double> heard(const char* what) {
        const auto stretches = driver->listen(kListenMs);
        EXPECT_TRUE(stretches) << "nothing to listen with";
        const std::vector<double> loud = stretches.value_or(std::vector<double>{});
        EXPECT_GE(int(loud.size()), kListenMs / kListenStretchMs / 2) << "too little sound heard " << what;
        return loud;
    }
};

TEST_P(OutputLevelContract, APlayingDeviceFollowsALevelSetWhileItPlays) {
    level.set(kFull);
    const MediaDevice device = openAndPlay();
    ASSERT_NE(device, 0u);
    const std::vector<double> full = heard("at full level");
    level.set(kHalf);
    const std::vector<double> half = heard("at half level");
    mci.close(device, Completion::Wait);
    ASSERT_FALSE(full.empty() || half.empty());
    EXPECT_NEAR(decibels(median(half), median(full)), kHalfDb, kToleranceDb)
        << "full " << median(full) << ", half " << median(half);
}

TEST_P(OutputLevelContract, ADeviceOpenedAfterALevelWasSetStartsAtIt) {
    level.set(kFull);
    MediaDevice device = openAndPlay();
    ASSERT_NE(device, 0u);
    const std::vector<double> full = heard("at full level");
    mci.close(device, Completion::Wait);

    level.set(kHalf);   // nothing open: the next device takes it
    device = openAndPlay();
    ASSERT_NE(device, 0u);
    const std::vector<double> half = heard("at half level");
    mci.close(device, Completion::Wait);
    ASSERT_FALSE(full.empty() || half.empty());
    EXPECT_NEAR(decibels(median(half), median(full)), kHalfDb, kToleranceDb)
        << "full " << median(full) << ", half " << median(half);
    // Not louder at its start either.
    EXPECT_LT(decibels(*std::max_element(half.begin(), half.end()), median(full)), kHalfDb + kToleranceDb);

    level.set(0);
    device = openAndPlay();
    ASSERT_NE(device, 0u);
    const auto silent = driver->listen(kListenMs);
    mci.close(device, Completion::Wait);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->size(), 0u) << "stretches with sound at a level of 0";
}

INSTANTIATE_TEST_SUITE_P(Tones, OutputLevelContract,
                         ::testing::Values(LevelTone{"tone440-3s.wav", false}, LevelTone{"tone440-3s.mp3", false},
                                           LevelTone{"tone440-3s.wma", false}, LevelTone{"pitch440-3s.flac", true},
                                           LevelTone{"pitch660-3s.ogg", true}),
                         [](const auto& info) {
                             const std::string name = info.param.file;
                             return name.substr(name.rfind('.') + 1);
                         });

TEST_F(Contract, OutputLevelReadsBackTheLevelSet) {
    platform::OutputLevel& level = os.outputLevel();
    for (std::uint32_t word : {kHalf, 0u, kFull}) {
        level.set(word);
        EXPECT_EQ(level.get(), word) << std::hex << word;
    }
}

}  // namespace
}  // namespace kestrune::contract
