/*
 * Throws an engine exception for each code from ERR_CANNOT_WRITE_TO_FILE to ERR_INVALID_CALL and
 * expects engineErrorNumber to find that code again through a plain std::exception reference.
 */
#include "game/world/EngineError.h"

#include <OgreException.h>
#include <gtest/gtest.h>

#include <typeinfo>

namespace {

TEST(EngineErrorTest, EveryTypeTheEngineThrowsGivesItsCode) {
    for (int code = Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE; code <= Ogre::Exception::ERR_INVALID_CALL; ++code) {
        SCOPED_TRACE(code);
        try {
            OGRE_EXCEPT(Ogre::Exception::ExceptionCodes(code), "thrown by the test");
        } catch (const std::exception& error) {
            EXPECT_EQ(engineErrorNumber(error), code);
        }
    }
    // An exception from outside the engine carries no such code and counts as ERR_INTERNAL_ERROR.
    EXPECT_EQ(engineErrorNumber(std::bad_cast()), Ogre::Exception::ERR_INTERNAL_ERROR);
}

} // namespace
