#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

/// A colour with channels from 0 to 255.
struct Rgb {
    int r, g, b;

    int brightness() const { return (r + g + b) / 3; }
    /// The largest difference in any channel.
    int distanceTo(const Rgb& other) const;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

struct Area {
    int x, y, width, height;
};

/// What a window showed, and the questions tests ask of it.
class Picture {
public:
    Picture(int width, int height) : mWidth(width), mHeight(height), mBytes(std::size_t(width) * height * 3) {}

    Area whole() const { return {0, 0, mWidth, mHeight}; }
    /// Red, green and blue of each pixel, row by row from the top.
    std::uint8_t* data() { return mBytes.data(); }

    Rgb at(int x, int y) const;
    Rgb average(const Area& area) const;
    /// The number of pixels in the area whose colour passes the test.
    int count(const Area& area, const std::function<bool(const Rgb&)>& test) const;
    /// The number of pixels in the area that differ from the other picture by more than the tolerance.
    int differences(const Picture& other, const Area& area, int tolerance = 16) const;

private:
    int mWidth, mHeight;
    std::vector<std::uint8_t> mBytes;
};
