// THIDropFile: the drop target of a form.
//
// Creating the element appends its start step to the init list; the step makes the form's
// window accept dropped files. Each drop delivers its items in the system's order, every path
// whole, and onDropFile fires once per item; the item's whole road runs to its end before the
// next item is read. Destroying the element withdraws the registration.
#ifndef KESTRUNE_PLAYLIST_DROP_FILE_H
#define KESTRUNE_PLAYLIST_DROP_FILE_H

#include <functional>
#include <memory>
#include <string>

#include "elements/links.h"
#include "platform/drop_target.h"
#include "platform/window.h"

namespace kestrune::playlist {

class THIDropFile : public elements::Element {
public:
    const char* kind() const override { return "THIDropFile"; }
    // `form` gives the window to register when the start step runs (nullptr: none yet).
    THIDropFile(platform::DropTargets& drops, std::function<platform::Window*()> form);

    elements::EventLink onDropFile;

    bool registered() const { return registration_ != nullptr; }

private:
    void start();
    void dropped(const std::string& path);

    platform::DropTargets& drops_;
    std::function<platform::Window*()> form_;
    std::unique_ptr<platform::DropRegistration> registration_;
    // The start step holds only a weak view, so an element freed before start is skipped.
    // Made from new, not make_shared (cmake/kestrune.cmake says why).
    std::shared_ptr<THIDropFile*> self_{new THIDropFile*(this)};
};

}  // namespace kestrune::playlist

#endif
