#pragma once

#include "game/core/OgreProgram.h"

class QuelmCamera;
class QuelmFrameListener;
class QuelmTerrain;
namespace MOC {
class CollisionTools;
}

/// Adds what the zone loader and the dialogs share with the game: input, the ground and ray casts.
class QuelmRenderer : public OgreProgram {
public:
    QuelmRenderer();
    ~QuelmRenderer() override;

    std::unique_ptr<QuelmFrameListener> mFrameListener;
    std::unique_ptr<QuelmCamera> mQuelmCamera;
    std::unique_ptr<MOC::CollisionTools> mp_CollisionTools;
    std::unique_ptr<QuelmTerrain> m_p_Terrain;
};
