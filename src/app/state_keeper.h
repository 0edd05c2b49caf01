// StateKeeper: the player's state survives a restart (kept_state.h), kept from outside the
// network: it reads the networks' values through their ports (the main form's keptStateLinks
// and the playlist's), sets them only when it restores, and writes on its own timer.
//
// Order of a run:
//   constructor  reads the state file (a missing, unreadable, oversized or malformed one gives
//                what reads soundly, or nothing) and gives the volume panel the kept level to
//                start from; before the main form starts
//   restore()    puts the list, the current-track index and the selection back, then watches;
//                right after the main form has started, before the user can act
//   saveNow()    writes what changed since the last write; after the message loop has ended
//
// Watching: every kWatchMs the keeper compares the list's generation, the index, the selection
// the level and the play modes with what it last wrote. It writes once a change has held still for one
// period, so a burst of changes (a folder drop, many adds) makes one write when it settles.
// What it restored counts as written: a state that could not be read is not overwritten until
// the user changes something. A write that fails is passed over until the next change.
#ifndef KESTRUNE_APP_STATE_KEEPER_H
#define KESTRUNE_APP_STATE_KEEPER_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/kept_state.h"
#include "app/main_form_container.h"
#include "platform/platform.h"

namespace kestrune::app {

class StateKeeper {
public:
    static constexpr int kWatchMs = 500;

    StateKeeper(platform::Platform& platform, TClassMainForm_107D66C& form);

    void restore();
    void saveNow();

    // How many writes were attempted since the start.
    int writes() const { return writes_; }

private:
    struct Snapshot {
        std::uint64_t generation = 0;
        std::int32_t currentIndex = 0;
        std::int32_t selectedLine = -1;
        std::int32_t level = 65535;
        KeptModes modes;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot snapshot();
    void watch();
    void write(const Snapshot& now);

    platform::Platform& platform_;
    TClassMainForm_107D66C& form_;
    KeptStateLinks links_;
    std::optional<std::string> folder_;   // the program's own folder in the application data
    std::optional<KeptState> kept_;       // as read at the start, until restored
    std::int32_t startLevel_ = 65535;     // what the level reads as before the slider has sent one
    Snapshot written_;
    Snapshot seen_;
    std::unique_ptr<platform::Timer> timer_;
    int writes_ = 0;
};

}  // namespace kestrune::app

#endif
