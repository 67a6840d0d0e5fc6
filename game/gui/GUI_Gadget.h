#pragma once

#include "game/gui/QuelmGUI.h"

/// A borderless corner panel with a caption, a compass and a button that closes it. The game has no key for it.
class GUI_Gadget : public QuelmGUI {
public:
    explicit GUI_Gadget(QuelmApplication* app);

    void _defineGUI() override;
    void onQuit(const QuickGUI::EventArgs& args);

protected:
    QuickGUI::Image* mCompass = nullptr;
    QuickGUI::Button* mButton = nullptr;
};
