#include "elements/file_part.h"

namespace kestrune::elements {

THIFilePart::Cuts THIFilePart::cuts(const std::string& path) const {
    // One walk back from the end finds the last '.' of the whole text and the last separator.
    std::size_t dot = std::string::npos;
    std::size_t nameStart = path.size();
    for (; nameStart > 0; --nameStart) {
        const char c = path[nameStart - 1];
        if (c == ':' || c == '\\') break;
        if (c == '.' && dot == std::string::npos) dot = nameStart - 1;
    }
    if (dot == std::string::npos && nameStart > 0) dot = path.rfind('.', nameStart - 1);
    Cuts at;
    at.nameStart = nameStart;
    at.nameEnd = !nameWithExtension && dot != std::string::npos && dot >= nameStart ? dot : path.size();
    at.extensionStart = dot == std::string::npos ? path.size() : extensionWithoutDot ? dot + 1 : dot;
    return at;
}

THIFilePart::Parts THIFilePart::split(const std::string& path) const {
    const Cuts at = cuts(path);
    return {path.substr(0, at.nameStart), path.substr(at.nameStart, at.nameEnd - at.nameStart),
            path.substr(at.extensionStart)};
}

// A part is cut only when its output is joined; the name, fired after the folder, is made in
// the incoming text's own buffer.
void THIFilePart::doPart(TData& value, std::uint16_t) {
    std::string path = value.takeFirst().toText();
    const Cuts at = cuts(path);
    std::string extension = onExtension.joined() ? path.substr(at.extensionStart) : std::string();
    fire(onFolder, TData(onFolder.joined() ? path.substr(0, at.nameStart) : std::string()));
    if (onName.joined()) {
        path.erase(at.nameEnd);
        path.erase(0, at.nameStart);
    }
    fire(onName, TData(onName.joined() ? std::move(path) : std::string()));
    fire(onExtension, TData(std::move(extension)));
}

}  // namespace kestrune::elements
