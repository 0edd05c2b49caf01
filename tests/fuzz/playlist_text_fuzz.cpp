// libFuzzer target for the playlist file reader; bench/fuzz-playlist builds and runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "playlist_text_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string fault = kestrune::playlist::fuzz::playlistTextFault(bytes);
    if (fault.empty()) fault = kestrune::playlist::fuzz::playlistFileFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "playlist reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
