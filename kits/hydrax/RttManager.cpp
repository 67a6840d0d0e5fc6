/*
 * Wraps the update of a render target in two rounds of listener calls. Both rounds go through
 * notify, which works on a copy of the borrowed pointers.
 */
#include "kits/hydrax/RttManager.h"

#include <OgreRenderTarget.h>

#include <algorithm>

namespace Hydrax {

void RttManager::addRttListener(RttListener* listener) {
    if (!isListening(listener))
        mListeners.push_back(listener);
}

void RttManager::removeRttListener(RttListener* listener, bool) {
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void RttManager::render(RttType type, Ogre::RenderTarget& target) {
    notify(&RttListener::preRenderTargetUpdate, type);
    target.update();
    notify(&RttListener::postRenderTargetUpdate, type);
}

void RttManager::notify(void (RttListener::*hook)(const RttType&), RttType type) {
    // A listener may add or remove listeners.
    const std::vector<RttListener*> listeners = mListeners;
    for (RttListener* listener : listeners) {
        // One removed by an earlier listener in this round may already be deleted, so it must not
        // be called. One added during the first round is called from the second on.
        if (isListening(listener))
            (listener->*hook)(type);
    }
}

bool RttManager::isListening(const RttListener* listener) const {
    return std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end();
}

} // namespace Hydrax
