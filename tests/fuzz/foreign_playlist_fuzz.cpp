// libFuzzer target for the M3U, M3U8 and PLS readers; bench/fuzz-playlist builds and runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foreign_playlist_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        kestrune::playlist::fuzz::foreignPlaylistFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "foreign playlist reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
