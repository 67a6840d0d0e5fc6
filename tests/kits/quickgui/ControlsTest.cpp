/*
 * Drives buttons, check boxes, scroll bars, lists and menus with injected mouse and key events,
 * then checks their state, the events they fired and the picture. Each test places its widgets at
 * fixed pixels on the fixture's sheet, so the coordinates of a click decide which part is hit.
 * Pictures taken before and after an action show whether it became visible.
 */
#include "tests/kits/quickgui/KitTest.h"

using namespace QuickGUI;
using Controls = KitTest;

TEST_F(Controls, AButtonShowsThePressAndFiresOnlyForAWholeClick) {
    const auto desc = at<ButtonDesc>({100, 100, 80, 25});
    Counter clicks;
    sheet->createButton(&desc)->addWidgetEventHandler(WIDGET_EVENT_MOUSE_BUTTON_UP, &Counter::count, &clicks);

    const int idle = nextPicture().at(110, 110).brightness();
    manager->injectMousePosition(110, 110);
    EXPECT_GT(nextPicture().at(110, 110).brightness(), idle);
    press(110, 110);
    EXPECT_LT(nextPicture().at(110, 110).brightness(), idle);

    // The button covers x from 100 to 179, so 180 is the first column outside. Neither leaving
    // before the release nor entering after the press counts as a click; (179, 124) is the last
    // pixel inside.
    release(180, 110);
    press(10, 10);
    release(110, 110);
    EXPECT_EQ(clicks.calls, 0);
    click(179, 124);
    EXPECT_EQ(clicks.calls, 1);
}

TEST_F(Controls, ACheckBoxTogglesWithTheLeftButtonAndShowsIt) {
    const auto desc = at<CheckBoxDesc>({0, 0, 25, 25});
    CheckBox* box = sheet->createCheckBox(&desc);
    Counter changes;
    box->addCheckBoxEventHandler(CHECKBOX_EVENT_CHECK_CHANGED, &Counter::count, &changes);

    manager->injectMousePosition(5, 5);
    manager->injectMouseButtonDown(MB_Right);
    manager->injectMouseButtonUp(MB_Right);
    EXPECT_FALSE(box->getChecked());
    // Taken with the pointer already over the box, so the later difference is the check mark and
    // not the highlight.
    const Picture unchecked = nextPicture();

    click(5, 5);
    EXPECT_TRUE(box->getChecked());
    EXPECT_GT(nextPicture().differences(unchecked, {0, 0, 25, 25}), 40);
    click(5, 5);
    EXPECT_FALSE(box->getChecked());
    EXPECT_EQ(changes.calls, 2);
}

TEST_F(Controls, DisabledWidgetsAndTheirChildrenAreDimmedAndInert) {
    Panel* panel = createRedPanel(sheet, {0, 0, 300, 100});
    const auto checkDesc = at<CheckBoxDesc>({0, 0, 25, 25});
    const auto textDesc = at<TextBoxDesc>({100, 0, 100, 25});
    CheckBox* check = panel->createCheckBox(&checkDesc);
    TextBox* text = panel->createTextBox(&textDesc);
    // Gives the text box the focus first, so the key below shows that a disabled parent cuts off
    // even the focused child.
    click(110, 10);

    panel->setEnabled(false);
    type({OIS::KC_A});
    click(5, 5);
    // Red panels are draggable, and this would move an enabled one.
    press(250, 50);
    release(400, 300);
    EXPECT_TRUE(text->getText().empty());
    EXPECT_FALSE(check->getChecked());
    EXPECT_EQ(panel->getPosition(), Point(0, 0));
    EXPECT_LT(nextPicture().at(250, 50).r, 200);

    panel->setEnabled(true);
    click(5, 5);
    EXPECT_TRUE(check->getChecked());
}

TEST_F(Controls, AHandlerMayDestroyItsWidgetOrItsSheet) {
    struct Wrecker {
        // Runs inside the widget's own event, so the kit must not touch the widget once the
        // handler returns.
        void widget(const EventArgs& args) { args.widget->getParent()->destroyChild(args.widget); }
        void sheet(const EventArgs& args) {
            SheetManager::getSingleton().destroySheet(static_cast<Sheet*>(args.widget->getParent()));
        }
    } wrecker;
    const auto desc = at<CheckBoxDesc>({0, 0, 25, 25});
    sheet->createCheckBox(&desc)->addCheckBoxEventHandler(CHECKBOX_EVENT_CHECK_CHANGED, &Wrecker::sheet, &wrecker);
    // Both boxes cover the same place. The later one lies on top and takes the first click, which
    // leaves the other for the second.
    sheet->createCheckBox(&desc)->addCheckBoxEventHandler(CHECKBOX_EVENT_CHECK_CHANGED, &Wrecker::widget, &wrecker);

    click(5, 5);
    // The clicked widget is gone, and the key must not reach it through a stale focus.
    type({OIS::KC_A});
    EXPECT_EQ(sheet->getChildren().size(), 1u);
    click(5, 5);
    type({OIS::KC_A});
    EXPECT_EQ(manager->getActiveSheet(), nullptr);
}

TEST_F(Controls, AScrollBarIsDraggedAndStepped) {
    // The slider is 20 wide and travels 100 pixels, from x = 20.
    const auto desc = at<HScrollBarDesc>({0, 0, 160, 20});
    HScrollBar* bar = sheet->createHScrollBar(&desc);
    Counter scrolls, drags;
    bar->addScrollBarEventHandler(SCROLLBAR_EVENT_ON_SCROLLED, &Counter::count, &scrolls);
    bar->addScrollBarEventHandler(SCROLLBAR_EVENT_SLIDER_DRAGGED, &Counter::count, &drags);
    const Picture before = nextPicture();

    // The bar is at 0 already, so stepping back changes nothing and fires no event.
    click(5, 10);
    EXPECT_EQ(scrolls.calls, 0);
    press(25, 10);
    // 50 of the 100 pixels give 0.5, and the slider then covers x from 70 to 89. The drag goes on
    // although the pointer is far below the bar.
    release(75, 300);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.5f);
    EXPECT_GT(nextPicture().differences(before, {70, 0, 20, 20}), 100);

    // The end button steps by 0.05. The press at 30 lands on the track before the slider and goes
    // back by 0.2; each wheel notch takes 0.05.
    click(155, 10);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.55f);
    press(30, 10);
    release(35, 10);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.35f);
    manager->injectMouseWheelChange(2);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.25f);
    // Values above 1 are cut to 1.
    bar->setPercentage(7);
    EXPECT_EQ(bar->getPercentage(), 1);
    // Drag, button, track, wheel and setPercentage() each fire once; the two wheel notches count
    // as one.
    EXPECT_EQ(scrolls.calls, 5);
    EXPECT_EQ(drags.calls, 1);
}

TEST_F(Controls, AListSelectsTheRowUnderThePointerAndScrolls) {
    const auto desc = at<ListDesc>({0, 0, 100, 50});
    List* list = sheet->createList(&desc);
    Counter changes;
    list->addListEventHandler(LIST_EVENT_SELECTION_CHANGED, &Counter::count, &changes);
    click(10, 10);
    EXPECT_FALSE(list->getSelectedIndex());

    for (char const* item : {"one", "two", "three", "four", "five"})
        list->addItem(item);
    const Picture unselected = nextPicture();
    // Rows are 20 high, so y = 30 is row 1. Choosing the selected row again is no change.
    click(10, 30);
    click(10, 30);
    EXPECT_EQ(list->getSelectedIndex(), 1u);
    EXPECT_EQ(changes.calls, 1);
    EXPECT_GT(nextPicture().differences(unselected, {0, 20, 100, 20}), 1500);

    // Scrolling stops at the end: 5 * 20 - 50 = 50 pixels. The click at 45 then falls on 95, in
    // row 4.
    manager->injectMouseWheelChange(-50);
    click(10, 45);
    EXPECT_EQ(list->getSelectedIndex(), 4u);
    // Five rows need 100 pixels, but those below the list's 50 must be clipped.
    EXPECT_EQ(unselected.average({0, 50, 100, 60}).brightness(), 0);
}

TEST_F(Controls, AMenuOpensOverPanelsAndClosesOnAChoiceOrAClickElsewhere) {
    ToolBar* bar = sheet->createToolBar({0, 0, 600, 25});
    createRedPanel(sheet, {0, 25, 300, 300});
    bar->createMenu("Second");
    // Index 0 puts this menu before the one made earlier, under x = 10. The items below use -1 for
    // the end and 0 for the front.
    Menu* menu = bar->createMenu("First", 0);
    Counter upper, lower;
    menu->createTextItem("Lower", -1)->addWidgetEventHandler(WIDGET_EVENT_MOUSE_BUTTON_UP, &Counter::count, &lower);
    menu->createTextItem("Upper", 0)->addWidgetEventHandler(WIDGET_EVENT_MOUSE_BUTTON_UP, &Counter::count, &upper);

    // While the menu is closed, this click must reach the panel and not the hidden item; the final
    // count of 1 depends on it.
    click(10, 35);
    EXPECT_EQ(nextPicture().at(90, 35).r, 255);
    click(10, 10);
    EXPECT_LT(nextPicture().at(90, 35).r, 128);
    click(10, 35);
    EXPECT_FALSE(menu->isOpen());

    // Press on the menu, drag to the second item and release: that chooses it too.
    press(10, 10);
    release(10, 60);
    EXPECT_FALSE(menu->isOpen());

    // A second click on the menu's own title closes it, and so does one elsewhere on the bar.
    for (const int x : {10, 500}) {
        click(10, 10);
        ASSERT_TRUE(menu->isOpen());
        click(x, 10);
        EXPECT_FALSE(menu->isOpen());
    }
    EXPECT_EQ(upper.calls, 1);
    EXPECT_EQ(lower.calls, 1);
}
