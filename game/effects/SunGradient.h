#pragma once

#include "kits/skyx/ColorGradient.h"

/// The colour of sunlight by the sun's height: 0 is straight below, 0.5 on the horizon, 1 straight overhead.
SkyX::ColorGradient makeSunGradient();
