/*
 * Checks where widgets end up when sheets are resized, viewports change, panels are dragged or
 * descriptions are reused. The fixture's sheet starts at 800 x 600 in the corner of the screen, so
 * positions on it equal screen positions.
 */
#include "tests/kits/quickgui/KitTest.h"

using namespace QuickGUI;
using Layout = KitTest;

TEST_F(Layout, ChildrenFollowTheirAnchorsAndComeBack) {
    const Rect start(10, 20, 30, 40);
    const struct {
        HorizontalAnchor horizontal;
        VerticalAnchor vertical;
        // The sheet grows by 100 x 60. Right and bottom anchors move by all of it, centred ones by
        // half (10 + 50 = 60, 20 + 30 = 50), and double anchors stretch: 30 + 100 = 130.
        Rect afterGrowth;
    } cases[] = {
        {ANCHOR_HORIZONTAL_LEFT, ANCHOR_VERTICAL_TOP, start},
        {ANCHOR_HORIZONTAL_RIGHT, ANCHOR_VERTICAL_BOTTOM, {110, 80, 30, 40}},
        {ANCHOR_HORIZONTAL_CENTER, ANCHOR_VERTICAL_CENTER, {60, 50, 30, 40}},
        {ANCHOR_HORIZONTAL_LEFT_RIGHT, ANCHOR_VERTICAL_TOP, {10, 20, 130, 40}},
        {ANCHOR_HORIZONTAL_RIGHT, ANCHOR_VERTICAL_TOP_BOTTOM, {110, 20, 30, 100}},
    };
    for (const auto& [horizontal, vertical, afterGrowth] : cases) {
        SCOPED_TRACE(testing::Message() << horizontal << ", " << vertical);
        Panel* child = createRedPanel(sheet, start);
        child->setHorizontalAnchor(horizontal);
        child->setVerticalAnchor(vertical);

        sheet->setSize({900, 660});
        EXPECT_EQ(child->getScreenDimensions(), afterGrowth);
        // Far too small for the anchors: a stretched child of width 30 would lose 700. The child
        // must still come back to its exact start, so nothing may be lost to clamping, and
        // rendering in between must work.
        sheet->setSize({100, 100});
        renderFrames();
        sheet->setSize({800, 600});
        EXPECT_EQ(child->getScreenDimensions(), start);
    }
}

TEST_F(Layout, SheetsFollowTheViewportAlsoWhenItChangedWhileTheyWereHidden) {
    Counter resizes;
    sheet->addWidgetEventHandler(WIDGET_EVENT_SIZE_CHANGED, &Counter::count, &resizes);
    Sheet* cover = createSheet(false);
    manager->setActiveSheet(cover);

    viewport->setDimensions(0, 0, 0.5f, 0.5f);
    EXPECT_EQ(cover->getSize(), Size(400, 300));

    manager->setActiveSheet(sheet);
    // The hidden sheet catches up when it is activated, with a single size event.
    EXPECT_EQ(sheet->getSize(), Size(400, 300));
    EXPECT_EQ(resizes.calls, 1);
}

TEST_F(Layout, APanelDragsButStaysInsideItsSheet) {
    Panel* panel = createRedPanel(sheet, {100, 100, 200, 100});
    press(110, 120);
    // The panel moves as the pointer does, by +50 and -30. Moves after the release have no effect.
    release(160, 90);
    manager->injectMousePosition(500, 500);
    EXPECT_EQ(panel->getPosition(), Point(150, 70));

    press(160, 90);
    // Following the pointer would give (789, -20). The panel stops at 800 - 200 = 600 and at 0.
    release(799, 0);
    EXPECT_EQ(panel->getPosition(), Point(600, 0));

    const auto desc = at<PanelDesc>({0, 0, 50, 50});
    // Panels are not draggable unless their description says so.
    Panel* fixed = sheet->createPanel(&desc);
    press(10, 10);
    release(90, 90);
    EXPECT_EQ(fixed->getPosition(), Point(0, 0));
}

TEST_F(Layout, ASharedDescriptionKeepsItsFieldsUntilItIsReset) {
    DescManager& descs = DescManager::getSingleton();
    // Later calls return the same description, so the size set here is still there when the button
    // is made, and resetting the label's description does not touch it.
    descs.getDefault<ButtonDesc>()->dimensions.size = {95, 30};
    descs.getDefault<LabelDesc>()->resetToDefault();
    Button* wide = sheet->createButton(descs.getDefault<ButtonDesc>());

    descs.getDefault<ButtonDesc>()->resetToDefault();
    // The finished button keeps its size although the description it came from was reset.
    EXPECT_EQ(wide->getSize(), Size(95, 30));
    EXPECT_EQ(sheet->createButton(descs.getDefault<ButtonDesc>())->getSize(), ButtonDesc().dimensions.size);
}
