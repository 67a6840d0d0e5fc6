/*
 * Keeps the one Root within reach through a file-level pointer and leads each manager's
 * getSingleton() to the member that Root holds. The constructor sets the pointer and the
 * destructor clears it, so another Root can follow a deleted one.
 */
#include "kits/quickgui/Root.h"

#include "kits/quickgui/GUIManager.h"
#include "kits/quickgui/Panel.h"

#include <OgreException.h>

namespace QuickGUI {
namespace {

Root* theRoot = nullptr;

} // namespace

Root::Root() {
    if (theRoot)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "There already is a QuickGUI::Root");
    theRoot = this;
}

Root::~Root() {
    // The members are destroyed after this body, so their destructors can no longer use
    // getSingleton().
    theRoot = nullptr;
}

Root& Root::getSingleton() {
    if (!theRoot)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "There is no QuickGUI::Root");
    return *theRoot;
}

GUIManager* Root::createGUIManager(const GUIManagerDesc& desc) {
    // The vector may move its elements as it grows, but the managers stay at the addresses handed
    // out.
    return mGUIManagers.emplace_back(std::make_unique<GUIManager>(desc)).get();
}

DescManager& DescManager::getSingleton() {
    return Root::getSingleton().mDescManager;
}

SkinTypeManager& SkinTypeManager::getSingleton() {
    return Root::getSingleton().mSkinTypeManager;
}

SheetManager& SheetManager::getSingleton() {
    return Root::getSingleton().mSheetManager;
}

Sheet* SheetManager::createSheet(const SheetDesc* desc) {
    const auto sheet = std::make_shared<Sheet>(*desc);
    mSheets[sheet.get()] = sheet;
    return sheet.get();
}

} // namespace QuickGUI
