// Do-data: on its work point reads its data (the input rule: the joined link, otherwise the
// default or the incoming value) and fires onData with it.
#ifndef KESTRUNE_ELEMENTS_DO_DATA_H
#define KESTRUNE_ELEMENTS_DO_DATA_H

#include "elements/links.h"

namespace kestrune::elements {

class THIDoData : public Element {
public:
    const char* kind() const override { return "THIDoData"; }
    DataLink data;
    TData defaultValue;

    EventLink onData;

    void doData(TData& value, std::uint16_t index);
};

}  // namespace kestrune::elements

#endif
