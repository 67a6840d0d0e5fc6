/*
 * Gives each dialog a QuickGUI sheet with a control panel on it and passes the player's input on
 * to it. Enable() builds the sheet, lets the derived class fill it through _defineGUI() and shows
 * it; Disable() destroys it and brings back the dialog enabled before. All dialogs share one GUI
 * manager and the list enabledSheets, whose order decides which sheet is shown next. The Create
 * helpers depend on the panel and descriptors that Enable() prepares, so they can be used from
 * _defineGUI() onwards.
 */
#include "game/gui/QuelmGUI.h"

#include "game/core/Log.h"
#include "game/core/QuelmApplication.h"
#include "game/core/QuelmFrameListener.h"

#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// OIS reports 120 for one notch of the wheel, so a movement of 240 is passed on as 2.
constexpr float WheelStepsPerNotch = 120;
constexpr float CheckBoxSide = 25;

/// The sheets of the enabled dialogs, oldest first. The last one is shown.
std::vector<QuickGUI::Sheet*> enabledSheets;

/// Takes the first font of a comfortable height, if there is one.
void chooseDefaultFont() {
    // Both bounds are exclusive. If no font fits, the default stays what it was. Text that names
    // FontName itself is not affected.
    for (const auto& [handle, resource] : Ogre::FontManager::getSingleton().getResourceIterator()) {
        const float height = QuickGUI::Text::getFontHeight(QuickGUI::Text::getFont(resource->getName()));
        if (height > 15 && height < 20) {
            QuickGUI::Root::getSingleton().setDefaultFontName(resource->getName());
            return;
        }
    }
}

} // namespace

QuickGUI::GUIManager* QuelmGUI::mQuickGUIManager = nullptr;

// The frame listener and the window are read here, so the application must have both before it
// makes a dialog.
QuelmGUI::QuelmGUI(const std::string& name, QuelmApplication* app, bool bBackgroundImage, bool bModal)
    : mName(name), mpFrameListener(app->mFrameListener.get()), mApp(app),
      m_size(app->mWindow->getWidth(), app->mWindow->getHeight()), mbModal(bModal),
      m_bBackgroundImage(bBackgroundImage) {}

QuelmGUI::~QuelmGUI() {
    Disable();
}

void QuelmGUI::Enable() {
    // Enabling a dialog twice thus rebuilds it, and its old sheet is gone before a new one takes
    // the same name.
    Disable();
    if (!mQuickGUIManager)
        createManager();
    QuickGUI::SkinTypeManager::getSingleton().loadTypes();

    dm = &QuickGUI::DescManager::getSingleton();
    createSheet();
    createControlPanel();
    SetSkin();
    resetSharedDescs();
    chooseDefaultFont();
    if (m_bBackgroundImage)
        m_Background = CreateImage(mControlPanel->getClientDimensions(), (mName + "_dlg.jpg").c_str(), 0, 1.0f);

    logMessage("defineGUI()");
    _defineGUI();

    // Listed after _defineGUI(), so a sheet whose setup throws never becomes one to fall back on.
    enabledSheets.push_back(mSheet);
    mQuickGUIManager->setActiveSheet(mSheet);
    if (mbModal)
        MakeModal();
}

void QuelmGUI::createManager() const {
    logMessage("Create QuickGUI Manager");
    QuickGUI::GUIManagerDesc desc;
    desc.viewport = mApp->m_ViewPort;
    desc.sceneManager = mApp->mSceneMgr;
    desc.cursorVisible = false;
    // The next Enable() then makes a new manager instead of using a dangling pointer.
    desc.onDestroyed = [] { mQuickGUIManager = nullptr; };

    QuickGUI::Root& root = QuickGUI::Root::getSingleton();
    mQuickGUIManager = root.createGUIManager(desc);
    root.setDefaultFontName(FontName);
}

void QuelmGUI::createSheet() {
    auto* desc = freshDesc<QuickGUI::SheetDesc>();
    desc->name = mName;
    desc->cursorVisible = mbModal;
    desc->dimensions.size = sheetSize();
    mSheet = QuickGUI::SheetManager::getSingleton().createSheet(desc);
}

void QuelmGUI::createControlPanel() {
    auto* desc = freshDesc<QuickGUI::PanelDesc>();
    desc->name = mName + "ControlPanel";
    desc->draggable = true;
    // A width of 0 means that the derived class chose no rectangle, and the panel fills the sheet.
    if (mControlPanelRect.size.width != 0)
        desc->dimensions = mControlPanelRect;
    else
        desc->dimensions.size = mControlPanelRect.size = mSheet->getSize();

    // A panel that covers the whole sheet is anchored to all four sides, so it stretches along
    // with it.
    if (desc->dimensions == mSheet->getClientDimensions()) {
        desc->horizontalAnchor = QuickGUI::ANCHOR_HORIZONTAL_LEFT_RIGHT;
        desc->verticalAnchor = QuickGUI::ANCHOR_VERTICAL_TOP_BOTTOM;
    }
    mControlPanel = mSheet->createPanel(desc);
}

// The Create helpers reuse these descriptors from call to call. Whatever a helper does not set,
// such as the size of a button, keeps the value that the derived class gave it.
void QuelmGUI::resetSharedDescs() {
    labelDesc = freshDesc<QuickGUI::LabelDesc>();
    bd = freshDesc<QuickGUI::ButtonDesc>();
    tbd = freshDesc<QuickGUI::TextBoxDesc>();
    tbd->text = {"", FontName, Ogre::ColourValue::White};
    cbd = freshDesc<QuickGUI::CheckBoxDesc>();
    cbd->dimensions.size = {CheckBoxSide, CheckBoxSide};
}

QuickGUI::Size QuelmGUI::sheetSize() const {
    return QuickGUI::Size(m_size.GetX(), m_size.GetY());
}

void QuelmGUI::SetSkin() {
    if (!mbBorder)
        mControlPanel->setSkinType("borderless");
}

void QuelmGUI::Disable() {
    if (!mSheet)
        return;
    // Has to be asked first, since isShown() compares against mSheet, which is cleared next.
    const bool wasShown = isShown();
    // Let go first: if the kit fails, the destructor does not try again.
    QuickGUI::Sheet* const sheet = std::exchange(mSheet, nullptr);
    mControlPanel = nullptr;
    m_Background = nullptr;
    enabledSheets.erase(std::remove(enabledSheets.begin(), enabledSheets.end(), sheet), enabledSheets.end());
    QuickGUI::SheetManager::getSingleton().destroySheet(sheet);

    // With A and then B enabled, disabling B brings A back, while disabling A leaves B on screen.
    if (wasShown)
        mQuickGUIManager->setActiveSheet(enabledSheets.empty() ? nullptr : enabledSheets.back());
}

void QuelmGUI::MakeModal() {
    mpFrameListener->AttachGUI();
}

void QuelmGUI::CloseGUI() {
    // The sheet is left standing until Disable(), so a widget's own event handler can call this.
    mpFrameListener->DetachGUI();
    bClosed = true;
}

bool QuelmGUI::isShown() const {
    return TakingInput() && mQuickGUIManager->getActiveSheet() == mSheet;
}

void QuelmGUI::KeyDown(OIS::KeyCode key) const {
    // The cast passes the number on unchanged, so OIS and QuickGUI have to number their keys
    // alike. The same goes for the mouse buttons below.
    if (isShown())
        mQuickGUIManager->injectKeyDown(static_cast<QuickGUI::KeyCode>(key));
}

void QuelmGUI::KeyUp(OIS::KeyCode key) {
    // Escape acts on release, and this comes before the check below, so it does not depend on the
    // dialog being shown.
    if (mbModal && key == OIS::KC_ESCAPE)
        CloseGUI();
    if (isShown())
        mQuickGUIManager->injectKeyUp(static_cast<QuickGUI::KeyCode>(key));
}

void QuelmGUI::MouseMove(int x, int y, float wheel) const {
    if (!isShown())
        return;
    // The position goes first, so that the wheel acts on what is under the cursor now.
    mQuickGUIManager->injectMousePosition(x, y);
    if (wheel != 0)
        mQuickGUIManager->injectMouseWheelChange(wheel / WheelStepsPerNotch);
}

bool QuelmGUI::MouseDown(OIS::MouseButtonID button) const {
    if (isShown())
        mQuickGUIManager->injectMouseButtonDown(static_cast<QuickGUI::MouseButtonID>(button));
    return false;
}

void QuelmGUI::MouseUp(OIS::MouseButtonID button) const {
    if (isShown())
        mQuickGUIManager->injectMouseButtonUp(static_cast<QuickGUI::MouseButtonID>(button));
}

void QuelmGUI::GetCenterRect(QuickGUI::Rect& outRect, int w, int h) const {
    // Without the cast the subtraction would be unsigned and wrap around. A window 300 wide and a
    // w of 400 give x = -50, which still centres the rectangle.
    const int x = (static_cast<int>(mApp->mWindow->getWidth()) - w) / 2;
    const int y = (static_cast<int>(mApp->mWindow->getHeight()) - h) / 2;
    outRect = QuickGUI::Rect(x, y, w, h);
}

void QuelmGUI::CenterMouse() const {
    const QuickGUI::Point center = GetCenter();
    MouseMove(static_cast<int>(center.x), static_cast<int>(center.y), 0);
}

bool QuelmGUI::Resize(CKiv::Rect2dU& r) {
    // Kept even without a sheet, because the next Enable() takes its size from here.
    m_size = r.GetSize();
    if (mSheet) {
        mSheet->setPosition(QuickGUI::Point(r.TopLeft().GetX(), r.TopLeft().GetY()));
        mSheet->setSize(sheetSize());
    }
    return true;
}

QuickGUI::Label* QuelmGUI::CreateLabel(const QuickGUI::Point& pt, const Ogre::UTFString& sText,
                                       QuickGUI::HorizontalAnchor horz) {
    labelDesc->dimensions.position = pt;
    labelDesc->text = {sText, FontName, Ogre::ColourValue::White};
    labelDesc->horizontalAnchor = horz;
    return mControlPanel->createLabel(labelDesc);
}

QuickGUI::Button* QuelmGUI::CreateButton(const QuickGUI::Point& pos, const Ogre::UTFString& text) {
    bd->dimensions.position = pos;
    bd->text = {text, FontName, Ogre::ColourValue::White};
    return mControlPanel->createButton(bd);
}

QuickGUI::CheckBox* QuelmGUI::CreateCheckBox(const QuickGUI::Point& pos, bool bChecked) {
    cbd->dimensions.position = pos;
    cbd->checked = bChecked;
    return mControlPanel->createCheckBox(cbd);
}

QuickGUI::Image* QuelmGUI::CreateImage(const QuickGUI::Rect& rect, const CKiv::Filename& fn, int rotation,
                                       float opacity) {
    // A fresh descriptor, unlike in the helpers above, so no setting carries over from one image
    // to the next.
    auto* desc = freshDesc<QuickGUI::ImageDesc>();
    desc->dimensions = rect;
    desc->imageName = fn.c_str();
    desc->rotationDegrees = rotation;
    desc->relativeOpacity = opacity;
    desc->drawBackgroundLast = true;
    return mControlPanel->createImage(desc);
}

void QuelmGUI::DestroyWidget(QuickGUI::Widget* widget) {
    if (mControlPanel)
        mControlPanel->destroyChild(widget);
}

void QuelmGUI::_createRenderToTexture(Ogre::Camera* camera, const std::string& RTTName, unsigned width, unsigned height,
                                      unsigned visibilityFilter) {
    auto& textures = Ogre::TextureManager::getSingleton();
    // An existing texture of this name is kept as it is, and the camera, size and filter passed in
    // are ignored.
    if (textures.resourceExists(RTTName, Ogre::RGN_AUTODETECT))
        return;
    const Ogre::TexturePtr texture = textures.createManual(RTTName, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, width, height,
                                                           0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);

    Ogre::Viewport* viewport = texture->getBuffer()->getRenderTarget()->addViewport(camera);
    viewport->setVisibilityMask(visibilityFilter);
    viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    viewport->setBackgroundColour(Ogre::ColourValue::Black);
    // Keeps overlays out of the picture, which shows just the scene.
    viewport->setOverlaysEnabled(false);
}
