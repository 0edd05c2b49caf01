// The program's output level: a volume word, left channel in the low 16 bits and right in the
// high, each 0 (silent) to 65535 (full).
//
// The promise: once a level is set, the sound of every media device the program has open, and
// of every one it opens afterwards, follows it, until the next level is set. Only this
// program's sound changes, never the rest of the system's. get() gives the level the system
// reports for the program, or the last one set where the system reports none; nothing before
// the first set on such a system.
#ifndef KESTRUNE_PLATFORM_OUTPUT_LEVEL_H
#define KESTRUNE_PLATFORM_OUTPUT_LEVEL_H

#include <cstdint>
#include <optional>

namespace kestrune::platform {

class OutputLevel {
public:
    virtual ~OutputLevel() = default;
    virtual std::optional<std::uint32_t> get() = 0;
    virtual void set(std::uint32_t word) = 0;
};

}  // namespace kestrune::platform

#endif
