// Loaded into the game before the engine, this makes the engine's shutdown fail: on its first call, and with
// QUELM_SHUTDOWN_FAILS=always on every call. Otherwise the engine's own shutdown runs.
#include <OgreException.h>
#include <OgreRoot.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

void Ogre::Root::shutdown() {
    static int calls = 0;
    const char* failures = std::getenv("QUELM_SHUTDOWN_FAILS");
    if (calls++ == 0 || (failures && std::strcmp(failures, "always") == 0))
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "the engine would not shut down");

    using Shutdown = void (*)(Ogre::Root*);
    static const auto shutdownOfTheEngine = reinterpret_cast<Shutdown>(dlsym(RTLD_NEXT, "_ZN4Ogre4Root8shutdownEv"));
    shutdownOfTheEngine(this);
}
