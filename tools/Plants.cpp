// Trees, woods, grass, flowers and stones. A clump is placed by the ground under its middle, so whatever stands in one
// reaches far enough down to meet a slope.

#include "tools/Media.h"
#include "tools/MeshFile.h"
#include "tools/Noise.h"

#include <cmath>

using namespace palette;

namespace {

// How far trunks run below the ground. The smallest tree in a wood still keeps 60 * 0.75 * 0.8 =
// 36 of it.
constexpr float RootDepth = 60;

/// Copies of a thing spread evenly over a disc, along a sunflower's spiral, each with a size and a turn of its own.
Model scatter(int count, float radius, unsigned seed, const std::function<Model(Dice&)>& make) {
    // Everything random in the clump comes from this one sequence, so an extra roll in make
    // changes all the copies after it.
    Dice dice(seed);
    Model clump;
    for (int index = 0; index < count; ++index) {
        // The square root gives each copy a ring of equal area. Of 4 copies in a radius of 10, the
        // first lands between 0 and 5 and the last between 8.7 and 10.
        const float out = radius * std::sqrt((index + dice.roll()) / count);
        const float size = dice.roll(0.75f, 1.2f);
        const float bearing = 137.5f * index + dice.roll(-20, 20);
        // Size and first turn apply while the copy still stands on the origin, so they leave its
        // distance alone. The last turn comes after the move and swings the copy round the middle
        // to its bearing.
        clump += make(dice).scaled(size).turned(67.0f * index).moved(out, 0, 0).turned(bearing);
    }
    return clump;
}

/// Darker toward the bottom, where less of the sky reaches.
Model shaded(const Model& crown, const Colour& colour, float bottom, float top) {
    // The shade keeps more of the blue than of the red, as light from the sky does.
    return crown.faded(colour * Colour(0.6f, 0.7f, 0.8f), top, bottom).mottled(0.08f);
}

Model trunk(int sides, float radius, float height, const Colour& colour) {
    // Tapers from the buried foot to the top, so that it is about as thick as asked where it meets
    // the ground: for the pine, 4 - 2.6 * 60 / 80 = 2.05.
    return lathe(sides, {{radius * 2, -RootDepth}, {radius * 0.7f, height}}, colour);
}

Model pine() {
    Model tree = trunk(5, 2, 20, bark);
    for (float tier : {0, 1, 2, 3}) {
        // Tiers start 11 apart but are 22 tall, so each covers the tip of the one below. The
        // lowest spans 14 to 36 with a radius of 17, the highest 47 to 69 with 6.8.
        const float base = 14 + 11 * tier;
        const Colour colour = mix(needles, leaves, 0.12f * tier);
        const Model cone = lathe(7, {{0, base + 3}, {17 - 3.4f * tier, base}, {0, base + 22}}, colour);
        tree += shaded(cone, colour, base - 4, base + 12).turned(25 * tier).roughened(0.9f, 1);
    }
    return tree;
}

// The shading is measured from the middle of the lump, so a crown must be moved into the tree only
// after it is made.
Model crown(float radius, const Colour& colour, unsigned seed) {
    return shaded(lump(radius, colour, seed), colour, -radius, radius / 2);
}

Model oak(const Colour& colour) {
    // The bough leans while its foot is on the origin and is lifted afterwards, which keeps the
    // foot inside the trunk.
    const Model bough = lathe(4, {{1.6f, 0}, {0.8f, 18}}, bark).rolled(42).moved(0, 13, 0);
    return trunk(6, 2.6f, 34, bark) + bough + bough.moved(0, 4, 0).turned(160) + crown(18, colour, 1).moved(0, 42, 0) +
           crown(12, colour * 1.1f, 2).moved(-15, 31, 2) + crown(13, colour * 0.92f, 3).moved(14, 34, 5);
}

Model birchTree(const Colour& colour) {
    return trunk(5, 1.2f, 34, birch) + crown(11, colour, 4).scaled(1, 1.4f, 1).moved(0, 36, 0) +
           crown(7, colour * 1.08f, 5).moved(6, 25, 2);
}

// The trees of a wood have a third of the faces of those that stand alone.

Model woodPine(Dice& dice) {
    const Colour colour = mix(needles, leaves, dice.roll(0, 0.35f));
    const Model cones =
        lathe(5, {{0, 19}, {17, 16}, {0, 48}}, colour) + lathe(5, {{11.5f, 35}, {0, 68}}, colour * 1.1f);
    return trunk(3, 2.2f, 20, bark) + shaded(cones, colour, 8, 44);
}

Model woodTree(Dice& dice, const Colour& from, const Colour& to, const Colour& wood) {
    // A statement of its own fixes the colour's roll before the one for the crown's seed.
    const Colour colour = mix(from, to, dice.roll());
    return trunk(3, 2.2f, 30, wood) + crown(18, colour, unsigned(dice.roll(0, 99))).scaled(1, 1.1f, 1).moved(0, 37, 0);
}

Model mixedTree(Dice& dice) {
    return dice.roll() < 0.3f ? woodPine(dice) : woodTree(dice, leaves, mix(leaves, straw, 0.4f), bark);
}

Model autumnTree(Dice& dice) {
    return dice.roll() < 0.2f ? woodPine(dice) : woodTree(dice, amber, rust, birch);
}

Model bush(Dice& dice) {
    return crown(6, mix(needles, leaves, dice.roll(0.4f, 1)), 6).moved(0, 1.5f, 0);
}

Model boulder(float radius, unsigned seed) {
    // Tipping comes before fading, so the moss gathers at the foot whichever way the lump leans.
    // With a radius of 13 it begins at 4.3 and is full at -4.3.
    return lump(radius, stone, seed).tipped(25).mottled(0.1f).faded(mix(stone, moss, 0.7f), radius / 3, -radius / 3);
}

Model blade(float width, float height, const Colour& colour) {
    // The flipped copy makes the blade visible from behind. The width is measured from the middle,
    // so 0.55 gives a foot 1.1 across, and the foot sinks 1 into the ground.
    const Model side = polygon({{-width, -1, 0}, {width, -1, 0}, {0, height, 0}}, colour);
    return side + side.flipped();
}

Model tuft(Dice& dice) {
    const Model leaf = blade(0.55f, 2.6f, grass).faded(mix(grass, straw, dice.roll(0.1f, 0.5f)), 0, 2.6f);
    return leaf.tipped(20).moved(0, 0, 0.3f).ringed(4);
}

Model flower(Dice& dice, const Colour& petals) {
    // The fade would end at 0.9 but the tip is at 0.55, so it turns only about 0.6 of the way to
    // gold.
    const Model bloom = lathe(5, {{0.8f, 0}, {0, 0.55f}}, petals).faded(gold, 0, 0.9f);
    return blade(0.2f, 2.3f, leaves) + bloom.tipped(dice.roll(5, 30)).moved(0, 1.8f, 0);
}

Model flowerBed(const Colour& petals, unsigned seed) {
    // Takes two seeds, the given one and the next, so beds that are to differ throughout need
    // seeds at least 2 apart.
    return scatter(14, 13, seed, [&](Dice& dice) { return flower(dice, petals); }) + scatter(8, 19, seed + 1, tuft);
}

// Rolls nothing: the parameter is there because scatter hands its dice to whatever it calls.
Model toadstool(Dice&) {
    return lathe(4, {{0.6f, -2}, {0.35f, 2}}, plaster) + lathe(6, {{1.7f, 1.7f}, {1.1f, 2.6f}, {0, 2.9f}}, red);
}

/// A stretch of stepping stones along z, 40 long.
Model path() {
    Dice dice(7);
    Model stones;
    for (int step = 0; step < 5; ++step) {
        const Model slab = lathe(6, {{3.2f, -1}, {2.6f, 0.4f}, {0, 0.5f}}, mix(marble, stone, dice.roll()));
        // The stones lie at z from -16 to 16, 8 apart. That leaves 4 at either end, so stretches
        // laid end to end keep the spacing.
        stones += slab.turned(23.0f * step).scaled(1.2f, 1, 1).moved(step % 2 ? 1.6f : -1.6f, 0, 8.0f * (step - 2));
    }
    return stones;
}

} // namespace

void makePlants(const Folder& meshes) {
    saveMesh(meshes / "pine.mesh", pine());
    saveMesh(meshes / "oak.mesh", oak(leaves));
    saveMesh(meshes / "maple.mesh", oak(rust));
    saveMesh(meshes / "birch.mesh", birchTree(amber));
    // The final scale shrinks the spacing along with the trees: a radius of 80 becomes 64.
    saveMesh(meshes / "pinewood.mesh", scatter(12, 80, 1, woodPine).scaled(0.8f));
    saveMesh(meshes / "mixedwood.mesh", scatter(10, 80, 2, mixedTree).scaled(0.8f));
    saveMesh(meshes / "autumnwood.mesh", scatter(9, 75, 3, autumnTree).scaled(0.8f));
    saveMesh(meshes / "bushes.mesh", scatter(3, 9, 4, bush));

    saveMesh(meshes / "boulder.mesh", boulder(13, 1).moved(0, 4, 0) + boulder(6, 2).moved(12, 0, 7));
    saveMesh(meshes / "crag.mesh", boulder(20, 3).scaled(1, 2, 1) + boulder(16, 4).scaled(1, 1.5f, 1).moved(20, 0, 8) +
                                       boulder(14, 5).moved(-17, 0, 10));
    saveMesh(meshes / "path.mesh", path());

    saveMesh(meshes / "grass.mesh", scatter(22, 28, 5, tuft));
    saveMesh(meshes / "daisies.mesh", flowerBed(plaster, 6));
    saveMesh(meshes / "poppies.mesh", flowerBed(red, 8));
    saveMesh(meshes / "asters.mesh", flowerBed(violet, 10));
    saveMesh(meshes / "toadstools.mesh", scatter(4, 6, 12, toadstool));
}
