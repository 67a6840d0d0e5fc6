#pragma once

#include "kits/ogreal/AudioObject.h"

namespace OgreAL {

/// The ears. Attached to a scene node they follow it, facing along its negative z axis as a camera does.
class Listener : public AudioObject {
private:
    friend class SoundManager;

    Listener();
    void update() const;
};

} // namespace OgreAL
