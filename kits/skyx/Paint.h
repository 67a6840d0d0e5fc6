#pragma once

#include <OgreGpuProgramParams.h>
#include <OgreMaterial.h>

#include <string>

namespace SkyX {

class Stage;

/// A private copy of one of the sky's materials, with its shader settings. Internal to the kit.
class Paint {
public:
    /// A texture unit in the material is given the stage's noise. Throws if the material is missing or can't be drawn.
    Paint(Stage& stage, const std::string& materialName);
    ~Paint();
    Paint(const Paint&) = delete;
    Paint& operator=(const Paint&) = delete;

    const Ogre::MaterialPtr& material() const { return mMaterial; }

    /// Sets a uniform of the fragment shader.
    template <typename Value>
    void set(const std::string& uniform, const Value& value) {
        mUniforms->setNamedConstant(uniform, value);
    }

private:
    Ogre::MaterialPtr mMaterial;
    Ogre::GpuProgramParametersSharedPtr mUniforms;
};

} // namespace SkyX
