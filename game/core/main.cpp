#include "game/core/QuelmGame.h"

#include <OgreException.h>

#include <cstdlib>
#include <iostream>

namespace {

int fail(const std::string& reason) {
    std::cerr << "quelmgame: " << reason << std::endl;
    return EXIT_FAILURE;
}

} // namespace

int main() {
    // Outlives the handlers: an exception from one of the engine's plug-ins can't even be destroyed once that is
    // unloaded.
    QuelmGame game;
    try {
        game.go();
        return EXIT_SUCCESS;
    } catch (const Ogre::Exception& error) {
        return fail(error.getDescription());
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("unknown error");
    }
}
