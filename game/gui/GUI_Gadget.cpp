/*
 * Builds a small panel in the top left corner whose button closes the dialog when the mouse button
 * is released over it.
 */
#include "game/gui/GUI_Gadget.h"

#include "game/core/Log.h"

GUI_Gadget::GUI_Gadget(QuelmApplication* app) : QuelmGUI("Edges", app, false, false) {
    // Must be set before Enable(); a width of 0 would make the panel fill the sheet.
    mControlPanelRect = {0, 0, 400, 350};
    mbBorder = false;
}

void GUI_Gadget::_defineGUI() {
    CreateLabel({20, 10}, "Gadget Text", QuickGUI::ANCHOR_HORIZONTAL_LEFT);
    mButton = CreateButton({20, 30}, "HUD Down");
    mButton->addWidgetEventHandler(QuickGUI::WIDGET_EVENT_MOUSE_BUTTON_UP, &GUI_Gadget::onQuit, this);
    mCompass = CreateImage({20, 60, 150, 200}, "HUD1.png", 33, 1.0f);
}

void GUI_Gadget::onQuit(const QuickGUI::EventArgs&) {
    logMessage("CLOSING GADGET  GUI");
    CloseGUI();
}
