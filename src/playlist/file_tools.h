// THIFileTools, as the drop road uses it: "file exists".
//
// The incoming string (or the file-name link, or the default, by the input rule) is tested;
// onResult fires the integer 1 for an existing file that is not a folder, 0 for a folder or
// for nothing at that path.
#ifndef KESTRUNE_PLAYLIST_FILE_TOOLS_H
#define KESTRUNE_PLAYLIST_FILE_TOOLS_H

#include <cstdint>
#include <string>

#include "elements/links.h"
#include "platform/files.h"

namespace kestrune::playlist {

class THIFileTools : public elements::Element {
public:
    const char* kind() const override { return "THIFileTools"; }
    explicit THIFileTools(platform::FileSystem& files) : files_(files) {}

    // Settings.
    std::string fileName;   // default path

    elements::DataLink fileNameLink;
    elements::EventLink onResult;

    void doFileExists(elements::TData& value, std::uint16_t index);

private:
    platform::FileSystem& files_;
};

}  // namespace kestrune::playlist

#endif
