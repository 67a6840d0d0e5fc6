/*
 * Reads pixels out of a picture and answers questions about an area by visiting it one pixel at a
 * time, so an area has to lie wholly within the picture, and within both pictures when two are
 * compared.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <ostream>

namespace {

template <class Visit>
void forEachPixel(const Area& area, Visit visit) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            visit(x, y);
}

} // namespace

int Rgb::distanceTo(const Rgb& other) const {
    return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
}

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << "rgb(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

Rgb Picture::at(int x, int y) const {
    // Three bytes a pixel: at width 10, (2, 1) starts at byte (10 + 2) * 3 = 36. Keep x below the
    // width, since a larger one lands in the next row.
    const std::uint8_t* pixel = &mBytes.at((std::size_t(y) * mWidth + x) * 3);
    return {pixel[0], pixel[1], pixel[2]};
}

Rgb Picture::average(const Area& area) const {
    Rgb sum{0, 0, 0};
    forEachPixel(area, [&](int x, int y) {
        const Rgb colour = at(x, y);
        sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b};
    });
    // The area must not be empty, as this is the divisor.
    const int pixels = area.width * area.height;
    return {sum.r / pixels, sum.g / pixels, sum.b / pixels};
}

int Picture::count(const Area& area, const std::function<bool(const Rgb&)>& test) const {
    int found = 0;
    forEachPixel(area, [&](int x, int y) { found += test(at(x, y)); });
    return found;
}

int Picture::differences(const Picture& other, const Area& area, int tolerance) const {
    int found = 0;
    // A distance equal to the tolerance still passes as the same: with 16, a channel has to be 17
    // off.
    forEachPixel(area, [&](int x, int y) { found += at(x, y).distanceTo(other.at(x, y)) > tolerance; });
    return found;
}
