/*
 * Renders sheets and counts pixels by colour, to check skins, stacking, cursor, images, labels and
 * the render targets a sheet appears on. The plain red and green skins give exact areas, so an
 * expected count is simply width times height less what is covered. Counting over the whole
 * picture as well shows that nothing was drawn elsewhere. Some tests also look for the log lines
 * that unusable skin properties or images leave.
 */
#include "tests/kits/quickgui/KitTest.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>

using namespace QuickGUI;
using Drawing = KitTest;

namespace {

constexpr Rgb Black{0, 0, 0}, White{255, 255, 255}, Red{255, 0, 0}, Green{0, 255, 0};

int countOf(const Picture& picture, const Area& area, const Rgb& colour) {
    // The tolerance absorbs small rounding differences in the rendered colours.
    return picture.count(area, [&](const Rgb& pixel) { return pixel.distanceTo(colour) < 8; });
}

int litPixels(const Picture& picture, const Area& area) {
    return area.width * area.height - countOf(picture, area, Black);
}

/// A black picture of 16 x 16 pixels whose upper half is white.
void createHalfWhiteTexture(const std::string& name) {
    Ogre::Image image(Ogre::PF_BYTE_RGB, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setColourAt(y < 8 ? Ogre::ColourValue::White : Ogre::ColourValue::Black, x, y, 0);
    Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, image);
}

} // namespace

TEST_F(Drawing, SkinTypesComeFromScriptsAndSurviveReloading) {
    Panel* panel = createRedPanel(sheet, {10, 20, 30, 40});
    // Loads the types again while the panel is using one of them.
    SkinTypeManager::getSingleton().loadTypes();

    Picture shown = nextPicture();
    EXPECT_EQ(countOf(shown, {10, 20, 30, 40}, Red), 30 * 40);
    EXPECT_EQ(litPixels(shown, shown.whole()), 30 * 40);
    // The fixture's script holds both bad lines. They are reported on each loading, and types are
    // loaded more than once, so the exact number is left open.
    EXPECT_GT(logged("List/green: cannot read border"), 0);
    EXPECT_GT(logged("List/green: cannot read sparkle"), 0);

    panel->setSkinType("default");
    shown = nextPicture();
    panel->setSkinType("no such type");
    EXPECT_EQ(countOf(shown, shown.whole(), Red), 0);
    // An unknown type must look exactly like "default", hence the tolerance of 0.
    EXPECT_EQ(nextPicture().differences(shown, shown.whole(), 0), 0);
}

TEST_F(Drawing, OnlyTheActiveSheetIsDrawnAndOnlyOneThatAsksHasACursor) {
    createRedPanel(sheet, {0, 0, 10, 10});
    manager->injectMousePosition(300, 200);
    const Area aroundPointer{290, 190, 40, 40};
    EXPECT_EQ(litPixels(nextPicture(), aroundPointer), 0);

    // Both sheets are named "Sheet", so activating and destroying must go by the object and not by
    // the name.
    Sheet* namesake = createSheet(true);
    manager->setActiveSheet(namesake);
    const Picture withCursor = nextPicture();
    EXPECT_GT(countOf(withCursor, aroundPointer, White), 50);
    EXPECT_EQ(countOf(withCursor, withCursor.whole(), Red), 0);

    SheetManager::getSingleton().destroySheet(namesake);
    EXPECT_EQ(manager->getActiveSheet(), nullptr);
    // Input without an active sheet must be ignored.
    click(5, 5);
    type({OIS::KC_A});
    EXPECT_EQ(litPixels(nextPicture(), withCursor.whole()), 0);

    manager->setActiveSheet(sheet);
    // The first sheet outlived its namesake, with its panel of 10 x 10 pixels.
    EXPECT_EQ(countOf(nextPicture(), withCursor.whole(), Red), 100);
}

TEST_F(Drawing, APanelAndWhatOverhangsItLieOverAListMadeLater) {
    // The inner panel's x counts from its parent, which puts it at 200 on the screen, wholly
    // outside the parent and over the list.
    Panel* overhang = createRedPanel(createRedPanel(sheet, {50, 0, 100, 100}), {150, 0, 20, 20});
    Counter clicks;
    overhang->addWidgetEventHandler(WIDGET_EVENT_MOUSE_BUTTON_UP, &Counter::count, &clicks);
    const auto listDesc = at<ListDesc>({100, 0, 200, 200});
    sheet->createList(&listDesc)->setSkinType("green");

    const Picture shown = nextPicture();
    EXPECT_EQ(countOf(shown, shown.whole(), Red), 100 * 100 + 20 * 20);
    // The list loses 50 x 100 pixels to the outer panel, which reaches x = 150, and 20 x 20 to the
    // inner one: 34600 stay green.
    EXPECT_EQ(countOf(shown, shown.whole(), Green), 200 * 200 - 50 * 100 - 20 * 20);
    click(210, 10);
    EXPECT_EQ(clicks.calls, 1);
}

TEST_F(Drawing, ImagesRotateClockwiseAndFade) {
    createHalfWhiteTexture("half");
    auto desc = at<ImageDesc>({100, 100, 100, 100});
    desc.imageName = "half";
    sheet->createImage(&desc);
    desc.dimensions.position.x = 300;
    desc.rotationDegrees = 90;
    desc.relativeOpacity = 0.5f;
    sheet->createImage(&desc);
    // This image covers the same place as the rotated one and must leave it unchanged.
    desc.imageName = "missing.png";
    sheet->createImage(&desc);

    const Picture shown = nextPicture();
    // The areas keep 10 pixels away from the middle, where scaling 16 pixels to 100 blurs the
    // edge.
    EXPECT_EQ(countOf(shown, {100, 100, 100, 40}, White), 4000);
    EXPECT_EQ(countOf(shown, {100, 160, 100, 40}, Black), 4000);
    // A clockwise quarter turn brings the white upper half to the right, and half opacity over
    // black makes it 128.
    EXPECT_EQ(countOf(shown, {360, 100, 40, 100}, {128, 128, 128}), 4000);
    EXPECT_EQ(countOf(shown, {300, 100, 40, 100}, Black), 4000);
    EXPECT_EQ(logged("no image named missing.png"), 1);
}

TEST_F(Drawing, ALabelGrowsWithItsTextAndKeepsItsColour) {
    LabelDesc desc;
    desc.text = {"I", "no such font", Ogre::ColourValue::Red};
    Label* label = sheet->createLabel(&desc);
    const int narrow = label->getWidth();
    label->setText("I  WWW");

    const Picture shown = nextPicture();
    // The strip to the right of the old width. Red pixels there show that the label grew and that
    // setText() kept the colour.
    const Area gained{narrow, 0, int(label->getWidth()) - narrow, int(label->getHeight())};
    EXPECT_GT(shown.count(gained, [](const Rgb& pixel) { return pixel.r > 128 && pixel.g < 40; }), 30);
    // An unknown font falls back to the default one, so the height must match that font's.
    EXPECT_NEAR(label->getHeight(), Text::getFontHeight(Text::getFont("micross.12")), 2);
    EXPECT_EQ(Text::getFont("no such font"), nullptr);
}

TEST_F(Drawing, ASheetStaysSolidOverAWireframeViewAndOutOfOtherTargets) {
    createRedPanel(sheet, {0, 0, 50, 50});
    // Would reduce the panel to outlines if the sheet were drawn in the camera's polygon mode.
    camera->setPolygonMode(Ogre::PM_WIREFRAME);
    const Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "mirror", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* mirror = texture->getBuffer()->getRenderTarget();
    // Shows the same camera, but the sheet belongs to the main viewport and must not appear here.
    mirror->addViewport(camera);

    EXPECT_EQ(countOf(nextPicture(), {0, 0, 50, 50}, Red), 2500);
    EXPECT_EQ(litPixels(pictureOf(mirror), {0, 0, 64, 64}), 0);
}

TEST_F(Drawing, DeletingTheRootLeavesNothingInTheEngine) {
    createRedPanel(sheet, {0, 0, 50, 50});
    renderFrames();
    EXPECT_THROW(Root(), Ogre::InvalidStateException);

    kit.reset();
    // A listener left on the viewport would be called now, after its owner is gone.
    viewport->setDimensions(0, 0, 1, 0.5f);
    EXPECT_EQ(litPixels(nextPicture(), {0, 0, 50, 50}), 0);
    EXPECT_THROW(DescManager::getSingleton(), Ogre::InvalidStateException);
}
