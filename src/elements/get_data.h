// Get-data: a getter that passes on what its data link reads (empty while unjoined).
#ifndef KESTRUNE_ELEMENTS_GET_DATA_H
#define KESTRUNE_ELEMENTS_GET_DATA_H

#include "elements/links.h"

namespace kestrune::elements {

class THIGetData : public Element {
public:
    const char* kind() const override { return "THIGetData"; }
    DataLink data;

    void getData(TData& out, std::uint16_t index);
};

}  // namespace kestrune::elements

#endif
