// File part: splits the incoming text as a Windows path and fires, in this order:
//
//   onFolder     everything up to and including the last ':' or '\' (empty if none)
//   onName       what follows it (the whole text if there is neither); without
//                nameWithExtension, from the name's last '.' on is dropped
//   onExtension  from the last '.' of the whole text on (empty if none); with
//                extensionWithoutDot, without that '.'; with extensionLowerCase, its ASCII
//                letters in lower case, so that one comparison holds for every letter case
//
// The extension is taken from the whole text, not from the name, so a dot in a folder name
// counts when the name has none. The empty text gives three empty strings.
#ifndef KESTRUNE_ELEMENTS_FILE_PART_H
#define KESTRUNE_ELEMENTS_FILE_PART_H

#include <string>

#include "elements/links.h"

namespace kestrune::elements {

class THIFilePart : public Element {
public:
    const char* kind() const override { return "THIFilePart"; }
    bool nameWithExtension = true;
    bool extensionWithoutDot = false;
    bool extensionLowerCase = false;

    EventLink onFolder;
    EventLink onName;
    EventLink onExtension;

    void doPart(TData& value, std::uint16_t index);

    struct Parts {
        std::string folder, name, extension;
    };
    Parts split(const std::string& path) const;

private:
    // Where the parts of `path` lie: the name is [nameStart, nameEnd), the folder before it,
    // the extension from extensionStart (the text's size when there is none) to the end.
    struct Cuts {
        std::size_t nameStart, nameEnd, extensionStart;
    };
    Cuts cuts(std::string_view path) const;
    std::string extension(std::string_view path, const Cuts& at) const;
};

}  // namespace kestrune::elements

#endif
