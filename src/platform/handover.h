// Paths handed from a later launch of the program to the window of it that already runs for
// the same user, so that "Open with" and a double-clicked track reach the open player instead
// of a second window.
#ifndef KESTRUNE_PLATFORM_HANDOVER_H
#define KESTRUNE_PLATFORM_HANDOVER_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace kestrune::platform {

// While it lives, its window takes hand-overs; destroying it withdraws the window.
class HandoverRegistration {
public:
    virtual ~HandoverRegistration() = default;
};

class Handovers {
public:
    virtual ~Handovers() = default;

    // Launches of the program for this user start one at a time: the first hand-over of a
    // launch claims the start, waiting as long as another launch holds it, and it stays held
    // until endStart(). A launch that ends, or dies, holding it lets it go. Where the system
    // cannot give it, nothing is held and nothing waited for.
    //
    // Then hands `paths` (full paths in the process's code page) to a window that takes
    // hand-overs; true when one took them, each message within `timeoutMs`. Paths that do not
    // fit in one message go in several, in order (handover_message.h). False for no paths,
    // when there is no such window, when it does not answer in time, or when a path alone
    // does not fit in a message.
    virtual bool handOver(const std::vector<std::string>& paths, int timeoutMs) = 0;
    virtual void endStart() = 0;

    // `window`, a top-level window, takes hand-overs: each one that is well formed is answered
    // at once, brings the window to the front, and reaches `paths` from the message loop after
    // the sender has had its answer (so a long scan never keeps a sender waiting). Anything
    // malformed is refused and reaches nothing.
    virtual std::unique_ptr<HandoverRegistration> listen(
        Window& window, std::function<void(const std::vector<std::string>& paths)> paths) = 0;
};

}  // namespace kestrune::platform

#endif
