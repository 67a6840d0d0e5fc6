#pragma once

#include "game/gui/QuelmGUI.h"

#include <OgreBillboardChain.h>
#include <OgreVector.h>

#include <memory>

class SeriesOfTubes;

enum eBulletType {
    /// A short tracer that flies to the target.
    BULLET_STANDARD = 0,
    /// A beam that stands between muzzle and target.
    BULLET_LASER = 1,
    /// Nothing is drawn.
    BULLET_2D = 2,
};

/// The crosshair in the middle of the window, and the player's gun: it shows one shot at a time in the scene, from
/// beside the camera to the entity under the crosshair, or into the distance when there is none.
class GUI_Reticle : public QuelmGUI {
public:
    explicit GUI_Reticle(QuelmApplication* app);
    /// Takes a shot that is still shown out of the scene.
    ~GUI_Reticle() override;

    /// Moves the shot on and ends it when its time is up.
    void frameupdate(float dt) override;
    void SetSkin() override { QuelmGUI::SetSkin(); }
    void _defineGUI() override;

    /// A tracer is drawn only if BULLET_STANDARD was the kind at Enable().
    void SetBulletType(eBulletType style) { m_BulletType = style; }
    /// Does nothing while a shot is shown.
    void Fire();
    void BulletDone();
    void CreatePhaserScene(const Ogre::Vector3& ptStart, const Ogre::Vector3& ptEnd);
    void DestroyPhaserScene();
    void onQuit(const QuickGUI::EventArgs& args);

protected:
    QuickGUI::Image* mpImage = nullptr;
    int m_ReticleDimension = 45;
    CKiv::Filename m_ReticleImageFilename{"Reticle_Ballistic_45.png"};
    eBulletType m_BulletType = BULLET_STANDARD;
    bool mbFiring = false;
    /// The tracer's index in the billboard chain.
    int m_projectile_id = 0;
    float timeSinceShot = 0;
    float ShotDuration = 0;
    /// The muzzle.
    Ogre::Vector3 m_ptBulletStart = Ogre::Vector3::ZERO;
    /// From the camera to the target.
    Ogre::Vector3 m_ptTargetOffset = Ogre::Vector3::ZERO;

    // The tracer. Its elements are placed relative to mp_Node.
    Ogre::BillboardChain::Element m_bb_element_head;
    Ogre::BillboardChain::Element m_bb_element_tail;
    Ogre::BillboardChain* mp_BillboardChain = nullptr;
    Ogre::SceneNode* mp_Node = nullptr;

    // The beam's three layers. Each tube owns its node.
    Ogre::SceneNode* mpNode = nullptr;
    Ogre::SceneNode* mpNode1 = nullptr;
    Ogre::SceneNode* mpNode2 = nullptr;
    std::unique_ptr<SeriesOfTubes> mTubes;
    std::unique_ptr<SeriesOfTubes> mTubes1;
    std::unique_ptr<SeriesOfTubes> mTubes2;

private:
    struct BeamLayer;
    static const BeamLayer BeamLayers[3];

    Ogre::Vector3 findTarget() const;
    bool drawsTracer() const { return m_BulletType == BULLET_STANDARD && mp_BillboardChain; }
    void createTracer();
    void launchTracer();
    void moveTracer();
    /// The point that far along the shot's way, from 0 to 1, relative to mp_Node.
    Ogre::Vector3 tracerPoint(float share) const;
};
