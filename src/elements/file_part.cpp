#include "elements/file_part.h"

namespace kestrune::elements {

THIFilePart::Cuts THIFilePart::cuts(std::string_view path) const {
    // One walk back from the end finds the last '.' of the whole text and the last separator.
    std::size_t dot = std::string_view::npos;
    std::size_t nameStart = path.size();
    for (; nameStart > 0; --nameStart) {
        const char c = path[nameStart - 1];
        if (c == ':' || c == '\\') break;
        if (c == '.' && dot == std::string_view::npos) dot = nameStart - 1;
    }
    if (dot == std::string_view::npos && nameStart > 0) dot = path.rfind('.', nameStart - 1);
    Cuts at;
    at.nameStart = nameStart;
    at.nameEnd = !nameWithExtension && dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    at.extensionStart = dot == std::string_view::npos ? path.size() : extensionWithoutDot ? dot + 1 : dot;
    return at;
}

THIFilePart::Parts THIFilePart::split(const std::string& path) const {
    const Cuts at = cuts(path);
    return {path.substr(0, at.nameStart), path.substr(at.nameStart, at.nameEnd - at.nameStart),
            path.substr(at.extensionStart)};
}

// A part is cut only when its output is joined.
void THIFilePart::doPart(TData& value, std::uint16_t) {
    const TData incoming = value.takeFirst();
    std::string scratch;
    const std::string_view path = textOf(incoming, scratch);
    const Cuts at = cuts(path);
    const auto part = [&](const EventLink& output, std::size_t from, std::size_t to) {
        return output.joined() ? TData(path.substr(from, to - from)) : TData(std::string_view());
    };
    fire(onFolder, part(onFolder, 0, at.nameStart));
    fire(onName, part(onName, at.nameStart, at.nameEnd));
    fire(onExtension, part(onExtension, at.extensionStart, path.size()));
}

}  // namespace kestrune::elements
