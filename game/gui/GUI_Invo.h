#pragma once

#include "game/gui/QuelmGUI.h"

/// The inventory: an item list, which stays empty, and two lines of help. It is not modal and nothing closes it.
class GUI_Invo : public QuelmGUI {
public:
    explicit GUI_Invo(QuelmApplication* app) : QuelmGUI("Edges", app, false, false) {}

    void _defineGUI() override;
    void ShowSelectedItem();

protected:
    QuickGUI::List* mItemList = nullptr;
    QuickGUI::Label* mActionsLabel = nullptr;
    QuickGUI::Label* mItemNameLabel = nullptr;
};
