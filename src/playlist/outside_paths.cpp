/*
 * Feeds outside paths into the playlist one by one and plays the first entry they added.
 */
#include "playlist/outside_paths.h"

namespace kestrune::playlist {

using elements::TData;

void THIOutsidePaths::open(const std::vector<std::string>& paths) {
    const std::int32_t first = elements::read(count).toInt();
    for (const auto& path : paths) elements::fire(onPath, TData(path));
    // With 5 entries before, `first` is 5, the zero-based index of the next one added; a count
    // still at 5 means nothing was accepted.
    if (elements::read(count).toInt() <= first) return;
    elements::fire(onSelect, TData(first));
    elements::fire(onPlay);
}

void THIOutsidePaths::listen(platform::Window& window) {
    // A second call keeps the first registration.
    if (registration_) return;
    registration_ = handovers_.listen(window, [this](const std::vector<std::string>& paths) { open(paths); });
}

}  // namespace kestrune::playlist
