#pragma once

#include "tools/Model.h"

// Things that are found both above and below the ground. Each stands on the origin.

/// A glowing flame, `height` tall.
Model fire(float height, const Colour& colour = palette::flame);
/// A cluster of glowing crystals, about 14 tall.
Model crystals(const Colour& colour);
/// A bowl of fire on a foot, 12 tall with its flame.
Model brazier(const Colour& flameColour);
Model column(float height, const Colour& colour = palette::marble);
Model barrel();
/// Three crates in a stack.
Model crates();
