// The program's output level. It starts at full, as Windows reports it, or unknown until the
// first set, as under Wine (setUnknown). Each level set goes to the media devices, which all
// sound at it (see sim_media.h). Every call is logged.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_OUTPUT_LEVEL_H
#define KESTRUNE_PLATFORM_SIM_SIM_OUTPUT_LEVEL_H

#include <vector>

#include "platform/output_level.h"
#include "platform/sim/sim_media.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {

class SimOutputLevel : public OutputLevel {
public:
    explicit SimOutputLevel(SimMedia& media) : media_(media) {}

    std::optional<std::uint32_t> get() override {
        calls_.push_back({false, word_.value_or(0)});
        return word_;
    }
    void set(std::uint32_t word) override {
        calls_.push_back({true, word});
        setWord(word);
    }

    void setUnknown() { word_.reset(); }
    std::optional<std::uint32_t> word() const { return word_; }
    void setWord(std::uint32_t word) {
        word_ = word;
        media_.setOutputWord(word);
    }
    const std::vector<OutputLevelCall>& calls() const { return calls_; }

private:
    SimMedia& media_;
    std::optional<std::uint32_t> word_ = 0xFFFFFFFFu;
    std::vector<OutputLevelCall> calls_;
};

}  // namespace kestrune::platform::sim

#endif
