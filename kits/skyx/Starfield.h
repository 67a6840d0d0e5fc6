#pragma once

#include "kits/skyx/Lighting.h"
#include "kits/skyx/Shell.h"

namespace SkyX {

/// The stars, which come out after dusk, twinkle and wheel about the pole. Internal to the kit.
class Starfield {
public:
    explicit Starfield(Stage& stage);

    /// `overcast`, from 0 to 1, hides the stars.
    void update(float hours, const Lighting& lighting, float overcast);

    void setEnabled(bool enabled);

private:
    Shell mStars;
    float mTurn = 0; ///< About the pole, in radians.
    float mBrightness = 0;
    bool mEnabled = true;
};

} // namespace SkyX
