// THIArrayRW: reads one entry of an array by index.
//
// doRead reads the index by the input rule (the joined link, otherwise the default or the
// incoming value) and asks the array for that entry. An accepted entry becomes the last item
// and fires onRead with it; a refused index (or no array) fires nothing and keeps the last
// item as it was. getItem gives the last item, empty before the first accepted read.
#ifndef KESTRUNE_PLAYBACK_ARRAY_RW_H
#define KESTRUNE_PLAYBACK_ARRAY_RW_H

#include <cstdint>

#include "elements/links.h"
#include "elements/array_access.h"

namespace kestrune::playback {

class THIArrayRW : public elements::Element {
public:
    const char* kind() const override { return "THIArrayRW"; }
    const elements::ArrayAccess* array = nullptr;
    elements::DataLink index;
    elements::TData indexDefault = elements::TData(0);

    elements::EventLink onRead;

    void doRead(elements::TData& value, std::uint16_t index);
    void getItem(elements::TData& out, std::uint16_t index);

private:
    elements::TData item_;
};

}  // namespace kestrune::playback

#endif
