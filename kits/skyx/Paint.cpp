/*
 * Clones a material so that uniforms set for one part of the sky leave the others alone. The
 * pattern is tested before it is cloned, and the clone's first pass then supplies the uniforms and
 * texture units.
 */
#include "kits/skyx/Paint.h"

#include "kits/skyx/Stage.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

namespace SkyX {
namespace {

Ogre::Pass* shadedPass(Ogre::Material& material) {
    // The list of supported techniques is filled by loading, so it can't be read before.
    material.load();
    if (material.getSupportedTechniques().empty())
        return nullptr;
    const auto& passes = material.getSupportedTechniques().front()->getPasses();
    return !passes.empty() && passes.front()->hasFragmentProgram() ? passes.front() : nullptr;
}

} // namespace

Paint::Paint(Stage& stage, const std::string& materialName) {
    const Ogre::MaterialPtr pattern = Ogre::MaterialManager::getSingleton().getByName(materialName);
    if (!pattern || !shadedPass(*pattern))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "The material " + materialName + " of sky.material, or one of its shaders, is missing or broken",
                    "SkyX::Paint");

    mMaterial = pattern->clone(Stage::uniqueName());
    // Looked up again, because the clone has passes of its own.
    Ogre::Pass* pass = shadedPass(*mMaterial);
    mUniforms = pass->getFragmentProgramParameters();
    for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
        unit->setTexture(stage.noise());
}

Paint::~Paint() {
    // The manager holds a reference too, so letting go of `mMaterial` would not free the clone.
    Ogre::MaterialManager::getSingleton().remove(mMaterial);
}

} // namespace SkyX
