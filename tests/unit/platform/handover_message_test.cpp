// The hand-over message: what a launch sends reads back whole, and every malformed form of it
// reads as nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/handover_message.h"

namespace kestrune::platform {
namespace {

using Paths = std::vector<std::string>;

// A body that cannot be made is recorded as a failure, yet the test runs on with an empty string.
std::string body(const Paths& paths) {
    auto out = handoverBody(paths);
    EXPECT_TRUE(out.has_value());
    return out.value_or("");
}

TEST(HandoverMessage, PathsReadBackWholeInOrder) {
    const Paths paths = {"Z:\\tmp\\a.wav", "Z:\\Музыка\\Песня с пробелами.mp3", "Z:\\中文 😀\\x.wma"};
    const std::string sent = body(paths);
    // The lengths are given because the bytes hold zeros, at which a plain literal would be cut
    // off.
    EXPECT_EQ(sent.substr(0, 4), std::string("\x03\0\0\0", 4)) << "the count, little-endian";
    EXPECT_EQ(sent.substr(4, 4), std::string("Z\0:\0", 4)) << "UTF-16 units, little-endian";
    EXPECT_NE(sent.find(std::string("\x1F\x04", 2)), std::string::npos) << "П as one unit";
    EXPECT_NE(sent.find(std::string("\x3D\xD8\x00\xDE", 4)), std::string::npos) << "😀 as a surrogate pair";
    EXPECT_EQ(handoverPaths(kHandoverTag, sent), paths);
}

TEST(HandoverMessage, AnythingMalformedReadsAsNothing) {
    // The count takes 4 bytes and each path 8 units and a terminator, so this body is 4 + 18 + 18
    // = 40 bytes long.
    const std::string good = body({"C:\\a.mp3", "C:\\b.wav"});
    std::string countTooHigh = good;
    // The first byte is the lowest of the count, so this turns 2 into 3 and leaves the paths as
    // they are.
    countTooHigh[0] = 3;
    std::string countTooLow = good;
    countTooLow[0] = 1;
    struct Case {
        const char* name;
        std::uint32_t tag;
        std::string body;
    };
    // Each row breaks one rule, and a single fault drops the whole message: the paths that are
    // still intact are not returned. The last row is one long, terminated path, 6 bytes over the
    // bound, so that its size is what counts against it.
    const Case cases[] = {
        {"another tag", kHandoverTag + 1, good},
        {"no tag", 0, good},
        {"cut inside the last path", kHandoverTag, good.substr(0, good.size() - 4)},
        {"cut before the last terminator", kHandoverTag, good.substr(0, good.size() - 2)},
        {"an odd length", kHandoverTag, good.substr(0, good.size() - 1)},
        {"cut inside the count", kHandoverTag, good.substr(0, 3)},
        {"empty", kHandoverTag, ""},
        {"a count above the paths", kHandoverTag, countTooHigh},
        {"paths beyond the count", kHandoverTag, countTooLow},
        {"an empty path", kHandoverTag, std::string("\x01\0\0\0\0\0", 6)},
        {"no paths", kHandoverTag, std::string("\0\0\0\0", 4)},
        {"bytes after the last path", kHandoverTag, good + std::string("x\0", 2)},
        {"larger than the bound", kHandoverTag,
         std::string("\x01\0\0\0", 4) + std::string(kLargestHandover, 'a') + std::string("\0\0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(handoverPaths(c.tag, c.body).has_value());
    }
}

TEST(HandoverMessage, ABodyIsMadeOnlyOfPathsThatFitTheBound) {
    EXPECT_FALSE(handoverBody({}).has_value()) << "no paths";
    EXPECT_FALSE(handoverBody({""}).has_value()) << "an empty path";
    EXPECT_FALSE(handoverBody({std::string("a\0b", 3)}).has_value()) << "a path with a 0";
    // 4 bytes of count and 2 of terminator: the largest single path that fits, and one more.
    const std::size_t largest = (kLargestHandover - 6) / 2;
    const auto fits = handoverBody({std::string(largest, 'a')});
    ASSERT_TRUE(fits.has_value());
    EXPECT_EQ(fits->size(), kLargestHandover);
    EXPECT_EQ(handoverPaths(kHandoverTag, *fits)->front().size(), largest);
    // One letter more makes the body 2 bytes too long.
    EXPECT_FALSE(handoverBody({std::string(largest + 1, 'a')}).has_value());
}

TEST(HandoverMessage, UnpairedSurrogatesAndMalformedBytesBecomeTheReplacementCharacter) {
    // The unit D800, low byte first, is the first half of a pair, but x follows it. It is replaced
    // alone and the x is kept.
    const std::string lone = std::string("\x01\0\0\0", 4) + std::string("\x00\xD8x\0\0\0", 6);
    EXPECT_EQ(handoverPaths(kHandoverTag, lone), (Paths{"\xEF\xBF\xBDx"}));
    EXPECT_EQ(body({"\xFFy"}), std::string("\x01\0\0\0\xFD\xFFy\0\0\0", 10));
}

}  // namespace
}  // namespace kestrune::platform
