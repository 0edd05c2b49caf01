// The type-100 string lists: the names of the containers' outward points and the context
// menu's items. Encoded as Windows-1251, items joined by CR LF, one zero byte after the last.
#ifndef KESTRUNE_RESOURCES_SKIN_STRING_LISTS_H
#define KESTRUNE_RESOURCES_SKIN_STRING_LISTS_H

#include <string>
#include <vector>

#include "resources/skin/file_formats.h"

namespace kestrune::skin {

struct StringList {
    std::string name;
    std::vector<std::string> items;   // UTF-8
};

const std::vector<StringList>& stringLists();
Bytes encodeStringList(const std::vector<std::string>& utf8Items);

}  // namespace kestrune::skin

#endif
