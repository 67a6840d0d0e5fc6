/*
 * Text boxes are checked in two ways: by the size of the panel that an OgreText puts into the
 * shared overlay, and by counting coloured pixels in the rendered picture.
 */
#include "game/core/OgreText.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTechnique.h>

namespace {

class OgreTextTest : public EngineTest {
protected:
    static const Ogre::Overlay::OverlayContainerList& panels() {
        // The overlay must exist by now, so both tests make an OgreText first.
        return Ogre::OverlayManager::getSingleton().getByName("GUI_OVERLAY")->get2DElements();
    }
    // Reads the last panel of the overlay, so `box` has to be the newest OgreText.
    static Ogre::Vector2 sizeWith(OgreText& box, char const* text) {
        box.setText(text);
        return {panels().back()->getWidth(), panels().back()->getHeight()};
    }
};

TEST_F(OgreTextTest, PanelFitsTheDrawnText) {
    OgreText box;
    box.setTextHeight(20);
    box.setPos(100, 50);
    box.setCol(1, 0, 0, 1);
    const int width = int(sizeWith(box, "Wide words, and ill ones H").x);
    renderFrames();

    const Picture shown = picture();
    const auto isText = [](const Rgb& colour) { return colour.r > colour.g + 100; };
    const Area panel{100, 50, width, 20};
    // The panel's background has some red too, so this counts its whole area and shows that
    // nothing is drawn outside it.
    EXPECT_EQ(shown.count(shown.whole(), [](const Rgb& colour) { return colour.r > 0; }), width * 20);
    EXPECT_EQ(shown.count(shown.whole(), isText), shown.count(panel, isText));
    EXPECT_GT(shown.count({100 + width - 10, 50, 10, 20}, isText), 0) << "the text reaches the panel's end";

    // This material is shared, so a change made to draw text on top would reach other objects that
    // use it.
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton()
                    .getByName("BaseWhiteNoLighting")
                    ->getTechnique(0)
                    ->getPass(0)
                    ->getDepthCheckEnabled());
}

TEST_F(OgreTextTest, MeasuresLinesAndSharesOneOverlay) {
    const OgreText first;
    OgreText box;
    EXPECT_EQ(panels().size(), 2u);

    EXPECT_EQ(sizeWith(box, ""), Ogre::Vector2(8, 32));
    const float width = sizeWith(box, "abc").x;
    // All of these are one line break, "\r\n" included, and a break at the end still opens a
    // second line: 2 x 32 = 64.
    for (char const* twoLines : {"abc\r\nab", "a\nabc", "a\rabc", "abc\u0085"})
        EXPECT_EQ(sizeWith(box, twoLines), Ogre::Vector2(width, 64)) << twoLines;
    // In this order the two characters are two breaks, with an empty line between: 3 x 32 = 96.
    EXPECT_EQ(sizeWith(box, "a\n\rabc"), Ogre::Vector2(width, 96));

    box.setTextHeight(16);
    const Ogre::Vector2 smaller = sizeWith(box, "a\n\rabc");
    EXPECT_EQ(smaller.y, 48) << "the same text takes the new height";
    EXPECT_LT(smaller.x, width);

    int untouched = -1;
    // One variable serves for both results, so a single check shows that neither was written.
    EXPECT_FALSE(QuelmTextAreaOverlayElement("fontless").CalculateSize(&untouched, &untouched));
    EXPECT_EQ(untouched, -1);
}

} // namespace
