#pragma once

#include <OgreMovableObject.h>

namespace OgreAL {

/// What sounds and the listener share: they can hang on a scene node, but are never drawn or hit by a query.
/// One that is deleted leaves its node.
class AudioObject : public Ogre::MovableObject {
public:
    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_NULL; }
    Ogre::Real getBoundingRadius() const override { return 0; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

protected:
    explicit AudioObject(const std::string& name);

    /// Those of the node; without one, the origin and no turn.
    Ogre::Vector3 getWorldPosition() const;
    Ogre::Quaternion getWorldOrientation() const;
};

} // namespace OgreAL
