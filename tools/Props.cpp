/*
 * Builds props from parts made at the origin, whose copies are then leaned, turned and moved into
 * place. Parts overlap where they meet, so that no gap shows between them. The brazier takes its
 * flame from the same function that makes a fire on its own.
 */
#include "tools/Props.h"

#include "tools/Noise.h"

using namespace palette;

Model fire(float height, const Colour& colour) {
    const Model tongue = lathe(5, {{0, 0}, {0.26f, 0.25f}, {0, 1}}, mix(colour, candle, 0.8f)).faded(colour, 0, 0.6f);
    // The tongue is 1 tall until the last scaling. The side tongues lean and reach only about
    // 0.59, so the middle one sets the height.
    return (tongue + tongue.scaled(0.65f).rolled(24).ringed(3)).scaled(height).madeOf(Surface::Glowing);
}

Model crystals(const Colour& colour) {
    const Model shard =
        lathe(5, {{1.1f, -2}, {2, 10}, {0, 14}}, colour).faded(colour * Colour(0.3f, 0.35f, 0.6f), 12, -4);
    // Each shard leans before it turns, which sends them in different directions.
    const Model cluster = shard.rolled(5) + shard.scaled(0.7f).rolled(32).turned(20) +
                          shard.scaled(0.55f).rolled(40).turned(150) + shard.scaled(0.45f).rolled(48).turned(260);
    return cluster.mottled(0.25f).madeOf(Surface::Glowing);
}

Model brazier(const Colour& flameColour) {
    // The flame starts at 6, under the bowl's floor at 6.5, and ends at 12.
    return lathe(6, {{2.4f, -2}, {0.6f, 2}, {0.6f, 4.5f}, {3.2f, 7}, {0, 6.5f}}, iron) +
           fire(6, flameColour).moved(0, 6, 0);
}

Model column(float height, const Colour& colour) {
    // The shaft needs a height above 4 to have any length.
    const Model shaft = lathe(8, {{3.6f, 2}, {3, height - 2}}, colour).mottled(0.06f);
    return box(8, 8, 8, stone).moved(0, -5, 0) + shaft + box(8, 2, 8, colour).moved(0, height - 2, 0);
}

Model barrel() {
    const Model staves = lathe(8, {{3.2f, -1.5f}, {4.2f, 3}, {4.2f, 7}, {3.4f, 10}, {0, 9.7f}}, timber).mottled(0.1f);
    const Model hoop = lathe(8, {{4.35f, 0}, {4.35f, 0.7f}}, iron);
    return staves + hoop.moved(0, 2.6f, 0) + hoop.moved(0, 6.7f, 0);
}

Model crates() {
    const Model batten = polygon({{-3, -0.5f, 0}, {3, -0.5f, 0}, {3, 0.5f, 0}, {-3, 0.5f, 0}}, bark * 1.2f);
    const Model side = batten.moved(0, 2.5f, 0) + batten.moved(0, -2.5f, 0) + batten.rolled(42);
    // The battens stand 0.2 in front of the crate's faces, which lie at 3.
    const Model crate = box(6, 6, 6, timber) + side.moved(0, 3, 3.2f).ringed(4);
    return (crate.moved(-3.4f, 0, 0) + crate.turned(12).moved(3.6f, 0, 0) + crate.turned(-20).moved(0, 6, 0))
        .moved(0, -0.6f, 0);
}
