/*
 * Finds the number for a caught exception by testing its dynamic type against a table, from the
 * first entry to the last, and returns the number paired with the first match.
 */
#include "game/world/EngineError.h"

#include <OgreException.h>

namespace {

// The pointer form of dynamic_cast yields null on a mismatch, where the reference form would
// throw. Types derived from Kind match too.
template <class Kind>
bool is(const std::exception& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

// A type can't be stored in a table, so each entry holds the instance of is() that tests for it.
struct ErrorKind {
    bool (*is)(const std::exception&);
    int number;
};

// The engine throws one type for each of its codes.
constexpr ErrorKind ErrorKinds[] = {
    {is<Ogre::IOException>, Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE},
    {is<Ogre::InvalidStateException>, Ogre::Exception::ERR_INVALID_STATE},
    {is<Ogre::InvalidParametersException>, Ogre::Exception::ERR_INVALIDPARAMS},
    {is<Ogre::RenderingAPIException>, Ogre::Exception::ERR_RENDERINGAPI_ERROR},
    {is<Ogre::ItemIdentityException>, Ogre::Exception::ERR_DUPLICATE_ITEM},
    {is<Ogre::FileNotFoundException>, Ogre::Exception::ERR_FILE_NOT_FOUND},
    {is<Ogre::InternalErrorException>, Ogre::Exception::ERR_INTERNAL_ERROR},
    {is<Ogre::RuntimeAssertionException>, Ogre::Exception::ERR_RT_ASSERTION_FAILED},
    {is<Ogre::UnimplementedException>, Ogre::Exception::ERR_NOT_IMPLEMENTED},
    {is<Ogre::InvalidCallException>, Ogre::Exception::ERR_INVALID_CALL},
};

} // namespace

int engineErrorNumber(const std::exception& error) {
    for (const ErrorKind& kind : ErrorKinds)
        if (kind.is(error))
            return kind.number;
    return Ogre::Exception::ERR_INTERNAL_ERROR;
}
