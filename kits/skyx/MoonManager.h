#pragma once

#include "kits/skyx/Lighting.h"

#include <memory>

namespace SkyX {

class Paint;
class Stage;

/// The moon with its phase and its halo.
class MoonManager {
public:
    explicit MoonManager(Stage& stage);
    ~MoonManager();

    void create();

    /// `overcast`, from 0 to 1, hides the moon.
    void update(const Lighting& lighting, float overcast);

    /// Null before `create`.
    Ogre::BillboardSet* getMoonBillboard() const { return mBillboard; }

private:
    Stage& mStage;
    std::unique_ptr<Paint> mPaint;
    Ogre::BillboardSet* mBillboard = nullptr;
};

} // namespace SkyX
