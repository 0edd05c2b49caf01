// THIArrayEnum: walks an array forward and fires each entry.
//
// Start reads the array link, then asks for index 0, 1, 2, ... and fires onItem with each
// accepted entry (its whole chain runs before the next index is asked for); the first refused
// index ends the walk and onEndEnum fires. The count is not read up front: the walk follows
// the array as it is at each step.
#ifndef KESTRUNE_PLAYLIST_ARRAY_ENUM_H
#define KESTRUNE_PLAYLIST_ARRAY_ENUM_H

#include <cstdint>

#include "elements/links.h"
#include "elements/array_access.h"

namespace kestrune::playlist {

class THIArrayEnum : public elements::Element {
public:
    const char* kind() const override { return "THIArrayEnum"; }
    // Array link, joined by the container; unjoined, start only fires onEndEnum.
    const elements::ArrayAccess* array = nullptr;

    elements::EventLink onItem;
    elements::EventLink onEndEnum;

    void doStart(elements::TData& value, std::uint16_t index);
};

}  // namespace kestrune::playlist

#endif
