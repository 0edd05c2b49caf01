// What the generator writes besides the resource files themselves.
#ifndef KESTRUNE_RESOURCES_SKIN_OUTPUTS_H
#define KESTRUNE_RESOURCES_SKIN_OUTPUTS_H

#include <string>

#include "resources/skin/catalogue.h"

namespace kestrune::skin {

// The resource script; `folder` is where the files it names lie (absolute, so the resource
// compiler finds them whatever its working folder).
std::string resourceScript(const Skin& skin, const std::string& folder);

// The C++ source of the embedded table: every resource's linked bytes.
std::string tableSource(const Skin& skin);

// A PNG of every picture at 1x and 4x on the panel it stands on; false if it cannot be written.
bool writeContactSheet(const Skin& skin, const std::string& path);

}  // namespace kestrune::skin

#endif
