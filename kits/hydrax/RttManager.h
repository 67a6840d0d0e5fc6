#pragma once

#include <OgrePrerequisites.h>

#include <vector>

namespace Hydrax {

/// Draws the water's render-to-texture passes and tells its listeners before and after each, so that they can keep
/// things out of the picture.
class RttManager {
public:
    /// The kinds of pass. The water draws only the reflection.
    enum RttType { RTT_REFLECTION, RTT_REFRACTION, RTT_DEPTH, RTT_DEPTH_REFLECTION, RTT_DEPTH_AIP, RTT_GPU_NORMAL_MAP };

    /// Has no virtual destructor: its owner deletes it as what it is.
    class RttListener {
    public:
        virtual void preRenderTargetUpdate(const RttType& type) = 0;
        virtual void postRenderTargetUpdate(const RttType& type) = 0;

    protected:
        ~RttListener() = default;
    };

    /// Borrows the listener. Adding it twice changes nothing.
    void addRttListener(RttListener* listener);

    /// Does nothing for a listener that was not added. The listener is never deleted, whatever `release` says.
    void removeRttListener(RttListener* listener, bool release = false);

    /// Draws `target` between the listeners' two calls.
    void render(RttType type, Ogre::RenderTarget& target);

private:
    void notify(void (RttListener::*hook)(const RttType&), RttType type);
    bool isListening(const RttListener* listener) const;

    std::vector<RttListener*> mListeners;
};

} // namespace Hydrax
