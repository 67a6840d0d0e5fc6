/*
 * Draws text boxes as a panel with a text area inside, both in one shared overlay. The constructor
 * finds or makes the overlay, registers the element factory once and builds the two elements under
 * numbered names. A new text is laid out at the present height and then measured line by line, and
 * the panel takes its size from that measure.
 */
#include "game/core/OgreText.h"

#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>

#include <algorithm>
#include <vector>

namespace {

constexpr char OverlayName[] = "GUI_OVERLAY";
constexpr Ogre::Font::CodePoint NextLine = 133;

const std::string& textAreaTypeName() {
    static const std::string name = "QuelmTextArea";
    return name;
}

/// The width of each line of the caption, in character heights.
std::vector<float> lineWidths(const Ogre::DisplayString& caption, const Ogre::Font& font, float spaceWidth) {
    // Starts with one empty line, so even an empty caption gives one width and the search for the
    // widest line has something to find.
    std::vector<float> widths{0};
    Ogre::Font::CodePoint previous = 0;
    for (const Ogre::Font::CodePoint character : caption.asUTF32()) {
        // "\r\n" counts as one break: the '\r' starts the new line and the '\n' after it is passed
        // over. A '\n' alone starts a line too.
        if (character == '\r' || character == NextLine || (character == '\n' && previous != '\r'))
            widths.push_back(0);
        else if (character != '\n')
            widths.back() += character == ' ' ? spaceWidth : font.getGlyphAspectRatio(character);
        previous = character;
    }
    return widths;
}

// An overlay switches off the depth test of the material it is given. Done to the engine's shared white, that would
// show every white object of the scene through the ground, so the boxes use a copy.
Ogre::MaterialPtr panelMaterial() {
    // The first box makes the copy and later boxes find it by name; a second clone under the same
    // name would be refused.
    const std::string name = "BaseWhiteNoLighting/Overlay";
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    const Ogre::MaterialPtr copy = materials.getByName(name);
    return copy ? copy : materials.getDefaultMaterial(false)->clone(name);
}

} // namespace

const std::string& QuelmTextAreaOverlayElement::getTypeName() const {
    return textAreaTypeName();
}

bool QuelmTextAreaOverlayElement::CalculateSize(int* width, int* height) {
    if (!mFont)
        return false;
    mFont->load();

    const float charHeight = getCharHeight();
    // An overridden space width is in the element's metrics, so it is divided by the character
    // height to match the glyph ratios. Otherwise a space is as wide as a zero.
    const bool ownSpace = mSpaceWidthOverridden && charHeight > 0;
    const float spaceWidth = ownSpace ? getSpaceWidth() / charHeight : mFont->getGlyphAspectRatio('0');
    const std::vector<float> widths = lineWidths(mCaption, *mFont, spaceWidth);

    // Left-aligned text lies wholly to the right of the position, centred text by half and
    // right-aligned text not at all. In pixels, left-aligned lines of 2.5 and 4 character heights
    // at height 32 give a width of 128 and a height of 64.
    const float shareToTheRight = mAlignment == Left ? 1.0f : mAlignment == Center ? 0.5f : 0.0f;
    const float aspect = mMetricsMode == Ogre::GMM_PIXELS ? 1.0f : mViewportAspectCoef;
    *width = int(*std::max_element(widths.begin(), widths.end()) * charHeight * aspect * shareToTheRight);
    *height = int(float(widths.size()) * charHeight);
    return true;
}

QuelmTextAreaOverlayElementFactory::~QuelmTextAreaOverlayElementFactory() {
    // Lets the next box register a factory again, since this one goes with its overlay manager.
    OgreText::initfact = false;
}

Ogre::OverlayElement* QuelmTextAreaOverlayElementFactory::createOverlayElement(const std::string& instanceName) {
    return new QuelmTextAreaOverlayElement(instanceName);
}

const std::string& QuelmTextAreaOverlayElementFactory::getTypeName() const {
    return textAreaTypeName();
}

int OgreText::init = 0;
bool OgreText::initfact = false;

OgreText::OgreText() : olm(Ogre::OverlayManager::getSingletonPtr()) {
    overlay = olm->getByName(OverlayName);
    if (!overlay)
        overlay = olm->create(OverlayName);
    // Must come before the text area is created, because the manager finds the factory by its type
    // name.
    if (!initfact) {
        olm->addOverlayElementFactory(new QuelmTextAreaOverlayElementFactory);
        initfact = true;
    }

    // The count never goes back, so element names don't repeat: the first box has "GUITXT_1" and
    // "GUIPAN_1".
    const std::string number = std::to_string(++init);
    szElement = "GUITXT_" + number;
    szPanel = "GUIPAN_" + number;
    createPanel();

    textArea = static_cast<QuelmTextAreaOverlayElement*>(olm->createOverlayElement(textAreaTypeName(), szElement));
    // Before any measure is set: changing the metrics afterwards would convert it.
    textArea->setMetricsMode(Ogre::GMM_PIXELS);
    setTextHeight(32);
    setCol(0.3f, 0.3f, 0.3f, 1);
    panel->addChild(textArea);
    overlay->show();
}

void OgreText::createPanel() {
    panel = static_cast<Ogre::OverlayContainer*>(olm->createOverlayElement("Panel", szPanel));
    panel->setMetricsMode(Ogre::GMM_PIXELS);
    panel->setPosition(10, 10);
    panel->setDimensions(0, 0);
    panel->setMaterial(panelMaterial());
    overlay->add2D(panel);
}

void OgreText::setTextHeight(int height) {
    m_CharHeight = height;
    m_Padding = height / 8;
    textArea->setCharHeight(float(height));
    // Height 32 gives a padding of 4 and the position (4, 3); below 8 the padding is 0, and the
    // maximum keeps the text from starting at -1.
    textArea->setPosition(float(m_Padding), float(std::max(m_Padding - 1, 0)));
}

void OgreText::setPos(int x, int y) {
    panel->setPosition(float(x), float(y));
}

void OgreText::setCol(float r, float g, float b, float a) {
    textArea->setColour(Ogre::ColourValue(r, g, b, a));
}

// The game gives its text in every frame, mostly unchanged; laying out the same caption again would rebuild the
// box's geometry each time for nothing.
void OgreText::setText(char const* text) {
    if (m_ShownHeight == m_CharHeight && textArea->getCaption() == text)
        return;
    m_ShownHeight = m_CharHeight;
    textArea->setDimensions(10, 10);
    textArea->setFontName("BlueHighway");
    textArea->setCharHeight(float(m_CharHeight));
    textArea->setCaption(text);

    // Needs the font set above. Without a measure the panel keeps its old size.
    int width = 0, height = 0;
    if (textArea->CalculateSize(&width, &height))
        panel->setDimensions(float(width + 2 * m_Padding), float(height));
}
