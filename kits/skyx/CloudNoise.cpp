/*
 * Builds the picture from two kinds of random pattern, smooth gradient noise and round bumps. Each
 * is summed over several octaves into a float field, and a finished field is then normalised into
 * one byte channel. Fields are addressed by coordinates through one wrapping index, which lets the
 * result tile. A single generator is handed through the steps, so the order of the calls is part
 * of the result.
 */
#include "kits/skyx/CloudNoise.h"

#include "kits/skyx/Maths.h"

#include <valarray>
#include <vector>

namespace SkyX {
namespace {

constexpr int Size = 512;
constexpr float Deviation = 0.16f; ///< Of each channel: three of them to either side still fit.

using Field = std::valarray<float>;

/// One scale of a pattern: how many features lie along a side, and how much they count.
struct Octave {
    int cells;
    float weight;
};

constexpr Octave HeapMasses[] = {{4, 0.75f}, {7, 0.7f}};
constexpr Octave HeapBillows[] = {{8, 0.75f}, {17, 0.42f}, {37, 0.21f}, {79, 0.09f}};
constexpr Octave Wisps[] = {{4, 1}, {9, 0.62f}, {19, 0.36f}, {41, 0.2f}, {83, 0.11f}, {163, 0.05f}};

// Wraps both coordinates by masking, which works only while Size is a power of two. Negative
// values wrap too: x = -1 gives column 511.
std::size_t at(int x, int y) {
    return (y & (Size - 1)) * Size + (x & (Size - 1));
}

/// Gentle hills: a random slope at each lattice point, blended across the cells.
Field hills(int cells, std::mt19937& random) {
    std::vector<Ogre::Vector3> slopes(cells * cells);
    for (Ogre::Vector3& slope : slopes)
        slope = directionAt(between(random, 0, Ogre::Math::TWO_PI), 0);

    Field field(Size * Size);
    // The products stay in integers, so cells that don't divide Size still fit: with 7 cells, x =
    // 100 gives 700, hence column 1 and u = 188 / 512, about 0.37. The row and column after the
    // last are the first again, which closes the seam.
    for (int y = 0; y < Size; ++y) {
        const int top = y * cells / Size;
        const Ogre::Vector3* upper = &slopes[top * cells];
        const Ogre::Vector3* lower = &slopes[(top + 1) % cells * cells];
        const float v = static_cast<float>(y * cells % Size) / Size;
        const float down = smoothStep(0, 1, v);
        const auto side = [&](int column, float u) {
            return Ogre::Math::lerp(upper[column].x * u + upper[column].z * v,
                                    lower[column].x * u + lower[column].z * (v - 1), down);
        };
        for (int x = 0; x < Size; ++x) {
            const int left = x * cells / Size;
            const int right = left + 1 < cells ? left + 1 : 0;
            const float u = static_cast<float>(x * cells % Size) / Size;
            field[at(x, y)] = Ogre::Math::lerp(side(left, u), side(right, u - 1), smoothStep(0, 1, u));
        }
    }
    return field;
}

/// Round heaps that meet in creases, one somewhere in each cell.
Field billows(int cells, std::mt19937& random) {
    const float reach = static_cast<float>(Size) / cells;
    const int pixels = static_cast<int>(reach);
    Field field(Size * Size);
    for (int cell = 0; cell < cells * cells; ++cell) {
        const int middleX = static_cast<int>((cell % cells + between(random, 0, 1)) * reach);
        const int middleY = static_cast<int>((cell / cells + between(random, 0, 1)) * reach);
        // The square may reach past the edges, where the index wraps it to the other side. Taking
        // the larger height, not the sum, leaves a crease where two heaps meet; points that no
        // heap reaches keep the field's initial 0.
        for (int y = -pixels; y <= pixels; ++y)
            for (int x = -pixels; x <= pixels; ++x) {
                float& height = field[at(middleX + x, middleY + y)];
                height = std::max(height, 1 - static_cast<float>(x * x + y * y) / (reach * reach));
            }
    }
    return field;
}

template <std::size_t Count>
Field sum(Field (*pattern)(int, std::mt19937&), const Octave (&octaves)[Count], std::mt19937& random) {
    Field field(Size * Size);
    for (const Octave& octave : octaves)
        field += pattern(octave.cells, random) * octave.weight;
    return field;
}

// A central difference across four pixels, left undivided because storeChannel rescales it anyway.
Field slope(const Field& heights, int stepX, int stepY) {
    Field field(Size * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            field[at(x, y)] = heights[at(x + stepX, y + stepY)] - heights[at(x - stepX, y - stepY)];
    return field;
}

// Takes a copy, since it shifts the field. The mean has to go first, or the root of the mean
// square would not be the deviation.
void storeChannel(Field field, int channel, Ogre::Image& image) {
    field -= field.sum() / field.size();
    const float gain = Deviation / std::sqrt((field * field).sum() / field.size());
    Ogre::uchar* bytes = image.getData();
    for (std::size_t i = 0; i < field.size(); ++i)
        bytes[i * 4 + channel] = static_cast<Ogre::uchar>(std::clamp(0.5f + field[i] * gain, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

Ogre::Image makeCloudNoise() {
    std::mt19937 random(7);
    Field heaps = sum(hills, HeapMasses, random);
    heaps += sum(billows, HeapBillows, random);

    Ogre::Image image(Ogre::PF_BYTE_RGBA, Size, Size);
    storeChannel(heaps, 0, image);
    storeChannel(slope(heaps, 2, 0), 1, image);
    storeChannel(slope(heaps, 0, 2), 2, image);
    storeChannel(sum(hills, Wisps, random), 3, image);
    return image;
}

} // namespace SkyX
