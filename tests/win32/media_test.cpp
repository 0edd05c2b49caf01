/*
 * Runs the platform's media service on a real wave file. The fixture writes the file to the temp
 * folder through the files service, the tests open it or try names and handles that nothing stands
 * behind, and teardown deletes it. Positions and lengths are in milliseconds; commands give 0 on
 * success.
 */
#include "backend_fixture.h"

#include <cstdint>
#include <string>

namespace kestrune::platform::testing {
namespace {

// Half a second of 8 kHz, 8-bit mono silence: enough for the wave device to open and seek.
std::string silentWave(std::uint32_t samples) {
    // Puts out the low byte first, as RIFF wants: word(8000, 4) gives 40 1F 00 00.
    auto word = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
        return s;
    };
    // The RIFF size counts what follows its own field: 36 more header bytes plus the samples.
    // Unsigned 8-bit silence is 0x80, not 0.
    return "RIFF" + word(36 + samples, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) +
           word(8000, 4) + word(8000, 4) + word(1, 2) + word(8, 2) + "data" + word(samples, 4) +
           std::string(samples, char(0x80));
}

class MediaTest : public BackendTest {
protected:
    std::string file;
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps test programs running side by side off each other's file.
        file = std::string(temp) + "kestrune-media-" + std::to_string(GetCurrentProcessId()) + ".wav";
        ASSERT_EQ(platform->files().writeFile(file, silentWave(4000)), WriteResult::Written);
    }
    void TearDown() override {
        DeleteFileA(file.c_str());
        BackendTest::TearDown();
    }
};

TEST_F(MediaTest, WaveDeviceOpensSeeksAndCloses) {
    Media& media = platform->media();
    const auto device = media.open(file);
    ASSERT_TRUE(device);
    // 4000 samples at 8000 a second.
    EXPECT_EQ(media.length(*device), 500u);
    EXPECT_EQ(media.mode(*device), MediaMode::Stopped);

    EXPECT_EQ(media.seekTo(*device, 250, Completion::Wait), 0u);
    EXPECT_EQ(media.position(*device), 250u);
    EXPECT_EQ(media.seekToStart(*device, Completion::Wait), 0u);
    EXPECT_EQ(media.position(*device), 0u);

    EXPECT_EQ(media.close(*device, Completion::Wait), 0u);
    EXPECT_FALSE(media.mode(*device)) << "a closed device still answered";
    EXPECT_NE(media.stop(*device, Completion::Wait), 0u);
}

TEST_F(MediaTest, NothingOpensWhereNoMediaIs) {
    EXPECT_FALSE(platform->media().open(file + ".missing.wav"));
    EXPECT_FALSE(platform->media().position(4242));
}

}  // namespace
}  // namespace kestrune::platform::testing
