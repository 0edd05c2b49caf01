// The wave-out volume word by device number. Windows (Vista and later) takes device 0 and
// sets this program's own volume; Wine takes only open handles and answers
// MMSYSERR_INVALHANDLE for every number. The Windows suite runs under Wine, so the contract
// states Wine's answer and the simulation's driver has it model Wine; the simulation's own
// test covers the Windows answer.
#include "driver.h"

namespace kestrune::contract {
namespace {

using WaveOutContract = Contract;

TEST_F(WaveOutContract, DeviceNumbersAreRefusedUnderWine) {
    platform::WaveOut& out = os.waveOut();
    for (unsigned device : {0u, 1u}) {
        EXPECT_EQ(out.getVolume(device), std::nullopt) << device;
        EXPECT_FALSE(out.setVolume(device, 0x80008000u)) << device;
    }
}

}  // namespace
}  // namespace kestrune::contract
