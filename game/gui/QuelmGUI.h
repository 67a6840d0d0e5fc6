#pragma once

#include "kits/quickgui/QuickGUI.h"
#include "kivcore/CKiv_Filename.h"
#include "kivcore/CKiv_Rect2d.h"
#include "kivcore/CKiv_Size2d.h"

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <string>

class QuelmApplication;
class QuelmFrameListener;
namespace QuickGUI {
class Window;
}

/// The base of every dialog: a sheet with one control panel, which the derived class fills in _defineGUI().
///
/// One dialog is shown at a time: of those that are enabled, the one enabled last. Only that one passes input on to
/// the kit, so an event offered to every dialog acts once. Dialogs must be deleted before the QuickGUI::Root.
class QuelmGUI {
public:
    /// Builds nothing on screen yet. A modal dialog shows the cursor, buffers the input and closes on Escape.
    QuelmGUI(const std::string& name, QuelmApplication* app, bool bBackgroundImage, bool bModal);
    QuelmGUI(const QuelmGUI&) = delete;
    QuelmGUI& operator=(const QuelmGUI&) = delete;
    virtual ~QuelmGUI();

    /// Called every frame with the frame time in seconds. Does nothing here.
    virtual void frameupdate(float) {}
    /// Does nothing here.
    virtual void onSheetResized(const QuickGUI::EventArgs&) {}
    /// Gives the control panel the skin "borderless" when mbBorder is off.
    virtual void SetSkin();
    /// Makes the dialog's widgets.
    virtual void _defineGUI() = 0;
    virtual void windowClosed(Ogre::RenderWindow*) { CloseGUI(); }

    /// Builds the dialog and shows it in place of the one shown so far.
    void Enable();
    /// Destroys the sheet with all its widgets, which uncovers the dialog enabled before this one.
    void Disable();
    void MakeModal();
    /// Gives the input back to the game and marks the dialog for removal. It stays on screen until it is deleted.
    void CloseGUI();
    bool HasClosed() const { return bClosed; }
    bool TakingInput() const { return mSheet != nullptr; }
    void onExitPressed(const QuickGUI::EventArgs&) { CloseGUI(); }

    void KeyDown(OIS::KeyCode key) const;
    void KeyUp(OIS::KeyCode key);
    /// The position is in window pixels; the wheel counts 120 for a notch.
    void MouseMove(int x, int y, float wheel) const;
    /// Always false: no dialog keeps a click from the game.
    bool MouseDown(OIS::MouseButtonID button) const;
    void MouseUp(OIS::MouseButtonID button) const;

    /// A rectangle of that size in the middle of the window as it is now.
    void GetCenterRect(QuickGUI::Rect& outRect, int w, int h) const;
    /// The middle of mControlPanelRect.
    QuickGUI::Point GetCenter() const { return mControlPanelRect.center(); }
    void CenterMouse() const;
    /// Moves and sizes the sheet. Always true.
    bool Resize(CKiv::Rect2dU& r);

    // Widgets on the control panel of an enabled dialog, made from the shared descriptions.
    QuickGUI::Label* CreateLabel(const QuickGUI::Point& pt, const Ogre::UTFString& sText,
                                 QuickGUI::HorizontalAnchor horz);
    QuickGUI::Button* CreateButton(const QuickGUI::Point& pos, const Ogre::UTFString& text);
    QuickGUI::CheckBox* CreateCheckBox(const QuickGUI::Point& pos, bool bChecked);
    /// The rotation is in degrees.
    QuickGUI::Image* CreateImage(const QuickGUI::Rect& rect, const CKiv::Filename& fn, int rotation, float opacity);
    void DestroyWidget(QuickGUI::Widget* widget);

    /// Makes a texture that shows the camera's view, unless one of that name exists.
    void _createRenderToTexture(Ogre::Camera* camera, const std::string& RTTName, unsigned width, unsigned height,
                                unsigned visibilityFilter);

    /// Shared by all dialogs. The first Enable() makes it; it is null again once the QuickGUI::Root is gone.
    static QuickGUI::GUIManager* mQuickGUIManager;

    /// Also the sheet's name.
    std::string mName;

protected:
    static constexpr char const* FontName = "micross.12";

    QuelmFrameListener* mpFrameListener;
    QuelmApplication* mApp;
    QuickGUI::Window* mWin = nullptr; ///< Always null: the kit has no windows.
    QuickGUI::Sheet* mSheet = nullptr;
    QuickGUI::Panel* mControlPanel = nullptr;

    // The kit's shared descriptions, fetched and reset by Enable().
    QuickGUI::LabelDesc* labelDesc = nullptr;
    QuickGUI::ButtonDesc* bd = nullptr;
    QuickGUI::TextBoxDesc* tbd = nullptr;
    QuickGUI::CheckBoxDesc* cbd = nullptr;
    QuickGUI::DescManager* dm = nullptr;

    /// The size the sheet starts with: the window's at construction.
    CKiv::Size2dU m_size;
    bool mbModal;
    bool mbBorder = true;
    /// Where Enable() puts the control panel. With width 0 it covers the sheet, also when the window is resized.
    QuickGUI::Rect mControlPanelRect;
    QuickGUI::Image* m_Background = nullptr;
    /// Shows the picture mName + "_dlg.jpg" behind the widgets.
    bool m_bBackgroundImage;
    volatile bool bClosed = false;

    /// The shared description of that kind, back at its defaults.
    template <class Desc>
    Desc* freshDesc() const {
        Desc* desc = dm->getDefault<Desc>();
        desc->resetToDefault();
        return desc;
    }

private:
    void createManager() const;
    void createSheet();
    void createControlPanel();
    void resetSharedDescs();
    QuickGUI::Size sheetSize() const;
    bool isShown() const;
};
