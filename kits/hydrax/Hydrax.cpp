/*
 * Holds the water together: its settings, the module that shapes it and the surface that draws it.
 * Settings are read straight into mShading and the module, create builds the surface from this
 * object, and update passes the frame time to the module's noise.
 */
#include "kits/hydrax/Hydrax.h"

#include "kits/hydrax/ConfigReader.h"
#include "kits/hydrax/Surface.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>

#include <stdexcept>

namespace Hydrax {
namespace {

std::string readResource(const std::string& file) {
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    if (!resources.resourceExistsInAnyGroup(file))
        throw std::runtime_error("no such file");
    return resources.openResource(file, resources.findGroupContainingResource(file))->getAsString();
}

void bindSettings(ConfigReader& reader, Hydrax::Shading& shading) {
    reader.bind("Water.Color", shading.WaterColor);
    reader.bind("Water.Reflectivity", shading.Reflectivity, 0, 1);
    reader.bind("Water.Distortion", shading.Distortion, 0, 1);
    reader.bind("Sun.Color", shading.SunColor);
    reader.bind("Sun.Position", shading.SunPosition);
    reader.bind("Sun.Strength", shading.SunStrength, 0, 100);
    reader.bind("Sun.Sharpness", shading.SunSharpness, 1, 10000);
}

} // namespace

Hydrax::Hydrax(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, Ogre::Viewport* viewport)
    : mSceneManager(sceneManager), mCamera(camera), mViewport(viewport) {}

// Defined here because deleting mSurface needs the full Surface type, which the header only
// declares. Members go in reverse order, so the surface goes before the module.
Hydrax::~Hydrax() = default;

void Hydrax::setModule(Module::ProjectedGrid* module, bool deleteOldModule) {
    // Without this, reset would delete the very module it is given and keep a dangling pointer.
    if (module == mModule.get())
        return;
    // Gives up ownership, so that reset finds nothing to delete.
    if (!deleteOldModule)
        mModule.release();
    mModule.reset(module);
}

bool Hydrax::loadCfg(const std::string& file) {
    ConfigReader reader;
    bindSettings(reader, mShading);
    // Without a module its keys stay unbound, and a file that uses them is rejected as a whole.
    if (mModule)
        mModule->bindSettings(reader);
    try {
        reader.read(readResource(file));
        return true;
    } catch (const std::exception& error) {
        Ogre::LogManager::getSingleton().logMessage("Hydrax: cannot load \"" + file + "\": " + error.what());
        return false;
    }
}

void Hydrax::create() {
    if (!mModule)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The water needs a module before it can be created");
    if (!isCreated())
        mSurface = std::make_unique<Surface>(*this);
}

void Hydrax::update(const float& timeSinceLastFrame) {
    if (isCreated() && mVisible && mModule)
        mModule->getNoise()->update(timeSinceLastFrame);
}

} // namespace Hydrax
