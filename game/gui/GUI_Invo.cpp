/*
 * Lays out the inventory when Enable() calls _defineGUI(): a list on the sheet itself and two
 * labels on the control panel, whose text ShowSelectedItem() fills in.
 */
#include "game/gui/GUI_Invo.h"

namespace {

/// The game goes on behind the inventory.
constexpr char const* SeeThrough = "seeThrough";

} // namespace

void GUI_Invo::_defineGUI() {
    auto* desc = freshDesc<QuickGUI::ListDesc>();
    desc->name = "Items";
    desc->dimensions = {0, 0, 200, 500};
    desc->horizontalAnchor = QuickGUI::ANCHOR_HORIZONTAL_LEFT;
    desc->verticalAnchor = QuickGUI::ANCHOR_VERTICAL_TOP_BOTTOM;
    mItemList = mSheet->createList(desc);
    mItemList->setSkinType(SeeThrough);
    mControlPanel->setSkinType(SeeThrough);

    mActionsLabel = CreateLabel({0, 500}, " ", QuickGUI::ANCHOR_HORIZONTAL_RIGHT);
    mItemNameLabel = CreateLabel({250, 250}, " ", QuickGUI::ANCHOR_HORIZONTAL_RIGHT);
    ShowSelectedItem();
}

void GUI_Invo::ShowSelectedItem() {
    // The labels exist while there is a sheet, so a call before Enable() or after Disable() does
    // nothing.
    if (!mSheet)
        return;
    mActionsLabel->setText("(E) Use     (D) Drop    (F) Favorites");
    mItemNameLabel->setText("Current Item: ");
}
