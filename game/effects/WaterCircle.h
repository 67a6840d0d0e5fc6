#pragma once

#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMesh.h>

#include <array>
#include <string>

/// The scene that the ripples live in. `Sample_Water` sets it.
extern Ogre::SceneManager* sceneMgr;

/// Makes the texture and the material "Examples/Water/Circles", unless they are there already: sixteen pictures of a
/// ring that grows and fades.
void prepareCircleMaterial();

/// Removes both again.
void removeCircleMaterial();

/// One ripple: a quad above the water that runs through the sixteen pictures of the ring in half a second.
/// Needs `sceneMgr` and the circle material. All ripples share their buffers.
class WaterCircle {
public:
    static constexpr int Levels = 16;

    /// At the grid point (x, y) of the water. The name goes to its mesh, its entity and its scene node.
    WaterCircle(const std::string& inName, float x, float y);
    ~WaterCircle();
    WaterCircle(const WaterCircle&) = delete;
    WaterCircle& operator=(const WaterCircle&) = delete;

    void animate(float timeSinceLastFrame);

    /// Shows the picture of level `lvl`, if there is one.
    void setTextureLevel();

    /// Lets go of the shared buffers, which must be done before the engine ends. They are built again when needed.
    static void clearStaticBuffers();

    int lvl = 0; ///< the picture shown; `Levels` once the ripple has ended

private:
    void _prepareMesh();
    static void prepareStaticBuffers();

    std::string name;
    Ogre::SceneNode* node = nullptr;
    Ogre::MeshPtr mesh;
    Ogre::SubMesh* subMesh = nullptr;
    Ogre::Entity* entity = nullptr;
    float tm = 0; ///< age in seconds

    static inline bool first = true; ///< the shared buffers are yet to be built
    static inline Ogre::HardwareVertexBufferSharedPtr posnormVertexBuffer;
    static inline Ogre::HardwareIndexBufferSharedPtr indexBuffer;
    static inline std::array<Ogre::HardwareVertexBufferSharedPtr, Levels> texcoordsVertexBuffers;
};
