#pragma once

#include <OgreMovableObject.h>
#include <OgreTexture.h>

#include <string>

namespace SkyX {

/// The parts of the sky from the back to the front.
enum class Depth { Dome, Stars, Moon, CloudLayer, CloudField, Bolt };

/// How far out a part lies, in dome radii.
///
/// The sky is sorted among the transparent objects of the main render queue, as the farthest of them. So it is drawn
/// after all that is solid, whose pixels the depth test spares it, and before whatever has to blend with it.
constexpr float distanceOf(Depth depth) {
    return 1 - 0.01f * static_cast<float>(depth);
}

float domeRadius(const Ogre::Camera& camera);

/// The sky's place in the scene: a unit sphere that is scaled to the dome and carried along with the camera. Internal
/// to the kit.
class Stage : private Ogre::MovableObject::Listener {
public:
    explicit Stage(Ogre::SceneManager& scene);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Ogre::SceneManager& scene() const { return mScene; }

    /// Puts the object on a node of its own, out of reach of shadows and scene queries.
    void add(Ogre::MovableObject& object);
    /// Destroys an added object and its node.
    void destroy(Ogre::MovableObject& object);

    /// The objects are drawn between these two calls, and into other targets until the next frame has gone by.
    void open(const Ogre::Viewport& viewport);
    void close() { mOpen = false; }

    /// Where the camera was when the stage last opened.
    const Ogre::Vector3& eye() const;

    /// The pattern that clouds and moon are painted from; computed at the first call.
    const Ogre::TexturePtr& noise();

    /// A resource name that no other sky uses.
    static std::string uniqueName();

private:
    bool objectRendering(const Ogre::MovableObject*, const Ogre::Camera*) override;

    Ogre::SceneManager& mScene;
    Ogre::SceneNode* mNode;
    Ogre::TexturePtr mNoise;
    bool mOpen = false;
    const Ogre::RenderTarget* mLastTarget = nullptr;
    unsigned long mLastFrame = 0;
};

} // namespace SkyX
