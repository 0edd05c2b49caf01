/*
 * Registers the form's window for file drops and fires onDropFile with each path dropped.
 */
#include "playlist/drop_file.h"

#include "elements/init_list.h"

namespace kestrune::playlist {

using elements::TData;

THIDropFile::THIDropFile(platform::DropTargets& drops, std::function<platform::Window*()> form)
    : drops_(drops), form_(std::move(form)) {
    // Holds only a weak pointer: once self_ is released, lock() fails and the step does nothing.
    elements::appendInitStep([weak = std::weak_ptr<THIDropFile*>(self_)] {
        if (auto self = weak.lock()) (*self)->start();
    });
}

void THIDropFile::start() {
    platform::Window* window = form_ ? form_() : nullptr;
    // A repeated start keeps the first registration.
    if (window == nullptr || registration_) return;
    registration_ = drops_.registerWindow(*window, [this](const std::string& path) { dropped(path); });
}

void THIDropFile::dropped(const std::string& path) {
    elements::fire(onDropFile, TData(path));
}

}  // namespace kestrune::playlist
