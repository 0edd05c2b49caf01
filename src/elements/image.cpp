/*
 * Keeps one bitmap and draws it centred in the window, scaled to fit. Each paint works out the
 * target area from the current client size and scales from the kept original, so repeated resizing
 * loses no detail. setPicture and doClear change the bitmap and then ask for a repaint, which does
 * nothing until a window exists.
 */
#include "elements/image.h"

#include <algorithm>
#include <cmath>

namespace kestrune::elements {

platform::Bitmap scaledBitmap(const platform::Bitmap& source, platform::Size size) {
    platform::Bitmap out(size.width, size.height);
    if (out.empty() || source.empty()) return out;
    for (int y = 0; y < out.height; ++y) {
        // The 64-bit product cannot overflow on large bitmaps; scaling 4 rows down to 2 reads rows
        // 0 and 2.
        int sy = int(std::int64_t(y) * source.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            int sx = int(std::int64_t(x) * source.width / out.width);
            out.at(x, y) = source.at(sx, sy);
        }
    }
    return out;
}

void THIImage::loadPicture(std::string_view name) {
    if (auto bitmap = platform().resources().loadBitmap(name)) setPicture(std::move(*bitmap));
}

void THIImage::setPicture(platform::Bitmap picture) {
    picture_ = std::move(picture);
    // An empty picture leaves the size alone, so the element does not collapse to nothing.
    if (!keepSize && !picture_.empty()) {
        width = picture_.width;
        height = picture_.height;
        if (window()) window()->setBounds(settingsBounds());
    }
    repaint();
}

void THIImage::windowCreated() {
    // A picture set before the window existed is kept; the blank one has to wait until here for
    // the client size.
    if (ownCanvas && picture_.empty()) {
        platform::Size client = window()->clientSize();
        picture_ = platform::Bitmap(client.width, client.height, platform::pixelOf(backgroundRgb()));
    }
}

void THIImage::doClear(TData&, std::uint16_t) {
    std::fill(picture_.pixels.begin(), picture_.pixels.end(), platform::pixelOf(backgroundRgb()));
    repaint();
}

void THIImage::repaint() {
    if (window()) window()->repaint();
}

platform::Rect THIImage::pictureArea(platform::Size client) const {
    if (picture_.empty() || client.width <= 0 || client.height <= 0) return {};
    if (picture_.width == client.width && picture_.height == client.height) return {0, 0, client.width, client.height};
    double scale = std::min(double(client.width) / picture_.width, double(client.height) / picture_.height);
    // A thin picture could round away: 1000x1 in a 100x100 client has scale 0.1, and its height of
    // 0.1 is raised to 1.
    int w = std::max(1, int(std::lround(picture_.width * scale)));
    int h = std::max(1, int(std::lround(picture_.height * scale)));
    return {(client.width - w) / 2, (client.height - h) / 2, w, h};
}

void THIImage::paint(platform::Canvas& canvas) {
    platform::Size client = canvas.size();
    canvas.fillRect({0, 0, client.width, client.height}, backgroundRgb());
    platform::Rect area = pictureArea(client);
    if (area.width <= 0 || area.height <= 0) return;
    if (area.width == picture_.width && area.height == picture_.height) {
        canvas.drawBitmap({area.left, area.top}, picture_);
    } else {
        canvas.drawBitmap({area.left, area.top}, scaledBitmap(picture_, {area.width, area.height}));
    }
}

}  // namespace kestrune::elements
