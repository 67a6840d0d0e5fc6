/*
 * Fills a picture by asking a painter function for colours, encodes it in memory and writes the
 * bytes, with cutouts wrapping their painter in one that averages.
 */
#include "tools/Picture.h"

#include <OgreDataStream.h>

#include <fstream>
#include <vector>

void savePicture(const std::filesystem::path& file, int width, int height, Ogre::PixelFormat format,
                 const Painter& painter) {
    std::vector<Ogre::uchar> pixels(Ogre::PixelUtil::getMemorySize(width, height, 1, format));
    Ogre::Image image;
    // The image works on the memory of pixels without owning it, so the vector must outlive it.
    image.loadDynamicImage(pixels.data(), width, height, 1, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setColourAt(painter({(x + 0.5f) / width, (y + 0.5f) / height}).saturateCopy(), x, y, 0);

    // Image::save would not notice a file that cannot be written.
    const std::string bytes = image.encode(file.extension().string().substr(1))->getAsString();
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes).flush())
        throw std::runtime_error("cannot write " + file.string());
}

void saveCutout(const std::filesystem::path& file, int width, int height, const Painter& painter) {
    savePicture(file, width, height, Ogre::PF_BYTE_RGBA, [&](const Ogre::Vector2& at) {
        Colour sum = Colour::ZERO;
        // The samples lie a third of a pixel apart. Clear ones count with their colour too, so a
        // painter should give clear areas the colour of the edge beside them.
        for (float down : {-1, 0, 1})
            for (float across : {-1, 0, 1})
                sum += painter(at + Ogre::Vector2(across / width, down / height) / 3);
        return sum / 9;
    });
}
