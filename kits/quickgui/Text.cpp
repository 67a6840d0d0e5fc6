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
    return font.getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0)->_getTexturePtr();
}

Rect uvOf(const Ogre::Font& font, Ogre::Font::CodePoint character) {
    const Ogre::Font::UVRect& uv = font.getGlyphTexCoords(character);
    return {uv.left, uv.top, uv.width(), uv.height()};
}

} // namespace

Ogre::Font* Text::getFont(const std::string& name) {
    const Ogre::ResourcePtr font = Ogre::FontManager::getSingleton().getResourceByName(name, Ogre::RGN_AUTODETECT);
    if (font)
        font->load();
    return static_cast<Ogre::Font*>(font.get());
}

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
        glyphs.push_back({{size.width, 0, width, size.height}, uv});
        size.width += width;
    }
}

} // namespace QuickGUI
