#pragma once

// The engine marks cameras and lights without a scene node as deprecated. The game places them that way on purpose;
// these two bracket such calls.
#define QUELM_DEPRECATED_BEGIN                                                                                         \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define QUELM_DEPRECATED_END _Pragma("GCC diagnostic pop")
