// How GoogleTest prints the program's value types in a failed assertion or a parameter's name.
//
// Without these it prints a type that has no stream operator as its raw bytes ("128-byte
// object <01-00 ...>"), which says nothing about a TData's kind or text, or a rectangle's
// corners. Every test program gets this header before its own lines (kestrune_test), so each
// PrintTo stands in the namespace of its type, where GoogleTest looks for it. Test code only:
// the product has no printing of these.
#ifndef KESTRUNE_TESTS_SUPPORT_PRINTERS_H
#define KESTRUNE_TESTS_SUPPORT_PRINTERS_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest-printers.h>

#include "elements/container.h"
#include "elements/data.h"
#include "panels/scroll_bar_ex.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/resource_table.h"
#include "platform/types.h"

namespace kestrune::testing_support {

// An enumerator by its name, or its number when the table has no name for it.
template <class Enum, std::size_t N>
void printEnumerator(Enum value, const char* const (&names)[N], std::ostream* os) {
    const auto number = static_cast<long long>(value);
    if (number >= 0 && static_cast<std::size_t>(number) < N) {
        *os << names[number];
    } else {
        *os << "(" << number << ")";
    }
}

inline void printHex(std::uint32_t word, std::ostream* os) {
    const char* digits = "0123456789abcdef";
    *os << "0x";
    for (int shift = 20; shift >= 0; shift -= 4) *os << digits[(word >> shift) & 0xF];
}

}  // namespace kestrune::testing_support

namespace kestrune::elements {

// Kind and payload, then the chained values: Int 5, Real 2.5, String "a b", Empty;
// Int 1 -> String "x".
inline void PrintTo(const TData& value, std::ostream* os) {
    for (const TData* v = &value; v != nullptr; v = v->next()) {
        if (v != &value) *os << " -> ";
        switch (v->kind()) {
        case TData::Kind::Empty: *os << "Empty"; break;
        case TData::Kind::Int: *os << "Int " << v->toInt(); break;
        case TData::Kind::Real: *os << "Real " << v->toText(); break;
        case TData::Kind::String: *os << "String " << ::testing::PrintToString(std::string(v->text())); break;
        }
    }
}

inline void PrintTo(TData::Kind k, std::ostream* os) {
    static const char* const names[] = {"Empty", "Int", "Real", "String"};
    testing_support::printEnumerator(k, names, os);
}

inline void PrintTo(WorkPoint p, std::ostream* os) { *os << "work point " << p.index; }
inline void PrintTo(EventPoint p, std::ostream* os) { *os << "event point " << p.index; }
inline void PrintTo(VariablePoint p, std::ostream* os) { *os << "variable point " << p.index; }

}  // namespace kestrune::elements

namespace kestrune::platform {

inline void PrintTo(Point p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(Size s, std::ostream* os) { *os << s.width << "x" << s.height; }
// Left, top, width and height, and the corner one past the last pixel.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << "x" << r.height << "; right " << r.right()
        << ", bottom " << r.bottom() << "}";
}

inline void PrintTo(const FontParams& f, std::ostream* os) {
    *os << ::testing::PrintToString(f.face) << " " << f.pointSize << " pt" << (f.bold ? " bold" : "")
        << (f.italic ? " italic" : "") << (f.underline ? " underline" : "") << (f.strikeOut ? " strike-out" : "")
        << " charset " << f.charset;
}

// Its size and the colours it holds, the commonest first (at most four, then how many more):
// two pictures that differ show where the difference lies without a dump of every pixel.
inline void PrintTo(const Bitmap& b, std::ostream* os) {
    *os << b.width << "x" << b.height << " bitmap";
    if (b.pixels.size() != std::size_t(b.width > 0 && b.height > 0 ? b.width * b.height : 0)) {
        *os << " holding " << b.pixels.size() << " pixels";
    }
    std::map<std::uint32_t, std::size_t> counts;
    for (std::uint32_t px : b.pixels) ++counts[px];
    std::vector<std::pair<std::uint32_t, std::size_t>> colours(counts.begin(), counts.end());
    std::stable_sort(colours.begin(), colours.end(), [](const auto& a, const auto& c) { return a.second > c.second; });
    const std::size_t shown = std::min<std::size_t>(colours.size(), 4);
    for (std::size_t i = 0; i < shown; ++i) {
        *os << (i == 0 ? ": " : ", ");
        testing_support::printHex(colours[i].first, os);
        *os << " x" << colours[i].second;
    }
    if (colours.size() > shown) *os << " and " << colours.size() - shown << " other colours";
}

inline void PrintTo(const FileAttributes& a, std::ostream* os) {
    const std::pair<bool, const char*> flags[] = {
        {a.directory, "directory"}, {a.hidden, "hidden"}, {a.system, "system"}, {a.readOnly, "read-only"}, {a.link, "link"}};
    bool any = false;
    *os << "{";
    for (const auto& [set, name] : flags) {
        if (set) *os << (any ? " " : "") << name;
        any = any || set;
    }
    *os << (any ? "}" : "plain file}");
}

inline void PrintTo(const FileIdentity& id, std::ostream* os) {
    *os << "volume " << id.volumeSerial << " file " << id.fileIndex;
}

inline void PrintTo(MediaMode m, std::ostream* os) {
    static const char* const names[] = {"NotReady", "Stopped", "Playing", "Recording", "Seeking", "Paused", "Open", "Unknown"};
    testing_support::printEnumerator(m, names, os);
}
inline void PrintTo(FileDialogKind k, std::ostream* os) {
    static const char* const names[] = {"Open", "Save"};
    testing_support::printEnumerator(k, names, os);
}
inline void PrintTo(WriteResult r, std::ostream* os) {
    static const char* const names[] = {"Written", "CannotOpen", "Failed"};
    testing_support::printEnumerator(r, names, os);
}
inline void PrintTo(ResourceType t, std::ostream* os) {
    static const char* const names[] = {"Bitmap", "IconGroup", "Icon", "StringList"};
    testing_support::printEnumerator(t, names, os);
}

}  // namespace kestrune::platform

namespace kestrune::panels {

inline void PrintTo(THIScrollBarEx::Repeat r, std::ostream* os) {
    static const char* const names[] = {"None", "TowardsMin", "TowardsMax"};
    testing_support::printEnumerator(r, names, os);
}

}  // namespace kestrune::panels

#endif
