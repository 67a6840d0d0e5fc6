#pragma once

#include "game/effects/WaterCircle.h"
#include "game/effects/WaterMesh.h"

#include <OgreFrameListener.h>

#include <memory>
#include <vector>

/// A pond in the rain: each drop that reaches the water dents it and leaves a ripple. The pond covers 1000 by 1000
/// units from the world's origin. There can be one at a time; delete it before its scene manager.
class Sample_Water {
public:
    /// Takes all that it made out of the scene. The fog and the ambient light stay.
    virtual ~Sample_Water();

    /// Moves ripples, drops and waves on and gives true; when exiting, frees the ripples' shared buffers and gives
    /// false.
    virtual bool frameRenderingQueued(const Ogre::FrameEvent& evt, bool bExiting);

    /// Hangs the water on `waterNode`, which it returns, starts the rain and sets the scene's fog and ambient light.
    /// Call it once, before everything else.
    Ogre::SceneNode* setupContent(Ogre::SceneManager* sman, Ogre::SceneNode* waterNode, Ogre::Camera* theCamera);

    /// Switched off, the drops that are under way still fall.
    void Rain(bool bOn);

    /// The deep water takes three times this colour.
    void setWaterColor(const Ogre::Vector4& color);

    /// Ages the ripples and deletes those that have ended.
    void processCircles(float timeSinceLastFrame);

    /// Turns the drops that have reached the water into dents and ripples.
    void processParticles();

private:
    void startRain();

    Ogre::SceneManager* mSceneMgr = nullptr;
    std::unique_ptr<WaterMesh> waterMesh;
    Ogre::Entity* waterEntity = nullptr;
    std::vector<std::unique_ptr<WaterCircle>> circles;
};
