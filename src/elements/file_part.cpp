#include "elements/file_part.h"

namespace kestrune::elements {

THIFilePart::Cuts THIFilePart::cuts(std::string_view path) const {
    // One walk back from the end: to the name's last '.', if it has one, then on to the last
    // separator; a name without a '.' takes the last one of the folder.
    const auto separator = [](char c) { return c == ':' || c == '\\'; };
    std::size_t nameStart = path.size();
    while (nameStart > 0 && path[nameStart - 1] != '.' && !separator(path[nameStart - 1])) --nameStart;
    std::size_t dot = std::string_view::npos;
    if (nameStart > 0 && path[nameStart - 1] == '.') {
        dot = --nameStart;
        while (nameStart > 0 && !separator(path[nameStart - 1])) --nameStart;
    } else if (nameStart > 0) {
        dot = path.rfind('.', nameStart - 1);
    }
    Cuts at;
    at.nameStart = nameStart;
    at.nameEnd = !nameWithExtension && dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    at.extensionStart = dot == std::string_view::npos ? path.size() : extensionWithoutDot ? dot + 1 : dot;
    return at;
}

std::string THIFilePart::extension(std::string_view path, const Cuts& at) const {
    std::string out(path.substr(at.extensionStart));
    if (extensionLowerCase)
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

THIFilePart::Parts THIFilePart::split(const std::string& path) const {
    const Cuts at = cuts(path);
    return {path.substr(0, at.nameStart), path.substr(at.nameStart, at.nameEnd - at.nameStart), extension(path, at)};
}

// A part is cut only when its output is joined.
void THIFilePart::doPart(TData& value, std::uint16_t) {
    const TData incoming = value.takeFirst();
    std::string scratch;
    const std::string_view path = textOf(incoming, scratch);
    const Cuts at = cuts(path);
    const auto part = [&](const EventLink& output, std::size_t from, std::size_t to) {
        if (output.joined()) fire(output, TData(path.substr(from, to - from)));
    };
    part(onFolder, 0, at.nameStart);
    part(onName, at.nameStart, at.nameEnd);
    if (onExtension.joined()) fire(onExtension, TData(extension(path, at)));
}

}  // namespace kestrune::elements
