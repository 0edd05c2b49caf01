#include "display/time_formatter.h"

namespace kestrune::display {

TClassMultiElementEx_10BA204::TClassMultiElementEx_10BA204(platform::Platform& platform,
                                                           elements::THIMultiElementEx& host)
    : face_(std::make_unique<elements::THIEditMultiEx>()) {
    face_->setNameLists(platform.resources(), "Str2", "Str3", "", "");
    face_->setHost(&host);
}

TClassMultiElementEx_10BA204::~TClassMultiElementEx_10BA204() { face_.reset(); }

elements::THIMultiElementEx::Creator timeFormatterCreator(platform::Platform& platform) {
    return [&platform](elements::THIMultiElementEx& host, elements::THIEditMultiEx*& face) {
        auto container = std::make_unique<TClassMultiElementEx_10BA204>(platform, host);
        face = &container->face();
        return std::unique_ptr<elements::Container>(std::move(container));
    };
}

}  // namespace kestrune::display
