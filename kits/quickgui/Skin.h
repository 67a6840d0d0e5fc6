#pragma once

#include <OgreColourValue.h>

#include <map>
#include <string>

namespace QuickGUI {

/// The colours of one look of one kind of widget. What is fully transparent is not drawn at all.
struct SkinType {
    Ogre::ColourValue background = Ogre::ColourValue::ZERO;
    /// Laid over the background under the pointer.
    Ogre::ColourValue hover = Ogre::ColourValue::ZERO;
    /// Laid over the background while the widget is held down.
    Ogre::ColourValue pressed = Ogre::ColourValue::ZERO;
    /// A frame one pixel wide.
    Ogre::ColourValue border = Ogre::ColourValue::ZERO;
    /// The widget's own mark: tick, slider and arrows, selected row, caret and focus frame, a tool bar's band.
    Ogre::ColourValue accent = Ogre::ColourValue::ZERO;
};

/// Makes the engine read the "*.skinTypes" scripts of the resource groups that it initialises from now on, and forgets
/// those read so far. The reader lasts as long as the process, so it needs no Root and nothing has to be taken back.
void registerScriptReader();

/// The skin types, by kind of widget and name. A script has a section for each, whose keys are the fields of SkinType:
///
///     [Button/default]
///     background = 0.2 0.3 0.4 1
class SkinTypeManager {
public:
    static SkinTypeManager& getSingleton();

    /// Builds the types from the scripts read so far; lines that make no sense are logged and skipped. May be repeated.
    void loadTypes();

    /// The kind's type "default" stands in for an unknown name, and a transparent one for an unknown kind.
    SkinType getSkinType(const std::string& kind, const std::string& name) const;

private:
    std::map<std::string, SkinType> mTypes;
};

} // namespace QuickGUI
