/*
 * Checks the arithmetic behind the sky without opening a window: colour interpolation, the sun and
 * moon directions for an hour, and the light of the atmosphere. The atmosphere tests take their
 * sun from the same controller that the clock tests check, so a wrong sun direction can fail both
 * groups.
 */
#include "kits/skyx/SkyX.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Ogre::Vector3;

Vector3 sunAt(float hour, float sunrise = 6, float sunset = 20) {
    SkyX::BasicController controller;
    controller.setTime({hour, sunrise, sunset});
    return controller.getSunDirection();
}

TEST(ColorGradient, BlendsBetweenTheNearestFramesInWhateverOrderTheyCame) {
    SkyX::ColorGradient gradient;
    EXPECT_EQ(gradient.getColor(0.5f), Vector3::ZERO);

    gradient.addCFrame({{0, 0, 8}, 0.75f});
    gradient.addCFrame({{4, 0, 0}, 0.25f});
    gradient.addCFrame({{0, 4, 0}, 0.5f});
    // The frames went in as 0.75, 0.25, 0.5, so insertion order must not matter. Position 0.3125
    // is a quarter of the way from 0.25 to 0.5 and gives 3/4 of {4,0,0} plus 1/4 of {0,4,0}, which
    // is {3,1,0}. Positions 0 and 2 lie outside the frames and take the colour of the nearest end.
    const std::pair<float, Vector3> cases[] = {{0, {4, 0, 0}},      {0.25f, {4, 0, 0}}, {0.3125f, {3, 1, 0}},
                                               {0.625f, {0, 2, 4}}, {0.75f, {0, 0, 8}}, {2, {0, 0, 8}}};
    for (const auto& [position, colour] : cases)
        EXPECT_EQ(gradient.getColor(position), colour) << position;
}

TEST(BasicController, TheSunIsUpExactlyBetweenSunriseAndSunsetAndNeverJumps) {
    // Starting at 0.05 keeps the samples off the whole hours, where the sun is on the horizon and
    // the sign of y would hang on rounding.
    for (float hour = 0.05f; hour < 24; hour += 0.1f) {
        EXPECT_EQ(sunAt(hour).y > 0, hour > 6 && hour < 20) << hour;
        // A day from 22 to 3 runs across midnight, hence the "or" in place of the "and".
        EXPECT_EQ(sunAt(hour, 22, 3).y > 0, hour > 22 || hour < 3) << hour;
        EXPECT_NEAR(sunAt(hour).length(), 1, 1e-5) << hour;
        // An even half turn over the ten hours of night moves about 0.031 per step, so 0.04 allows
        // that and no jump. The last step compares 23.95 with 24.05 and so covers midnight.
        EXPECT_LT(sunAt(hour).distance(sunAt(hour + 0.1f)), 0.04f) << hour;
    }
    EXPECT_GT(sunAt(13).y, 0.8f);
    EXPECT_LT(sunAt(6).dotProduct(sunAt(20)), -0.99f);
    // Equal sunrise and sunset make a day of no length, which must not turn into a division by
    // zero.
    EXPECT_FALSE(sunAt(6, 6, 6).isNaN());
}

TEST(BasicController, TheHourWrapsAtMidnightBothWays) {
    SkyX::BasicController controller;
    controller.setTime({23, 6, 20});
    controller.update(2.5f);
    EXPECT_EQ(controller.getTime(), Vector3(1.5f, 6, 20));
    EXPECT_GT(controller.getMoonDirection().y, 0);
    // 1.5 - 50 is -48.5, and three days have to be added to reach 23.5, so a single correction by
    // 24 would not do.
    controller.update(-50);
    EXPECT_EQ(controller.getTime().x, 23.5f);
}

TEST(Atmosphere, IsBlueOverheadPaleAtTheHorizonRedAtSunriseAndDarkAtNight) {
    const SkyX::AtmosphereManager atmosphere;
    const Vector3 zenith = atmosphere.getRadiance(Vector3::UNIT_Y, sunAt(10)).air;
    const Vector3 horizon = atmosphere.getRadiance(Vector3::UNIT_Z, sunAt(10)).air;
    const Vector3 sunrise = atmosphere.getRadiance(sunAt(6), sunAt(6)).air;
    const Vector3 night = atmosphere.getRadiance(Vector3::UNIT_Y, sunAt(1)).air;

    EXPECT_GT(zenith.z, 3 * zenith.x);
    EXPECT_GT(horizon.x, 3 * zenith.x);
    EXPECT_LT(horizon.z, 2 * horizon.x);
    EXPECT_GT(sunrise.x, 2 * sunrise.z);
    EXPECT_LT(night.length(), zenith.length() / 10);
}

TEST(Atmosphere, StaysFiniteInEveryDirectionEvenWithDegenerateOptions) {
    SkyX::AtmosphereManager::Options airless;
    // With equal radii the air has no thickness, and below there are no samples either, so a
    // division by one of them would surface as infinity or NaN.
    airless.OuterRadius = airless.InnerRadius;
    airless.NumberOfSamples = 0;
    for (const auto& options : {SkyX::AtmosphereManager::Options(), airless}) {
        SkyX::AtmosphereManager atmosphere;
        atmosphere.setOptions(options);
        for (float hour = 0; hour < 24; ++hour)
            for (const Vector3& direction : {Vector3::UNIT_Y, Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_X, sunAt(hour)}) {
                const auto radiance = atmosphere.getRadiance(direction, sunAt(hour));
                // One component that is not finite spoils the length, so this single check covers
                // both vectors.
                EXPECT_TRUE(std::isfinite((radiance.air + radiance.haze).length())) << hour << direction;
            }
    }
}

} // namespace
