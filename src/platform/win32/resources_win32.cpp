#include "platform/win32/resources_win32.h"

#include <cstring>
#include <span>

#include "platform/dib.h"

namespace kestrune::platform::win32 {
namespace {

// The bytes of a resource as linked in; empty when it is missing. They live as long as the
// module, so a view is enough.
std::span<const unsigned char> resourceBytes(HINSTANCE module, std::string_view name, LPCSTR type) {
    if (name.empty()) return {};
    const std::string key(name);
    HRSRC found = FindResourceA(module, key.c_str(), type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const unsigned char*>(bytes), std::size_t(SizeofResource(module, found))};
}

}  // namespace

std::optional<Bitmap> Win32Resources::loadBitmap(std::string_view name) {
    const auto bytes = resourceBytes(context_.instance, name, MAKEINTRESOURCEA(2));   // RT_BITMAP
    if (bytes.empty()) return std::nullopt;
    return decodeDib(bytes);
}

bool Win32Resources::hasIconGroup(std::string_view name) {
    return !resourceBytes(context_.instance, name, MAKEINTRESOURCEA(14)).empty();   // RT_GROUP_ICON
}

std::string Win32Resources::loadStringList(std::string_view name) {
    const auto bytes = resourceBytes(context_.instance, name, MAKEINTRESOURCEA(100));
    const auto* begin = reinterpret_cast<const char*>(bytes.data());
    // Up to the zero byte that ends the list (the loader may pad the resource after it).
    const void* zero = bytes.empty() ? nullptr : std::memchr(begin, 0, bytes.size());
    const std::size_t length = zero ? std::size_t(static_cast<const char*>(zero) - begin) : bytes.size();
    return std::string(begin ? begin : "", length);
}

}  // namespace kestrune::platform::win32
