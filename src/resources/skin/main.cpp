// The skin generator: draws every picture and writes, into the folder named by its argument,
// the files the resource script links in, the script itself, the embedded table's source and
// the contact sheet. Run by the build; it exits non-zero if any file cannot be written.
#include <cstdio>
#include <fstream>
#include <string>

#include "resources/skin/catalogue.h"
#include "resources/skin/outputs.h"

namespace {

bool writeFile(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    return bool(out);
}

bool writeText(const std::string& path, const std::string& text) { return writeFile(path, text.data(), text.size()); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const kestrune::skin::Skin skin = kestrune::skin::buildSkin();
    bool ok = true;
    for (const kestrune::skin::SkinResource& r : skin.resources) {
        if (!r.fileName.empty()) ok = writeFile(folder + "/" + r.fileName, r.fileBytes.data(), r.fileBytes.size()) && ok;
    }
    ok = writeText(folder + "/skin.rc", kestrune::skin::resourceScript(skin, folder)) && ok;
    ok = writeText(folder + "/embedded_table.cpp", kestrune::skin::tableSource(skin)) && ok;
    ok = kestrune::skin::writeContactSheet(skin, folder + "/contact_sheet.png") && ok;
    if (!ok) std::fprintf(stderr, "skin generator: could not write every file into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
