/*
 * Shows the crosshair image and plays one shot at a time in the 3D scene. Fire() finds the target
 * under the crosshair and starts a tracer or a beam, according to the bullet type; frameupdate()
 * then advances the clock and calls BulletDone() when the time is up. mbFiring links them: it
 * blocks further shots until BulletDone() clears it. The tracer's chain and node are made once and
 * reused, while the beam is built anew for each shot.
 */
#include "game/gui/GUI_Reticle.h"

#include "game/core/Log.h"
#include "game/core/QuelmApplication.h"
#include "game/effects/CollisionTools.h"
#include "game/gui/SeriesOfTubes.h"

#include <OgreCamera.h>
#include <OgreManualObject.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <algorithm>

namespace {

/// From the camera to the muzzle, in the camera's space.
const Ogre::Vector3 StartOffset(15, 3.75f, 2);
constexpr float ShotSeconds = 1.3f;
/// Where a shot that hits nothing ends.
constexpr float MissDistance = 1000;

/// How long the tracer's tail is behind its head.
constexpr float TailDuration = 0.1f;
constexpr float TracerWidth = 3;

constexpr unsigned BeamSides = 16;
constexpr float BeamRadius = 0.25f;

} // namespace

// Pointers to members let one loop build or remove all three layers, each with its own node, tube,
// names and material.
struct GUI_Reticle::BeamLayer {
    Ogre::SceneNode* GUI_Reticle::*node;
    char const* nodeName;
    std::unique_ptr<SeriesOfTubes> GUI_Reticle::*tubes;
    char const* tubesName;
    char const* material;
};

const GUI_Reticle::BeamLayer GUI_Reticle::BeamLayers[] = {
    {&GUI_Reticle::mpNode, "Tube1", &GUI_Reticle::mTubes, "PhTubes", "StarTrek/PhaserBeam"},
    {&GUI_Reticle::mpNode1, "Tube2", &GUI_Reticle::mTubes1, "PhTubes1", "cg/alpha_glow"},
    {&GUI_Reticle::mpNode2, "Tube3", &GUI_Reticle::mTubes2, "PhTubes2", "cg/no_depth_check_glow"},
};

GUI_Reticle::GUI_Reticle(QuelmApplication* app) : QuelmGUI("Reticle_Ballistic", app, false, false) {
    mbBorder = false;
}

// The node lets go of the chain before either is destroyed. The scene manager is needed here, so
// the application has to outlive this dialog.
GUI_Reticle::~GUI_Reticle() {
    if (mp_Node) {
        mp_Node->detachAllObjects();
        mApp->mSceneMgr->destroySceneNode(mp_Node);
    }
    if (mp_BillboardChain)
        mApp->mSceneMgr->destroyBillboardChain(mp_BillboardChain);
}

void GUI_Reticle::_defineGUI() {
    QuickGUI::Rect place;
    GetCenterRect(place, m_ReticleDimension, m_ReticleDimension);
    mpImage = CreateImage(place, m_ReticleImageFilename, 0, 1.0f);
    mpImage->setHorizontalAnchor(QuickGUI::ANCHOR_HORIZONTAL_CENTER);
    mpImage->setVerticalAnchor(QuickGUI::ANCHOR_VERTICAL_CENTER);

    // _defineGUI() runs at each Enable(), but the tracer belongs to the scene and outlasts the
    // sheet, so it must not be made twice.
    if (m_BulletType == BULLET_STANDARD && !mp_BillboardChain)
        createTracer();
}

void GUI_Reticle::Fire() {
    if (mbFiring)
        return;
    const Ogre::Vector3 target = findTarget();
    m_ptBulletStart = mApp->mCamera->getDerivedPosition();
    // Taken before the start is shifted to the muzzle, so the tracer flies parallel to the line of
    // sight.
    m_ptTargetOffset = target - m_ptBulletStart;
    timeSinceShot = 0;
    ShotDuration = ShotSeconds;
    logMessage("shot from: " + Ogre::StringConverter::toString(m_ptBulletStart));

    m_ptBulletStart += mApp->mCamera->getDerivedOrientation() * StartOffset;
    logMessage("shifted: " + Ogre::StringConverter::toString(m_ptBulletStart));

    if (drawsTracer())
        launchTracer();
    else if (m_BulletType == BULLET_LASER)
        CreatePhaserScene(m_ptBulletStart, target);
    mbFiring = true;
}

Ogre::Vector3 GUI_Reticle::findTarget() const {
    const unsigned width = mApp->mWindow->getWidth();
    const unsigned height = mApp->mWindow->getHeight();
    // Vector2 holds floats, so the divisions below keep their fractions: 800 / 1600 gives 0.5, the
    // middle of the viewport.
    const Ogre::Vector2 center(width >> 1, height >> 1);

    // A ray that hits nothing leaves this point as it is.
    Ogre::Vector3 target =
        mApp->mCamera->getCameraToViewportRay(center.x / width, center.y / height).getPoint(MissDistance);
    Ogre::Entity* entity = nullptr;
    float distance = 0;
    mApp->mp_CollisionTools->raycastFromCamera(mApp->mWindow, mApp->mCamera, center, target, entity, distance,
                                               Ogre::SceneManager::STATICGEOMETRY_TYPE_MASK, 0xFFFFFFFF);
    return target;
}

void GUI_Reticle::frameupdate(float dt) {
    if (!mbFiring)
        return;
    timeSinceShot += dt;
    if (drawsTracer())
        moveTracer();
    if (timeSinceShot >= ShotDuration)
        BulletDone();
}

void GUI_Reticle::BulletDone() {
    // Both, because the kind may have changed while the shot was shown.
    if (mp_BillboardChain)
        mp_BillboardChain->clearChain(m_projectile_id);
    DestroyPhaserScene();
    mbFiring = false;
}

void GUI_Reticle::createTracer() {
    mp_BillboardChain = mApp->mSceneMgr->createBillboardChain("Bullet1.bbc");
    mp_BillboardChain->setMaterialName("BulletMat", Ogre::RGN_AUTODETECT);
    mp_BillboardChain->setNumberOfChains(1);
    mp_BillboardChain->setMaxChainElements(2);
    mp_BillboardChain->setCastShadows(false);

    mp_Node = mApp->CreateChildSceneNode("BulletNode");
    mp_Node->setPosition(mApp->SelfNode->_getDerivedPosition());
    mp_Node->attachObject(mp_BillboardChain);
}

void GUI_Reticle::launchTracer() {
    // Both ends start at the muzzle with equal values, so the order in which they are added does
    // not matter. moveTracer() then treats index 0 as the head and 1 as the tail.
    m_bb_element_head = m_bb_element_tail = Ogre::BillboardChain::Element(
        tracerPoint(0), TracerWidth, 0, Ogre::ColourValue::White, Ogre::Quaternion::IDENTITY);
    mp_BillboardChain->addChainElement(m_projectile_id, m_bb_element_head);
    mp_BillboardChain->addChainElement(m_projectile_id, m_bb_element_tail);
}

void GUI_Reticle::moveTracer() {
    // The chain is empty if the type was changed to BULLET_STANDARD while a shot of another kind
    // was shown.
    if (mp_BillboardChain->getNumChainElements(m_projectile_id) < 2)
        return;
    // After 0.65 of 1.3 seconds the head is at 0.5 and the tail at 0.55 / 1.3 = 0.42. The limits
    // hold the tail at the muzzle for the first 0.1 seconds and stop the head at the end of the
    // way.
    const float percent_head = std::min(timeSinceShot / ShotDuration, 1.0f);
    const float percent_tail = std::max((timeSinceShot - TailDuration) / ShotDuration, 0.0f);
    m_bb_element_head.position = tracerPoint(percent_head);
    m_bb_element_tail.position = tracerPoint(percent_tail);
    mp_BillboardChain->updateChainElement(m_projectile_id, 0, m_bb_element_head);
    mp_BillboardChain->updateChainElement(m_projectile_id, 1, m_bb_element_tail);
}

Ogre::Vector3 GUI_Reticle::tracerPoint(float share) const {
    return m_ptBulletStart + m_ptTargetOffset * share - mp_Node->getPosition();
}

void GUI_Reticle::CreatePhaserScene(const Ogre::Vector3& ptStart, const Ogre::Vector3& ptEnd) {
    // The layers use fixed names, so an earlier beam has to go before they are used again.
    DestroyPhaserScene();
    for (const BeamLayer& layer : BeamLayers) {
        this->*layer.node = mApp->CreateChildSceneNode(layer.nodeName);
        auto& tubes = this->*layer.tubes;
        tubes = std::make_unique<SeriesOfTubes>(mApp->mSceneMgr, BeamSides, BeamRadius);
        tubes->addPoint(ptStart);
        tubes->addPoint(ptEnd);
        tubes->setSceneNode(this->*layer.node);
        tubes->createTubes(layer.tubesName, layer.material, false, false, false, false)->setCastShadows(false);
    }
}

void GUI_Reticle::DestroyPhaserScene() {
    // Resetting an empty pointer does nothing, so this may be called when no beam is shown.
    for (const BeamLayer& layer : BeamLayers) {
        (this->*layer.tubes).reset();
        // Just forgotten, not destroyed, because the node went with its tube.
        this->*layer.node = nullptr;
    }
}

void GUI_Reticle::onQuit(const QuickGUI::EventArgs&) {
    logMessage("CLOSING RETICLE  GUI");
    CloseGUI();
}
