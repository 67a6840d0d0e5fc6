/*
 * Couples a rain particle system, a deformable water mesh and short-lived ripple quads.
 * `setupContent` builds the water and the rain, and `frameRenderingQueued` then drives them: old
 * ripples age, landed drops become dents and new ripples, and last the mesh moves its waves on.
 * The rain's pointers are globals of this file, and the ripples reach the scene through the global
 * `sceneMgr`, so the destructor resets these too.
 */
#include "game/effects/Sample_Water.h"

#include <OgreBillboardParticleRenderer.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreParticle.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char MeshName[] = "WaterMesh";
constexpr char WaterMaterial[] = "WaterShading";
constexpr float PlaneSize = 1000;
constexpr int Complexity = 100;

constexpr float FogDensity = 0.0002f;
constexpr float CloudHeight = 3000;
constexpr float DropsPerSecond = 100;
constexpr float SecondsRainedAtStart = 20;
constexpr int LeastDropDepth = 5;
constexpr int DropDepths = 10;

Ogre::ParticleSystem* particleSystem = nullptr;
Ogre::ParticleEmitter* particleEmitter = nullptr;

/// Drops beside the pond count as falling just inside its border.
float toGrid(float worldCoordinate) {
    // World 437 becomes grid 43.7, while 0 and 1000 become 1 and 99, so a dent's centre stays off
    // the outermost grid points.
    return std::clamp(worldCoordinate / PlaneSize * Complexity, 1.0f, Complexity - 1.0f);
}

void destroyRain(Ogre::SceneManager& scene) {
    if (!particleSystem)
        return;
    // The node is found through the particle system, so this has to happen while the system still
    // exists.
    if (Ogre::SceneNode* cloud = particleSystem->getParentSceneNode())
        scene.destroySceneNode(cloud);
    scene.destroyParticleSystem(particleSystem);
    particleSystem = nullptr;
    particleEmitter = nullptr;
}

} // namespace

Sample_Water::~Sample_Water() {
    if (!waterMesh)
        return;
    // The ripples go before the material that they use. The water entity goes in this body because
    // `waterMesh`, which it shows, is destroyed after the body ends.
    circles.clear();
    WaterCircle::clearStaticBuffers();
    removeCircleMaterial();
    destroyRain(*mSceneMgr);
    if (waterEntity)
        mSceneMgr->destroyEntity(waterEntity);
    sceneMgr = nullptr;
}

Ogre::SceneNode* Sample_Water::setupContent(Ogre::SceneManager* sman, Ogre::SceneNode* waterNode, Ogre::Camera*) {
    sceneMgr = mSceneMgr = sman;
    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.75f, 0.75f, 0.75f));

    // The entity below finds the mesh by its name, so the mesh has to be made first.
    waterMesh = std::make_unique<WaterMesh>(MeshName, PlaneSize, Complexity);
    waterEntity = mSceneMgr->createEntity("WaterEntity", MeshName);
    waterEntity->setMaterialName(WaterMaterial);
    waterNode->attachObject(waterEntity);

    mSceneMgr->setFog(Ogre::FOG_EXP, Ogre::ColourValue::White, FogDensity, 0, 1);
    startRain();
    prepareCircleMaterial();
    return waterNode;
}

void Sample_Water::startRain() {
    particleSystem = mSceneMgr->createParticleSystem("rain", "Examples/Water/Rain");
    particleEmitter = particleSystem->getEmitter(0);
    const Ogre::Vector3 cloud(PlaneSize / 2, CloudHeight, PlaneSize / 2);
    mSceneMgr->getRootSceneNode()->createChildSceneNode(cloud)->attachObject(particleSystem);
    // Runs 200 steps of 0.1 seconds, so that the first frame shows rain already under way.
    particleSystem->fastForward(SecondsRainedAtStart, 0.1f);
    dynamic_cast<Ogre::BillboardParticleRenderer&>(*particleSystem->getRenderer())
        .setBillboardOrigin(Ogre::BBO_BOTTOM_CENTER);
}

bool Sample_Water::frameRenderingQueued(const Ogre::FrameEvent& evt, bool bExiting) {
    if (bExiting) {
        WaterCircle::clearStaticBuffers();
        return false;
    }
    processCircles(evt.timeSinceLastFrame);
    processParticles();
    waterMesh->updateMesh(evt.timeSinceLastFrame);
    return true;
}

void Sample_Water::Rain(bool bOn) {
    particleEmitter->setEmissionRate(bOn ? DropsPerSecond : 0);
}

void Sample_Water::setWaterColor(const Ogre::Vector4& color) {
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(WaterMaterial);
    material->getTechnique(0)->getPass(0)->getFragmentProgramParameters()->setNamedConstant("deepColor", color * 3);
}

void Sample_Water::processCircles(float timeSinceLastFrame) {
    for (const auto& circle : circles)
        circle->animate(timeSinceLastFrame);
    const auto hasEnded = [](const auto& circle) { return circle->lvl >= WaterCircle::Levels; };
    circles.erase(std::remove_if(circles.begin(), circles.end(), hasEnded), circles.end());
}

void Sample_Water::processParticles() {
    // Counts on over all calls, because a ripple's name must be new to the mesh manager and to the
    // scene.
    static int pindex = 0;
    for (Ogre::Particle* drop : particleSystem->_getActiveParticles()) {
        if (drop->mPosition.y > 0 || drop->mTimeToLive <= 0)
            continue;
        // A drop with no time left may still be in the list; the check above keeps it from
        // splashing twice.
        drop->mTimeToLive = 0;
        const float x = toGrid(drop->mPosition.x);
        const float y = toGrid(drop->mPosition.z);
        // Gives 5 to 14, which the minus sign below turns into a push downwards.
        const int depth = std::rand() % DropDepths + LeastDropDepth;
        waterMesh->push(x, y, -static_cast<float>(depth), false);
        circles.push_back(std::make_unique<WaterCircle>("Circle#" + std::to_string(pindex++), x, y));
    }
}
