// Chance: where the player's random choices come from (the shuffled play order). A service of
// the platform, so the simulation can make it repeatable: there a test sets the seed and can
// name the order it expects; the Windows backend seeds it from the clock at start.
//
// Both use the one generator below (splitmix64), so a seed gives the same numbers on either.
#ifndef KESTRUNE_PLATFORM_CHANCE_H
#define KESTRUNE_PLATFORM_CHANCE_H

#include <cstdint>

namespace kestrune::platform {

class Chance {
public:
    virtual ~Chance() = default;
    // A number in 0 .. bound - 1, each as likely; 0 when bound is 0.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

class SeededChance : public Chance {
public:
    explicit SeededChance(std::uint64_t seed = 0) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint32_t below(std::uint32_t bound) override {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return std::uint32_t(((z >> 32) * bound) >> 32);
    }

private:
    std::uint64_t state_;
};

}  // namespace kestrune::platform

#endif
