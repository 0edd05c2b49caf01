/*
 * Keeps one drop callback per window handle and walks from the window under a point up through its
 * parents to find one. The registration returned to the caller withdraws the entry when it is
 * destroyed, so the SimDrops object must outlive it.
 */
#include "platform/sim/sim_drops.h"

#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {
namespace {

class Registration : public DropRegistration {
public:
    Registration(SimDrops& drops, NativeHandle handle, int id) : drops_(drops), handle_(handle), id_(id) {}
    ~Registration() override { drops_.withdraw(handle_, id_); }

private:
    SimDrops& drops_;
    NativeHandle handle_;
    int id_;
};

}  // namespace

std::unique_ptr<DropRegistration> SimDrops::registerWindow(
    Window& window, std::function<void(const std::string& path)> item) {
    int id = nextId_++;
    targets_[window.handle()] = {id, std::move(item)};
    if (WindowNode* n = screen_.node(window.handle())) n->dropTarget = true;
    return std::make_unique<Registration>(*this, window.handle(), id);
}

void SimDrops::withdraw(NativeHandle handle, int id) {
    auto it = targets_.find(handle);
    // Registering a window again replaces its entry under a new id. When registration 1 goes after
    // 2 has taken over, the ids differ and the newer entry stays.
    if (it == targets_.end() || it->second.id != id) return;
    targets_.erase(it);
    if (WindowNode* n = screen_.node(handle)) n->dropTarget = false;
}

bool SimDrops::drop(Point screen, const std::vector<std::string>& paths) {
    for (NativeHandle h = screen_.windowAt(screen); h;) {
        const WindowNode* n = screen_.node(h);
        if (!n) return false;
        auto it = targets_.find(h);
        if (it != targets_.end()) {
            // A copy, since the callback may withdraw its own registration between two paths.
            auto item = it->second.item;
            for (const auto& path : paths)
                if (item) item(path);
            return true;
        }
        h = n->parent;
    }
    return false;
}

}  // namespace kestrune::platform::sim
