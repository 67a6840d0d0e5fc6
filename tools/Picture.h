#pragma once

#include "tools/Palette.h"

#include <OgreImage.h>
#include <OgreVector.h>

#include <filesystem>
#include <functional>

/// Gives the colour at a point of the unit square, whose origin is the top left corner of the picture.
using Painter = std::function<Colour(const Ogre::Vector2&)>;

/// Writes a picture in the format that the file's extension names, asking the painter for the middle of each pixel.
void savePicture(const std::filesystem::path& file, int width, int height, Ogre::PixelFormat format,
                 const Painter& painter);

/// Writes a picture with transparency. Each pixel is the mean of nine samples, which smooths hard outlines.
void saveCutout(const std::filesystem::path& file, int width, int height, const Painter& painter);
