#pragma once

#include "kits/quickgui/Geometry.h"

#include <OgreColourValue.h>
#include <OgreOverlayPrerequisites.h>
#include <OgreSharedPtr.h>
#include <OgreUTFString.h>

#include <string>
#include <vector>

namespace Ogre {
class Font;
}

namespace QuickGUI {

/// One line of text in one font and colour. Glyphs keep the size they were rendered at, so they stay sharp.
struct Text {
    /// The engine's font of that name, loaded; null when there is none. A font file that can't be read throws an
    /// error that names it.
    static Ogre::Font* getFont(const std::string& name);
    /// The height of a line in pixels; 0 for no font. Loads the font.
    static float getFontHeight(Ogre::Font* font);

    Ogre::UTFString string;
    /// The Root's default font stands in for an empty or unknown name.
    std::string fontName;
    Ogre::ColourValue colour = Ogre::ColourValue::White;
};

/// Where the characters of a text lie, measured from its top left corner. Without any font it is empty.
struct TextLayout {
    struct Glyph {
        Rect place;
        /// Empty for a blank, and for a character that the font lacks.
        Rect uv;
    };

    explicit TextLayout(const Text& text);

    /// The distance from the left edge to the gap before the character `index`.
    float offsetOf(size_t index) const { return index < glyphs.size() ? glyphs[index].place.position.x : size.width; }

    Ogre::TexturePtr texture;
    /// One for each character.
    std::vector<Glyph> glyphs;
    Size size;
};

} // namespace QuickGUI
