#pragma once

#include <exception>

/// The engine's code (Ogre::Exception::ExceptionCodes) for an error it threw. An exception tells its code only by its
/// type; one of another kind, the engine's plain base among them, counts as an internal error.
int engineErrorNumber(const std::exception& error);
