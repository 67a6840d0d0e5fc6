/*
 * Finds and loads fonts, and lays out a line of text from the glyph cells in the font's texture. A
 * TextLayout takes the text's own font or else the default one, then sets each character where the
 * one before it ended.
 */
#include "kits/quickgui/Text.h"

#include "kits/quickgui/Root.h"

#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreMaterial.h>
#include <OgreTechnique.h>
#include <OgreTexture.h>

#include <cmath>

namespace QuickGUI {
namespace {

/// The width of a blank, in line heights.
constexpr float BlankWidth = 0.3f;

Ogre::TexturePtr textureOf(const Ogre::Font& font) {
    // The font must be loaded, since loading is what creates its material.
    return font.getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0)->_getTexturePtr();
}

Rect uvOf(const Ogre::Font& font, Ogre::Font::CodePoint character) {
    const Ogre::Font::UVRect& uv = font.getGlyphTexCoords(character);
    return {uv.left, uv.top, uv.width(), uv.height()};
}

} // namespace

Ogre::Font* Text::getFont(const std::string& name) {
    const Ogre::ResourcePtr resource = Ogre::FontManager::getSingleton().getResourceByName(name, Ogre::RGN_AUTODETECT);
    auto* font = static_cast<Ogre::Font*>(resource.get());
    if (!font)
        return nullptr;
    // The engine's own words would not say which font file it was.
    try {
        // Does nothing for a font that is already loaded, so asking again is cheap.
        font->load();
    } catch (const Ogre::Exception& error) {
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "The font " + name + " from " + font->getSource() + " can't be read: " + error.getDescription());
    }
    return font;
}

// A cell that covers 0.0625 of a texture 512 pixels high gives a line of 32 pixels.
float Text::getFontHeight(Ogre::Font* font) {
    if (!font)
        return 0;
    font->load();
    // Every glyph's cell is a whole line high.
    return std::round(uvOf(*font, '0').size.height * textureOf(*font)->getHeight());
}

TextLayout::TextLayout(const Text& text) {
    Ogre::Font* font = Text::getFont(text.fontName);
    if (!font)
        font = Text::getFont(Root::getSingleton().getDefaultFontName());
    if (!font)
        return;

    texture = textureOf(*font);
    size.height = Text::getFontHeight(font);
    for (size_t index = 0; index < text.string.size(); ++index) {
        const Rect uv = uvOf(*font, text.string[index]);
        const float width = std::round(uv.isEmpty() ? BlankWidth * size.height : uv.size.width * texture->getWidth());
        // The width so far is also the next glyph's left edge: after widths 10 and 6 the third
        // glyph starts at 16.
        glyphs.push_back({{size.width, 0, width, size.height}, uv});
        size.width += width;
    }
}

} // namespace QuickGUI
