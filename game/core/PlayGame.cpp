/*
 * Runs the game once, then repeats the teardown until the engine's root is gone, turning
 * exceptions into messages and a failure code.
 */
#include "game/core/PlayGame.h"

#include "game/core/QuelmApplication.h"

#include <OgreException.h>

#include <cstdlib>
#include <iostream>

namespace {

/// False, after a message, when the work throws.
template <class Work>
bool guarded(Work work) {
    const auto fail = [](const std::string& reason) {
        std::cerr << "quelmgame: " << reason << std::endl;
        return false;
    };
    try {
        work();
        return true;
    } catch (const Ogre::Exception& error) {
        return fail(error.getDescription());
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("unknown error");
    }
}

} // namespace

int playGame(QuelmApplication& game) {
    bool failed = !guarded([&] { game.go(); });
    // Runs after a failed game too, but not when no root was made. An earlier failure stays
    // recorded through later rounds.
    while (!game.IsShutDown())
        failed |= !guarded([&] { game.shutdown(); });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
