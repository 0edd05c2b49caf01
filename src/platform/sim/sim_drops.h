// Windows that accept files dropped from the shell. A drop goes to the registered window under
// the point or, failing that, to its nearest registered ancestor, as the system looks for a
// window that accepts files.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_DROPS_H
#define KESTRUNE_PLATFORM_SIM_SIM_DROPS_H

#include <map>
#include <vector>

#include "platform/drop_target.h"
#include "platform/types.h"

namespace kestrune::platform::sim {

class SimScreen;

class SimDrops : public DropTargets {
public:
    explicit SimDrops(SimScreen& screen) : screen_(screen) {}
    std::unique_ptr<DropRegistration> registerWindow(
        Window& window, std::function<void(const std::string& path)> item) override;

    bool drop(Point screen, const std::vector<std::string>& paths);
    void withdraw(NativeHandle handle, int id);

private:
    struct Entry {
        int id = 0;
        std::function<void(const std::string&)> item;
    };
    SimScreen& screen_;
    std::map<NativeHandle, Entry> targets_;
    int nextId_ = 1;
};

}  // namespace kestrune::platform::sim

#endif
