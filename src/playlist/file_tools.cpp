/*
 * Answers a path with 1 or 0 by asking the file system for its attributes.
 */
#include "playlist/file_tools.h"

namespace kestrune::playlist {

using elements::TData;

void THIFileTools::doFileExists(TData& value, std::uint16_t) {
    const std::string path = elements::readInput(fileNameLink, value, TData(fileName)).toText();
    // An empty path is not looked up; it counts as missing and fires 0.
    const auto attributes = path.empty() ? std::nullopt : files_.attributes(path);
    const bool isFile = attributes && !attributes->directory;
    elements::fire(onResult, TData(std::int32_t(isFile ? 1 : 0)));
}

}  // namespace kestrune::playlist
