// The completion notifications of the media service on the committed tones: what each device
// sends for a play with MCI_NOTIFY when its sound ends and when a command ends it first, with
// which id, and what the device reads as its end's notification is taken.
//
// The wave device names itself; the DirectShow device (MP3, WMA) sends 0 in place of its id,
// and at its end's notification may still read playing at its length for a moment. A
// notification is posted: it reaches the receiver as the loop takes it, never inside a command.
#include <chrono>
#include <string>
#include <vector>

#include "driver.h"
#include "tones.h"

namespace kestrune::contract {
namespace {

using platform::Completion;
using platform::Media;
using platform::MediaDevice;
using platform::MediaMode;
using platform::Notice;

constexpr std::uint32_t kFrom = 1200;   // plays start here, to keep the cases short
constexpr int kStepMs = 10;
// What DirectShow adds before its sound starts under Wine (about 0.3 s after a wave device's
// would, at the first play of a file; a few tens of ms on a play from a position).
constexpr int kStartLagMs = 350;

struct Heard {
    MediaDevice from;
    Notice notice;
    std::optional<MediaMode> mode;         // read as it was taken
    std::optional<std::uint32_t> position;
};

std::string names(const std::vector<Heard>& heard) {
    std::string out;
    for (const Heard& h : heard)
        out += std::to_string(unsigned(h.notice)) + " from " + std::to_string(h.from) + "; ";
    return out.empty() ? "nothing" : out;
}

class Notices : public Contract {
protected:
    Media& mci = os.media();
    MediaDevice device = 0;
    std::vector<Heard> heard;

    void open(const Tone& tone) {
        mci.onNotice([this](MediaDevice from, Notice notice) {
            heard.push_back({from, notice, device ? mci.mode(device) : std::nullopt,
                             device ? mci.position(device) : std::nullopt});
        });
        const auto opened = mci.open(driver->tone(tone.file, tone.length));
        ASSERT_TRUE(opened) << tone.file;
        device = *opened;
    }
    void TearDown() override {
        if (device) mci.close(device, Completion::Wait);
        mci.onNotice(nullptr);
    }
    // Lets time pass in small steps until something is heard or `ms` have passed; how long it
    // took, counted in steps (real steps take a little longer than they are asked to).
    int passUntilHeard(int ms) {
        int waited = 0;
        while (heard.empty() && waited < ms) {
            driver->pass(kStepMs);
            waited += kStepMs;
        }
        return waited;
    }
    std::vector<Notice> notices() const {
        std::vector<Notice> out;
        for (const Heard& h : heard) out.push_back(h.notice);
        return out;
    }
};

class EndNotice : public Notices, public ::testing::WithParamInterface<Tone> {};

TEST_P(EndNotice, APlayToTheEndSendsOneSuccessAsItsSoundEnds) {
    const Tone& tone = GetParam();
    open(tone);
    ASSERT_EQ(mci.play(device, kFrom, Completion::Notify), 0u);
    EXPECT_TRUE(heard.empty()) << "taken inside the command: " << names(heard);
    const int left = int(tone.length - kFrom);
    const int took = passUntilHeard(left + kStartLagMs + driver->slackMs());
    ASSERT_EQ(heard.size(), 1u) << names(heard);
    EXPECT_EQ(heard[0].notice, Notice::Successful);
    EXPECT_EQ(heard[0].from, tone.wave ? device : 0u) << "the id it names";
    EXPECT_GE(took, left - driver->slackMs()) << "before its sound could end";
    EXPECT_LE(took, left + kStepMs + (tone.wave ? 0 : kStartLagMs) + driver->slackMs());
    if (tone.wave) {
        EXPECT_EQ(heard[0].mode, MediaMode::Stopped);
        EXPECT_EQ(heard[0].position, tone.length);
    } else {
        // Stopped at where the play began, or still playing at its length for a moment.
        const bool stopped = heard[0].mode == MediaMode::Stopped && heard[0].position == kFrom;
        const bool atLength = heard[0].mode == MediaMode::Playing && heard[0].position == tone.length;
        EXPECT_TRUE(stopped || atLength) << "mode " << int(heard[0].mode.value_or(MediaMode::Unknown))
                                         << " at " << heard[0].position.value_or(0);
    }
    driver->pass(2 * kStepMs);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);
    EXPECT_EQ(mci.position(device), tone.wave ? tone.length : kFrom);
    driver->pass(500);
    EXPECT_EQ(heard.size(), 1u) << names(heard);
}

INSTANTIATE_TEST_SUITE_P(Tones, EndNotice, ::testing::Values(kWaveTone, kMp3Tone, kWmaTone),
                         [](const auto& info) { return toneName(info.param); });

// A play that a command ends or holds before its sound has ended: what is heard at once (within
// kSoonMs of the command), each from the id the device names, and whether a Successful follows
// when the sound that is left has played.
constexpr int kSoonMs = 200;
enum class Act { Stop, SeekToPosition, SeekToStart, PlayAgain, Close, PauseAndResume, PlayFromAPause };
struct Ending {
    const char* name;
    Act act;
    std::vector<Notice> wave, directShow;
    bool waveEnds, directShowEnds;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

constexpr auto S = Notice::Successful;
constexpr auto A = Notice::Aborted;
const Ending kEndings[] = {
    // The stop's and the seek's own notices: only the wave device sends them for both.
    {"Stop", Act::Stop, {A, S}, {A}, false, false},
    {"SeekToAPosition", Act::SeekToPosition, {A, S}, {A}, false, false},   // refused on DirectShow
    {"SeekToTheStart", Act::SeekToStart, {A, S}, {A, S}, false, false},
    {"PlayAgainFromAPosition", Act::PlayAgain, {A}, {A}, true, true},
    {"Close", Act::Close, {A}, {A}, false, false},
    {"PauseAndResume", Act::PauseAndResume, {}, {}, true, true},
    // The wave device takes it as a resume: done at once, and nothing comes at its end.
    {"PlayFromAPause", Act::PlayFromAPause, {Notice::Superseded, S}, {A}, false, true},
};

class EndedFirst : public Notices, public ::testing::WithParamInterface<std::tuple<Tone, Ending>> {};

TEST_P(EndedFirst, WhatThePlaySendsAndWhatFollows) {
    const auto& [tone, ending] = GetParam();
    open(tone);
    ASSERT_EQ(mci.play(device, kFrom, Completion::Notify), 0u);
    driver->pass(300);
    ASSERT_TRUE(heard.empty()) << names(heard);
    const MediaDevice named = tone.wave ? device : 0;
    switch (ending.act) {
    case Act::Stop: mci.stop(device, Completion::Notify); break;
    case Act::SeekToPosition: mci.seekTo(device, 300, Completion::Notify); break;
    case Act::SeekToStart: mci.seekToStart(device, Completion::Notify); break;
    case Act::PlayAgain: mci.play(device, kFrom, Completion::Notify); break;
    case Act::Close:
        EXPECT_EQ(mci.close(device, Completion::Wait), 0u);
        device = 0;
        break;
    case Act::PauseAndResume:
        mci.pause(device, Completion::Wait);
        driver->pass(kSoonMs);
        EXPECT_TRUE(heard.empty()) << "a pause: " << names(heard);
        mci.resume(device, Completion::Wait);
        break;
    case Act::PlayFromAPause:
        mci.pause(device, Completion::Wait);
        driver->pass(kSoonMs);
        mci.play(device, std::nullopt, Completion::Notify);
        break;
    }
    EXPECT_TRUE(heard.empty()) << "taken inside the command: " << names(heard);
    driver->pass(kSoonMs);
    EXPECT_EQ(notices(), tone.wave ? ending.wave : ending.directShow) << names(heard);
    for (const Heard& h : heard) EXPECT_EQ(h.from, named) << names(heard);

    const std::size_t soon = heard.size();
    driver->pass(int(tone.length - kFrom) + kStartLagMs + driver->slackMs());
    const std::vector<Notice> all = notices();
    const std::vector<Notice> after(all.begin() + std::ptrdiff_t(soon), all.end());
    const bool ends = tone.wave ? ending.waveEnds : ending.directShowEnds;
    EXPECT_EQ(after, ends ? std::vector<Notice>{S} : std::vector<Notice>{}) << names(heard);
    for (const Heard& h : heard) EXPECT_EQ(h.from, named) << names(heard);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, EndedFirst,
    ::testing::Combine(::testing::Values(kWaveTone, kMp3Tone), ::testing::ValuesIn(kEndings)),
    [](const auto& info) { return toneName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

// A second device, opened on a file while the first plays, the same file too (a list of one
// played again): it opens stopped at its start, disturbs neither the first's sound nor its end,
// sends nothing while it is not played, and plays in its own right once the first is closed.
class SecondDevice : public Notices, public ::testing::WithParamInterface<std::tuple<Tone, Tone>> {};

TEST_P(SecondDevice, OpensWhileTheFirstPlaysAndPlaysWhenItHasEnded) {
    const auto& [first, second] = GetParam();
    open(first);
    ASSERT_EQ(mci.play(device, kFrom, Completion::Notify), 0u);
    // Real time also runs while the second opens (an MP3's open takes tens of milliseconds
    // under Wine) and past the ends of the waits on a busy machine; the simulation's clock
    // moves only in pass().
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point from) {
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count());
    };
    const Clock::time_point played = Clock::now();
    driver->pass(300);
    const auto opened = mci.open(driver->tone(second.file, second.length));
    ASSERT_TRUE(opened) << second.file;
    const MediaDevice ahead = *opened;
    EXPECT_NE(ahead, device);
    EXPECT_EQ(mci.mode(ahead), MediaMode::Stopped);
    EXPECT_EQ(mci.position(ahead), 0u);
    EXPECT_EQ(mci.length(ahead), second.length);
    EXPECT_EQ(mci.mode(device), MediaMode::Playing);

    const int left = int(first.length - kFrom) - (driver->real() ? msSince(played) : 300);
    const Clock::time_point waiting = Clock::now();
    const int waited = passUntilHeard(left + kStartLagMs + driver->slackMs());
    const int took = driver->real() ? msSince(waiting) : waited;
    ASSERT_EQ(notices(), std::vector<Notice>{Notice::Successful}) << names(heard);
    EXPECT_EQ(heard[0].from, first.wave ? device : 0u);
    EXPECT_GE(took, left - driver->slackMs()) << "the first ended early";
    driver->pass(2 * kStepMs);
    EXPECT_EQ(mci.mode(ahead), MediaMode::Stopped);
    EXPECT_EQ(mci.position(ahead), 0u);

    EXPECT_EQ(mci.close(device, Completion::Wait), 0u);
    device = ahead;
    heard.clear();
    ASSERT_EQ(mci.play(device, kFrom, Completion::Notify), 0u);
    EXPECT_EQ(mci.mode(device), MediaMode::Playing);
    passUntilHeard(int(second.length - kFrom) + kStartLagMs + driver->slackMs());
    ASSERT_EQ(notices(), std::vector<Notice>{Notice::Successful}) << names(heard);
    EXPECT_EQ(heard[0].from, second.wave ? ahead : 0u);
    EXPECT_EQ(mci.mode(device), MediaMode::Stopped);

    // One opened and closed unplayed sends nothing.
    heard.clear();
    const auto unplayed = mci.open(driver->tone(first.file, first.length));
    ASSERT_TRUE(unplayed);
    EXPECT_EQ(mci.close(*unplayed, Completion::Wait), 0u);
    driver->pass(kSoonMs);
    EXPECT_TRUE(heard.empty()) << names(heard);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, SecondDevice,
    ::testing::Values(std::tuple{kWaveTone, kWaveTone}, std::tuple{kMp3Tone, kMp3Tone}, std::tuple{kWaveTone, kMp3Tone},
                      std::tuple{kMp3Tone, kWaveTone}),
    [](const auto& info) { return toneName(std::get<0>(info.param)) + "_then_" + toneName(std::get<1>(info.param)); });

}  // namespace
}  // namespace kestrune::contract
