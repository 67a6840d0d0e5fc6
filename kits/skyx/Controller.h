#pragma once

#include <OgreVector.h>

namespace SkyX {

/// Tells the sky where the sun and the moon stand.
class Controller {
public:
    /// With `deleteBySkyX` the sky that is given this controller owns it.
    explicit Controller(const bool& deleteBySkyX) : mDeleteBySkyX(deleteBySkyX) {}
    virtual ~Controller() = default;

    /// Lets that many hours pass.
    virtual void update(const Ogre::Real& hours) = 0;

    /// Unit vectors towards the sun and the moon.
    virtual Ogre::Vector3 getSunDirection() = 0;
    virtual Ogre::Vector3 getMoonDirection() = 0;

    /// From -1 to 1: the lit share of the disc, negative while the moon wanes.
    virtual Ogre::Real getMoonPhase() = 0;

    bool getDeleteBySkyX() const { return mDeleteBySkyX; }

private:
    bool mDeleteBySkyX;
};

/// A 24-hour clock. The sun crosses the sky on a tilted half circle between sunrise and sunset and returns below the
/// horizon by night; the moon stands opposite and keeps its phase.
class BasicController : public Controller {
public:
    explicit BasicController(const bool& deleteBySkyX = true) : Controller(deleteBySkyX) {}

    /// The hour starts again from 0 at midnight.
    void update(const Ogre::Real& hours) override;

    Ogre::Vector3 getSunDirection() override;
    Ogre::Vector3 getMoonDirection() override { return -getSunDirection(); }
    Ogre::Real getMoonPhase() override { return mMoonPhase; }

    /// x is the hour of day, y the hour of sunrise, z the hour of sunset.
    void setTime(const Ogre::Vector3& time) { mTime = time; }
    const Ogre::Vector3& getTime() const { return mTime; }

    void setMoonPhase(const Ogre::Real& phase) { mMoonPhase = phase; }

private:
    Ogre::Vector3 mTime{14, 7.5f, 20.5f};
    Ogre::Real mMoonPhase = 1;
};

} // namespace SkyX
