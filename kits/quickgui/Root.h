#pragma once

#include "kits/quickgui/Descs.h"
#include "kits/quickgui/Skin.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuickGUI {

class GUIManager;
class Sheet;
struct GUIManagerDesc;

/// Owns the sheets. Several may have the same name.
class SheetManager {
public:
    static SheetManager& getSingleton();

    Sheet* createSheet(const SheetDesc* desc);
    /// Destroys the sheet with its widgets. A GUI manager that showed it is left without an active sheet.
    void destroySheet(Sheet* sheet) { mSheets.erase(sheet); }

private:
    std::map<const Sheet*, std::shared_ptr<Sheet>> mSheets;
};

/// Owns everything of the kit, the managers behind each getSingleton() too. Only one exists at a time, and it must be
/// deleted before the engine. A second one, and getSingleton() without one, throw Ogre::InvalidStateException.
class Root {
public:
    Root();
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;
    ~Root();

    static Root& getSingleton();

    GUIManager* createGUIManager(const GUIManagerDesc& desc);

    /// The font of every text that names none.
    const std::string& getDefaultFontName() const { return mDefaultFontName; }
    void setDefaultFontName(const std::string& fontName) { mDefaultFontName = fontName; }

private:
    friend class DescManager;
    friend class SheetManager;
    friend class SkinTypeManager;

    std::string mDefaultFontName;
    DescManager mDescManager;
    SkinTypeManager mSkinTypeManager;
    SheetManager mSheetManager;
    std::vector<std::unique_ptr<GUIManager>> mGUIManagers;
};

} // namespace QuickGUI
