// The output level's scale for the media devices' own volume. What is heard at a level is the
// contract's (tests/contract/output_level_contract.cpp).
#include <gtest/gtest.h>

#include "platform/win32/output_level_win32.h"

namespace kestrune::platform::testing {
namespace {

using win32::Win32OutputLevel;

TEST(OutputLevelScale, DeviceVolumeIsTheMeanOfTheTwoChannelsOnZeroToOneThousand) {
    struct Case {
        std::uint32_t word;
        std::uint32_t volume;
    };
    for (Case c : {Case{0xFFFFFFFFu, 1000}, Case{0x80008000u, 500}, Case{0, 0}, Case{0x0000FFFFu, 500},
                   Case{0xFFFF0000u, 500}, Case{0x4CCC4CCCu, 300}, Case{0x00410041u, 1}, Case{0x00400040u, 1},
                   Case{0x00200020u, 0}}) {
        EXPECT_EQ(Win32OutputLevel::deviceVolume(c.word), c.volume) << std::hex << c.word;
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
