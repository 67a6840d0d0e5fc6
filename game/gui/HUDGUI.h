#pragma once

#include "game/gui/QuelmGUI.h"

/// The modal dialog "HUD", laid out as a mesh and animation browser. Its lists stay empty and it plays nothing.
/// The menu item "Close", the button "Quit" and Escape close it.
class HUDGUI : public QuelmGUI {
public:
    explicit HUDGUI(QuelmApplication* app);

    /// Puts the panel at the bottom of the strip left of the mesh list.
    void onSheetResized(const QuickGUI::EventArgs& args) override;
    void _defineGUI() override;

    void onCloseButton(const QuickGUI::EventArgs&) { CloseGUI(); }
    void onQuit(const QuickGUI::EventArgs&) { CloseGUI(); }
    void onAnimationSelectionChanged(const QuickGUI::EventArgs& args);
    /// With no animation to have a length, the time shown is always 0.
    void onAnimationPositionScrolled(const QuickGUI::EventArgs& args);
    void onAnimationSliderDragged(const QuickGUI::EventArgs&) { mPlaying = false; }

    // These three do nothing.
    void onAnimationSpeedScrolled(const QuickGUI::EventArgs&) {}
    void onLoopCheckChanged(const QuickGUI::EventArgs&) {}
    void onTextBoxEnter(const QuickGUI::EventArgs&) {}

    /// Lets through digits and one point, up to six characters in all.
    bool timeInputValidator(unsigned short cp, unsigned int index, const Ogre::UTFString& currentText);
    /// Switches every playback control, "Quit" among them.
    void enableAnimationControls(bool enable);

protected:
    QuickGUI::List* mMeshList = nullptr;
    QuickGUI::List* mAnimationList = nullptr;
    bool mPlaying = false;
    bool mPaused = false;
    /// The button "Quit".
    QuickGUI::Button* mPlayButton = nullptr;
    QuickGUI::Button* mPauseButton = nullptr;
    QuickGUI::Button* mResumeButton = nullptr;
    QuickGUI::Button* mStopButton = nullptr;
    QuickGUI::CheckBox* mLoopCheckBox = nullptr;
    QuickGUI::TextBox* mTimePositionTextBox = nullptr;
    QuickGUI::HScrollBar* mTimePositionScrollBar = nullptr;
    QuickGUI::Label* mMaxTimePositionLabel = nullptr;
    QuickGUI::HScrollBar* mAnimationSpeedScrollBar = nullptr;

private:
    void createMeshList(QuickGUI::ListDesc* desc);
    void createMenuBar();
    void createAnimationList(QuickGUI::ListDesc* desc);
    void createPlaybackControls();
    void createTimeControls(QuickGUI::HScrollBarDesc* desc);
    void createSpeedControls(QuickGUI::HScrollBarDesc* desc);
};
