/*
 * Defines the one map object, which lives until the program ends.
 */
#include "game/world/QuelmEnviron.h"

Quelm_Map GlobalMap;
