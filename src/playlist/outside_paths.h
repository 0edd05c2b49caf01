// THIOutsidePaths: paths that come from outside the program, named on its command line or
// handed over by a later launch (platform/handover.h), added and the first of them played.
//
// open(paths): reads the playlist's count, fires onPath with each path in turn (each one's
// whole road run before the next), then, if the count grew, fires onSelect with the index of
// the first entry added and onPlay. listen() makes the form's window take hand-overs, each of
// which opens its paths the same way; the element withdraws it when it goes.
#ifndef KESTRUNE_PLAYLIST_OUTSIDE_PATHS_H
#define KESTRUNE_PLAYLIST_OUTSIDE_PATHS_H

#include <memory>
#include <string>
#include <vector>

#include "elements/links.h"
#include "platform/handover.h"

namespace kestrune::playlist {

class THIOutsidePaths : public elements::Element {
public:
    explicit THIOutsidePaths(platform::Handovers& handovers) : handovers_(handovers) {}

    const char* kind() const override { return "THIOutsidePaths"; }

    elements::DataLink count;
    elements::EventLink onPath;
    elements::EventLink onSelect;
    elements::EventLink onPlay;

    void open(const std::vector<std::string>& paths);
    void listen(platform::Window& window);

private:
    platform::Handovers& handovers_;
    std::unique_ptr<platform::HandoverRegistration> registration_;
};

}  // namespace kestrune::playlist

#endif
