#include "elements/file_part.h"

namespace kestrune::elements {

THIFilePart::Parts THIFilePart::split(const std::string& path) const {
    Parts parts;
    const std::size_t separator = path.find_last_of(":\\");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    parts.folder = path.substr(0, nameStart);
    parts.name = path.substr(nameStart);
    if (!nameWithExtension) {
        const std::size_t dot = parts.name.rfind('.');
        if (dot != std::string::npos) parts.name.erase(dot);
    }
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos) parts.extension = path.substr(extensionWithoutDot ? dot + 1 : dot);
    return parts;
}

void THIFilePart::doPart(TData& value, std::uint16_t) {
    Parts parts = split(value.takeFirst().toText());
    fire(onFolder, TData(std::move(parts.folder)));
    fire(onName, TData(std::move(parts.name)));
    fire(onExtension, TData(std::move(parts.extension)));
}

}  // namespace kestrune::elements
