// The bitmap holder and the bitmap painter: loading by name, the opaque copy cut to the
// destination on every side, where x and y come from, and the repaint that follows.
#include <gtest/gtest.h>

#include <climits>

#include "elements/recorder.h"
#include "panels/bitmap.h"
#include "panels/img_bmp.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::panels {
namespace {

using elements::TData;
using platform::Bitmap;

// A 4 by 3 source whose every pixel tells where it came from.
Bitmap numbered() {
    Bitmap b(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) b.at(x, y) = std::uint32_t(0x100 + 16 * y + x);
    return b;
}

// `at` copied into a 6 by 5 picture of zeros, worked out pixel by pixel.
Bitmap expectedCopy(platform::Point at) {
    Bitmap out(6, 5, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const long long sx = (long long)x - at.x, sy = (long long)y - at.y;
            if (sx >= 0 && sx < 4 && sy >= 0 && sy < 3) out.at(x, y) = std::uint32_t(0x100 + 16 * sy + sx);
        }
    return out;
}

TEST(BitmapPainter, CopiesTheWholeSourceCutToTheDestinationOnEverySide) {
    const platform::Point places[] = {
        {0, 0}, {1, 1}, {2, 2},                  // inside, touching the right and bottom edges
        {-2, 0}, {4, 0}, {0, -1}, {0, 3},        // cut on the left, right, top, bottom
        {-3, -2}, {5, 4},                        // one corner pixel left
        {-4, 0}, {6, 0}, {0, -3}, {0, 5},        // wholly outside
        {INT_MAX, 0}, {INT_MIN, INT_MIN},        // far away, no wrap into the picture
    };
    for (platform::Point at : places) {
        SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
        Bitmap destination(6, 5, 0);
        copyOpaque(destination, numbered(), at);
        EXPECT_EQ(destination, expectedCopy(at));
    }
}

class PainterOnTrack : public ::testing::Test {
protected:
    void SetUp() override {
        holder.loadPicture(sim.resources(), "BITMAP3");
        track.keepSize = true;
        track.setPicture(Bitmap(100, 10, 7));
        painter.destination = &track;
        painter.source = &holder;
    }
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    THIBitmap holder;
    elements::THIImage track{sim, nullptr};
    THIImg_Bmp painter;
};

TEST_F(PainterOnTrack, HolderLoadsByNameAndKeepsItsPictureWhenTheNameIsMissing) {
    EXPECT_EQ(holder.picture(), *sim.resources().loadBitmap("BITMAP3"));
    holder.loadPicture(sim.resources(), "NO_SUCH_BITMAP");
    EXPECT_EQ(holder.picture(), *sim.resources().loadBitmap("BITMAP3"));
}

TEST_F(PainterOnTrack, XComesFromItsLinkAsAnIntegerAndYFromTheEventWhenUnlinked) {
    struct Case {
        const char* what;
        TData x;
        TData event;
        int left, top;
    };
    const Case cases[] = {
        {"a tick carries nothing: y is 0", TData(80), TData(), 80, 0},
        {"a real offset is rounded half to even", TData(29.5), TData(), 30, 0},
        {"x below 0 cuts the thumb's left half", TData(-10.0), TData(), -10, 0},
        {"the event's value becomes y", TData(5), TData(3), 5, 3},
        {"a string offset reads its leading digits", TData("42px"), TData(), 42, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        elements::testing::Source x(c.x);
        painter.x = x.link();
        track.setPicture(Bitmap(100, 10, 7));
        TData event = c.event;
        painter.doDraw(event, 0);
        Bitmap expected(100, 10, 7);
        copyOpaque(expected, holder.picture(), {c.left, c.top});
        EXPECT_EQ(track.picture(), expected);
    }
}

TEST_F(PainterOnTrack, DrawsOverWhatIsThereAndTheTracksClearWipesIt) {
    elements::testing::Source x(TData(10));
    painter.x = x.link();
    TData none;
    painter.doDraw(none, 0);
    x.value = TData(60);
    painter.doDraw(none, 0);
    Bitmap both(100, 10, 7);
    copyOpaque(both, holder.picture(), {10, 0});
    copyOpaque(both, holder.picture(), {60, 0});
    EXPECT_EQ(track.picture(), both) << "each drawing stays until the track is cleared";

    track.color = 13484412;
    track.doClear(none, 0);
    EXPECT_EQ(track.picture(), Bitmap(100, 10, platform::pixelOf(platform::rgb(124, 193, 205))));
}

TEST_F(PainterOnTrack, WithoutDestinationOrSourceNothingIsDrawn) {
    elements::testing::Source x(TData(0));
    painter.x = x.link();
    TData none;
    painter.source = nullptr;
    painter.doDraw(none, 0);
    EXPECT_EQ(track.picture(), Bitmap(100, 10, 7));
    painter.source = &holder;
    painter.destination = nullptr;
    painter.doDraw(none, 0);
    EXPECT_EQ(track.picture(), Bitmap(100, 10, 7));
}

}  // namespace
}  // namespace kestrune::panels
