// The wave-out volume words. One output device, number 0, at full volume to begin with; a
// larger number is no device. With device numbers failing (as under Wine) every call on a number
// fails and changes nothing.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_WAVE_OUT_H
#define KESTRUNE_PLATFORM_SIM_SIM_WAVE_OUT_H

#include <vector>

#include "platform/sim/sim_platform.h"
#include "platform/wave_out.h"

namespace kestrune::platform::sim {

class SimWaveOut : public WaveOut {
public:
    std::optional<std::uint32_t> getVolume(unsigned device) override {
        bool ok = !numbersFail_ && device == 0;
        calls_.push_back({false, device, ok ? word_ : 0, ok});
        if (!ok) return std::nullopt;
        return word_;
    }
    bool setVolume(unsigned device, std::uint32_t word) override {
        bool ok = !numbersFail_ && device == 0;
        calls_.push_back({true, device, word, ok});
        if (ok) word_ = word;
        return ok;
    }

    void setNumbersFail(bool fail) { numbersFail_ = fail; }
    std::uint32_t word() const { return word_; }
    void setWord(std::uint32_t word) { word_ = word; }
    const std::vector<WaveOutCall>& calls() const { return calls_; }

private:
    bool numbersFail_ = false;
    std::uint32_t word_ = 0xFFFFFFFFu;
    std::vector<WaveOutCall> calls_;
};

}  // namespace kestrune::platform::sim

#endif
