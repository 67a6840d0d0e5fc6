/*
 * Names the shared colours once, as constants built from hex numbers, so that whatever paints with
 * them agrees on each shade.
 */
#pragma once

#include <OgreColourValue.h>

using Colour = Ogre::ColourValue;

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x6b4a35 gives 107, 74
// and 53, or about 0.42, 0.29 and 0.21.
inline Colour rgb(unsigned hex) {
    return Colour((hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f);
}

/// The colours that the world is painted in.
namespace palette {

inline const Colour bark = rgb(0x6b4a35), timber = rgb(0xa87a4c), birch = rgb(0xe6e2d6), straw = rgb(0xe0bd62);
inline const Colour needles = rgb(0x35794f), leaves = rgb(0x5fa346), amber = rgb(0xe8a034), rust = rgb(0xcf5c32);
inline const Colour grass = rgb(0x8cc454), moss = rgb(0x668f45), stone = rgb(0x9a9ca6), marble = rgb(0xd6d2c8);
inline const Colour plaster = rgb(0xf2e8d2), tiles = rgb(0xb84a38), iron = rgb(0x45464f), gold = rgb(0xf5c542);
inline const Colour teal = rgb(0x2a8c9e), red = rgb(0xd63c3c), violet = rgb(0xb070f0), skin = rgb(0xe6ac80);
inline const Colour flame = rgb(0xff9430), candle = rgb(0xffe08a), crystal = rgb(0x58dcf5), night = rgb(0x0e1220);

} // namespace palette
