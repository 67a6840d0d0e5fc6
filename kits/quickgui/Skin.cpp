/*
 * Turns skin scripts into colours that widgets look up by kind and name. The static reader
 * collects raw sections while the engine parses scripts, loadTypes() builds the types from them,
 * and getSkinType() searches those. Since the reader belongs to no manager, sections can be
 * gathered before a Root exists.
 */
#include "kits/quickgui/Skin.h"

#include <OgreConfigFile.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreScriptLoader.h>
#include <OgreStringConverter.h>

namespace QuickGUI {
namespace {

/// Keeps the sections of every script until the types are built from them.
class ScriptReader : public Ogre::ScriptLoader {
public:
    const Ogre::StringVector& getScriptPatterns() const override { return mPatterns; }
    Ogre::Real getLoadingOrder() const override { return 1000; }

    void parseScript(Ogre::DataStreamPtr& stream, const Ogre::String&) override {
        Ogre::ConfigFile script;
        // With "=" as the only separator, the blanks in "0.2 0.3 0.4 1" stay part of the value.
        script.load(stream, "=");
        // A section met again replaces the earlier one whole; their keys are not merged.
        for (const auto& [name, settings] : script.getSettingsBySection())
            sections[name] = settings;
    }

    Ogre::ConfigFile::SettingsBySection_ sections;

private:
    Ogre::StringVector mPatterns{"*.skinTypes"};
};

ScriptReader& scriptReader() {
    static ScriptReader reader;
    return reader;
}

bool setColour(SkinType& type, const std::string& key, const std::string& value) {
    // A new colour in SkinType needs an entry here before scripts can set it.
    static const std::map<std::string, Ogre::ColourValue SkinType::*> fields = {
        {"background", &SkinType::background}, {"hover", &SkinType::hover},   {"pressed", &SkinType::pressed},
        {"border", &SkinType::border},         {"accent", &SkinType::accent},
    };
    const auto field = fields.find(key);
    Ogre::ColourValue colour;
    if (field == fields.end() || !Ogre::StringConverter::parse(value, colour))
        return false;
    // Limits each channel to the range 0 to 1, so 1.5 becomes 1.
    type.*field->second = colour.saturateCopy();
    return true;
}

} // namespace

void registerScriptReader() {
    ScriptReader& reader = scriptReader();
    reader.sections.clear();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // Taking the reader out first keeps a repeated call from registering it twice.
    groups._unregisterScriptLoader(&reader);
    groups._registerScriptLoader(&reader);
}

void SkinTypeManager::loadTypes() {
    mTypes.clear();
    for (const auto& [name, settings] : scriptReader().sections) {
        // Even a section without one readable line makes a type, which then hides the kind's
        // default.
        SkinType& type = mTypes[name];
        for (const auto& [key, value] : settings) {
            if (!setColour(type, key, value))
                Ogre::LogManager::getSingleton().logWarning("QuickGUI: skin type " + name + ": cannot read " + key);
        }
    }
}

SkinType SkinTypeManager::getSkinType(const std::string& kind, const std::string& name) const {
    // For kind "Button" and name "Big" this tries "Button/Big", then "Button/default".
    auto found = mTypes.find(kind + "/" + name);
    if (found == mTypes.end())
        found = mTypes.find(kind + "/default");
    return found != mTypes.end() ? found->second : SkinType();
}

} // namespace QuickGUI
