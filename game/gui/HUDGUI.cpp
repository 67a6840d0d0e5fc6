/*
 * Lays out a browser dialog with a mesh list, a menu bar, an animation list and playback controls,
 * and answers their events. _defineGUI() calls one helper for each group; the mesh list and the
 * menu bar go on the sheet, the rest on the control panel. The helpers share descriptors, so what
 * one sets carries over to the next unless it is overwritten.
 */
#include "game/gui/HUDGUI.h"

#include "game/core/Log.h"

using namespace QuickGUI;

namespace {

constexpr size_t MaxTimeLength = 6;

} // namespace

HUDGUI::HUDGUI(QuelmApplication* app) : QuelmGUI("HUD", app, false, true) {
    GetCenterRect(mControlPanelRect, 400, 250);
    logMessage("HUDGUI Instantiated");
}

void HUDGUI::_defineGUI() {
    // onSheetResized() is virtual, so the pointer to the base method still reaches the override in
    // this class.
    mSheet->addWidgetEventHandler(WIDGET_EVENT_SIZE_CHANGED, &QuelmGUI::onSheetResized, this);

    // Both lists use this descriptor and its vertical anchor. Each helper replaces the name, the
    // dimensions and the horizontal anchor.
    auto* listDesc = freshDesc<ListDesc>();
    listDesc->verticalAnchor = ANCHOR_VERTICAL_TOP_BOTTOM;
    createMeshList(listDesc);
    createMenuBar();
    createAnimationList(listDesc);
    createPlaybackControls();

    // The time bar has to come first: createSpeedControls() sets the slider to the middle in the
    // same descriptor, and the time bar would otherwise start there too.
    auto* scrollBarDesc = freshDesc<HScrollBarDesc>();
    createTimeControls(scrollBarDesc);
    createSpeedControls(scrollBarDesc);
    CreateLabel({0, 0}, "Animation List", ANCHOR_HORIZONTAL_LEFT);
}

void HUDGUI::createMeshList(ListDesc* desc) {
    desc->name = "MeshSelectionList";
    desc->dimensions = {600, 0, 200, 600};
    desc->horizontalAnchor = ANCHOR_HORIZONTAL_RIGHT;
    mMeshList = mSheet->createList(desc);
    CreateLabel({600, 0}, "Mesh List", ANCHOR_HORIZONTAL_RIGHT);
}

void HUDGUI::createMenuBar() {
    ToolBar* toolBar = mSheet->createToolBar({0, 0, 600, 25});
    toolBar->setHorizontalAnchor(ANCHOR_HORIZONTAL_LEFT_RIGHT);
    TextItem* close = toolBar->createMenu("Menu", -1)->createTextItem("Close", -1);
    close->addWidgetEventHandler(WIDGET_EVENT_MOUSE_BUTTON_UP, &HUDGUI::onCloseButton, this);
}

void HUDGUI::createAnimationList(ListDesc* desc) {
    desc->name = "AnimationSelectionList";
    desc->dimensions = {0, 0, 200, mControlPanel->getClientDimensions().size.height};
    desc->horizontalAnchor = ANCHOR_HORIZONTAL_LEFT;
    mAnimationList = mControlPanel->createList(desc);
    mAnimationList->addListEventHandler(LIST_EVENT_SELECTION_CHANGED, &HUDGUI::onAnimationSelectionChanged, this);
}

void HUDGUI::createPlaybackControls() {
    // CreateButton() changes just position and text, so this size holds for all four buttons. At
    // 95 wide and 95 apart they stand edge to edge.
    bd->dimensions.size = {95, 25};
    mPlayButton = CreateButton({200, 0}, "Quit");
    mPlayButton->addWidgetEventHandler(WIDGET_EVENT_MOUSE_BUTTON_UP, &HUDGUI::onQuit, this);
    mStopButton = CreateButton({295, 0}, "Stop");
    mPauseButton = CreateButton({390, 0}, "Pause");
    mResumeButton = CreateButton({485, 0}, "Resume");

    mLoopCheckBox = CreateCheckBox({205, 30}, true);
    mLoopCheckBox->addCheckBoxEventHandler(CHECKBOX_EVENT_CHECK_CHANGED, &HUDGUI::onLoopCheckChanged, this);
    CreateLabel({235, 35}, "Loop", ANCHOR_HORIZONTAL_LEFT);
}

void HUDGUI::createTimeControls(HScrollBarDesc* desc) {
    CreateLabel({450, 35}, "Time Position:", ANCHOR_HORIZONTAL_LEFT);
    tbd->dimensions = {535, 30, 40, 25};
    mTimePositionTextBox = mControlPanel->createTextBox(tbd);
    mTimePositionTextBox->setTextInputValidator(&HUDGUI::timeInputValidator, this);
    mTimePositionTextBox->addWidgetEventHandler(WIDGET_EVENT_KEY_DOWN, &HUDGUI::onTextBoxEnter, this);

    CreateLabel({205, 65}, "0", ANCHOR_HORIZONTAL_LEFT);
    desc->dimensions = {220, 60, 310, 25};
    HScrollBar* bar = mTimePositionScrollBar = mControlPanel->createHScrollBar(desc);
    bar->addScrollBarEventHandler(SCROLLBAR_EVENT_ON_SCROLLED, &HUDGUI::onAnimationPositionScrolled, this);
    bar->addScrollBarEventHandler(SCROLLBAR_EVENT_SLIDER_DRAGGED, &HUDGUI::onAnimationSliderDragged, this);
    mMaxTimePositionLabel = CreateLabel({535, 65}, "      ", ANCHOR_HORIZONTAL_LEFT);
}

void HUDGUI::createSpeedControls(HScrollBarDesc* desc) {
    CreateLabel({205, 90}, "Animation Speed:", ANCHOR_HORIZONTAL_LEFT);
    CreateLabel({205, 110}, "0x", ANCHOR_HORIZONTAL_LEFT);
    desc->dimensions = {220, 105, 315, 25};
    desc->sliderPercentage = 0.5f;
    HScrollBar* bar = mAnimationSpeedScrollBar = mControlPanel->createHScrollBar(desc);
    bar->addScrollBarEventHandler(SCROLLBAR_EVENT_ON_SCROLLED, &HUDGUI::onAnimationSpeedScrolled, this);
    CreateLabel({540, 110}, "2x", ANCHOR_HORIZONTAL_LEFT);
}

void HUDGUI::onSheetResized(const EventArgs&) {
    // With the mesh list at x = 600, a panel of 400 by 250 on a sheet 600 high goes to x = 600 / 2
    // - 400 / 2 = 100 and y = 600 - 250 = 350.
    mControlPanel->setPosition({mMeshList->getPosition().x / 2 - mControlPanel->getWidth() / 2,
                                mSheet->getHeight() - mControlPanel->getHeight()});
}

void HUDGUI::onAnimationSelectionChanged(const EventArgs&) {
    mTimePositionScrollBar->setPercentage(0);
}

void HUDGUI::onAnimationPositionScrolled(const EventArgs&) {
    mTimePositionTextBox->setText("0", FontName, Ogre::ColourValue::White);
}

// Judges one character against the text already there. After "12.5" a second point is refused and
// a digit is let through; once there are six characters, everything is refused.
bool HUDGUI::timeInputValidator(unsigned short cp, unsigned int, const Ogre::UTFString& currentText) {
    if (currentText.size() >= MaxTimeLength)
        return false;
    if (cp == '.')
        return currentText.find('.') == Ogre::UTFString::npos;
    return cp >= '0' && cp <= '9';
}

void HUDGUI::enableAnimationControls(bool enable) {
    // The widget pointers are null before the first Enable() and are not reset by Disable(), so
    // mSheet is what tells whether they can be used.
    if (!mSheet)
        return;
    Widget* const controls[] = {mPlayButton,   mStopButton,          mPauseButton,           mResumeButton,
                                mLoopCheckBox, mTimePositionTextBox, mTimePositionScrollBar, mAnimationSpeedScrollBar};
    for (Widget* control : controls)
        control->setEnabled(enable);
}
