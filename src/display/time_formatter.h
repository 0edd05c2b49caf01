// TClassMultiElementEx_10BA204: the time formatter, a container without a window.
//
// Its face carries the work points of "Str2" and the event points of "Str3"; it has no
// variable or data points. The host builds it once, from the init list, after the main
// window's start event.
#ifndef KESTRUNE_DISPLAY_TIME_FORMATTER_H
#define KESTRUNE_DISPLAY_TIME_FORMATTER_H

#include <memory>

#include "elements/container.h"
#include "platform/platform.h"

namespace kestrune::display {

class TClassMultiElementEx_10BA204 : public elements::Container {
public:
    TClassMultiElementEx_10BA204(platform::Platform& platform, elements::THIMultiElementEx& host);
    ~TClassMultiElementEx_10BA204() override;

    elements::THIEditMultiEx& face() { return *face_; }

private:
    std::unique_ptr<elements::THIEditMultiEx> face_;
};

// The creation routine the main form gives the time formatter host.
elements::THIMultiElementEx::Creator timeFormatterCreator(platform::Platform& platform);

}  // namespace kestrune::display

#endif
