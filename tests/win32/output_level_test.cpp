// The output level: a wave-out volume set by device number reaches the sound of the program's
// MP3 device, heard on the test rig's null sink through a capture of its monitor (the default
// recording source there), whether the level was set before the device opened or while it
// was open.
#include "backend_fixture.h"

#include <mmsystem.h>
#include <digitalv.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/output_level_win32.h"

namespace kestrune::platform::testing {
namespace {

using win32::OutputLevel;

TEST(OutputLevelScale, DeviceVolumeIsTheMeanOfTheTwoChannelsOnZeroToOneThousand) {
    struct Case {
        std::uint32_t word;
        std::uint32_t volume;
    };
    for (Case c : {Case{0xFFFFFFFFu, 1000}, Case{0x80008000u, 500}, Case{0, 0}, Case{0x0000FFFFu, 500},
                   Case{0xFFFF0000u, 500}, Case{0x4CCC4CCCu, 300}, Case{0x00410041u, 1}, Case{0x00400040u, 1},
                   Case{0x00200020u, 0}}) {
        EXPECT_EQ(OutputLevel::deviceVolume(c.word), c.volume) << std::hex << c.word;
    }
}

// Records the default capture device, 44.1 kHz 16-bit stereo, for a fixed time.
class Capture {
public:
    explicit Capture(double seconds) : samples_(std::size_t(seconds * kRate) * 2) {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 2;
        format.nSamplesPerSec = kRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 4;
        format.nAvgBytesPerSec = kRate * 4;
        if (waveInOpen(&in_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            in_ = nullptr;
            return;
        }
        header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
        header_.dwBufferLength = DWORD(samples_.size() * sizeof(short));
        waveInPrepareHeader(in_, &header_, sizeof header_);
        waveInAddBuffer(in_, &header_, sizeof header_);
        waveInStart(in_);
    }
    ~Capture() {
        if (!in_) return;
        waveInReset(in_);
        waveInUnprepareHeader(in_, &header_, sizeof header_);
        waveInClose(in_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool opened() const { return in_ != nullptr; }

    // Waits for the buffer to fill; then the RMS (full scale 1) of each 50 ms window of the left
    // channel that carries sound. Nothing when the buffer did not fill.
    std::optional<std::vector<double>> soundWindows() {
        for (int i = 0; i < 100 && !(header_.dwFlags & WHDR_DONE); ++i) Sleep(50);
        if (!(header_.dwFlags & WHDR_DONE) || header_.dwBytesRecorded < header_.dwBufferLength) return std::nullopt;
        const std::size_t frames = header_.dwBytesRecorded / 4, window = kRate / 20;
        std::vector<double> loud;
        for (std::size_t start = 0; start + window <= frames; start += window) {
            double power = 0;
            for (std::size_t i = start; i < start + window; ++i) power += double(samples_[2 * i]) * samples_[2 * i];
            const double rms = std::sqrt(power / double(window)) / 32768.0;
            if (rms > 0.02) loud.push_back(rms);
        }
        return loud;
    }

private:
    static constexpr DWORD kRate = 44100;
    std::vector<short> samples_;
    HWAVEIN in_ = nullptr;
    WAVEHDR header_{};
};

// The Windows path of a file of the source tree, through Wine's Z: drive.
std::string treeFile(const std::string& relative) {
    std::string path = std::string("Z:") + KESTRUNE_SOURCE_DIR + "/" + relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class OutputLevelTest : public BackendTest {
protected:
    void SetUp() override {
        if (!std::getenv("KESTRUNE_SINK")) GTEST_SKIP() << "needs the test rig's sound sink (tests/env/start sound)";
    }

    // Plays the open tone (2 s) from its start and gives the windows that carried sound.
    static std::vector<double> playAndListen(Media& media, MediaDevice device) {
        Capture capture(2.8);
        EXPECT_TRUE(capture.opened()) << "no capture device";
        EXPECT_EQ(media.seekToStart(device, Completion::Wait), 0u);
        EXPECT_EQ(media.play(device, std::nullopt, Completion::Notify), 0u);
        auto windows = capture.soundWindows();
        EXPECT_TRUE(windows) << "the capture did not fill";
        return windows.value_or(std::vector<double>{});
    }

    static double median(std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }
};

TEST_F(OutputLevelTest, HalfLevelHalvesTheCompressedDevicesSetBeforeOpeningAndWhileOpen) {
    for (const char* tone : {"tests/media/tone440-2s.mp3", "tests/media/tone440-2s.wma"}) {
        SCOPED_TRACE(tone);
        WaveOut& waveOut = platform->waveOut();
        Media& media = platform->media();

        waveOut.setVolume(0, 0x80008000u);   // before the device exists
        const auto device = media.open(treeFile(tone));
        ASSERT_TRUE(device);

        // Windows reports the device's volume; Wine does not know the status item.
        MCI_DGV_STATUS_PARMSA status{};
        status.dwItem = MCI_DGV_STATUS_VOLUME;
        const MCIERROR answer = mciSendCommandA(*device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, DWORD_PTR(&status));
        if (answer == 0) EXPECT_NEAR(double(status.dwReturn), 500.0, 2.0);
        else EXPECT_EQ(answer, DWORD(MCIERR_UNRECOGNIZED_COMMAND));

        const std::vector<double> half = playAndListen(media, *device);
        waveOut.setVolume(0, 0xFFFFFFFFu);   // while it is open
        const std::vector<double> full = playAndListen(media, *device);
        media.close(*device, Completion::Wait);

        // The tone sounds for 2 s: at least 1.5 s of it must have been heard each time.
        ASSERT_GE(half.size(), 30u) << "too little sound heard at half level";
        ASSERT_GE(full.size(), 30u) << "too little sound heard at full level";
        const double dB = 20 * std::log10(median(half) / median(full));
        EXPECT_NEAR(dB, -6.0, 1.5) << "half " << median(half) << ", full " << median(full);
    }
}

TEST_F(OutputLevelTest, ALevelSetWhileNothingIsOpenSilencesTheNextDevice) {
    WaveOut& waveOut = platform->waveOut();
    Media& media = platform->media();
    const std::string tone = treeFile("tests/media/tone440-2s.mp3");

    const auto first = media.open(tone);
    ASSERT_TRUE(first);
    ASSERT_EQ(media.close(*first, Completion::Wait), 0u);
    waveOut.setVolume(0, 0);   // nothing open: only kept
    const auto second = media.open(tone);
    ASSERT_TRUE(second);
    EXPECT_EQ(playAndListen(media, *second).size(), 0u) << "50 ms windows with sound at a level of 0";
    media.close(*second, Completion::Wait);
}

}  // namespace
}  // namespace kestrune::platform::testing
