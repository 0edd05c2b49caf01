// The committed two-second tones the media contracts play, one for each device's format, and
// what each device measures of its own.
#ifndef KESTRUNE_TESTS_CONTRACT_TONES_H
#define KESTRUNE_TESTS_CONTRACT_TONES_H

#include <cstdint>
#include <ostream>
#include <string>

namespace kestrune::contract {

struct Tone {
    const char* file;
    std::uint32_t length;   // what the device measures: the compressed ones carry padding
    bool wave;
    bool mpegVideo = false;   // opened on the MPEG-video device, named
};

inline void PrintTo(const Tone& tone, std::ostream* out) { *out << tone.file; }

inline constexpr Tone kWaveTone{"tone440-2s.wav", 2000, true};
inline constexpr Tone kMp3Tone{"tone440-2s.mp3", 2063, false};
inline constexpr Tone kWmaTone{"tone440-2s.wma", 2042, false};

// A test's name part: the tone's extension.
inline std::string toneName(const Tone& tone) {
    const std::string file = tone.file;
    return file.substr(file.size() - 3);
}

}  // namespace kestrune::contract

#endif
