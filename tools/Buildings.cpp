// What people have put up out of doors, and the two dungeon entrances. Walls go on below the ground, to meet a slope.

#include "tools/Impostors.h"
#include "tools/Media.h"
#include "tools/MeshFile.h"
#include "tools/Noise.h"
#include "tools/Props.h"

using namespace palette;
using Ogre::Vector3;

namespace {

/// A triangular block with its ridge along z.
Model gable(float width, float height, float depth, const Colour& colour) {
    // One end and one slope are drawn, and the half turn of ringed(2) supplies the other two. The
    // corners run anticlockwise as seen from outside, which decides the way a face looks.
    const float x = width / 2;
    const float z = depth / 2;
    const Model end = polygon({{-x, 0, z}, {x, 0, z}, {0, height, z}}, colour);
    const Model slope = polygon({{x, 0, z}, {x, 0, -z}, {0, height, -z}, {0, height, z}}, colour);
    return (end + slope).ringed(2) + polygon({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, colour * 0.6f);
}

Model window() {
    return box(5.4f, 5.4f, 0.8f, bark) + box(4, 4, 1.4f, candle).moved(0, 0.7f, 0).madeOf(Surface::Glowing);
}

Model cottage() {
    const Model walls = box(31, 13, 41, stone).moved(0, -10, 0) + box(30, 14, 40, plaster).moved(0, 3, 0) +
                        gable(30, 14, 40, plaster).moved(0, 17, 0);
    // The slabs follow the gable, whose slope is atan(14 / 15), about 43 degrees. Half a slab
    // reaches 12.25 * cos 43, about 9, to either side of x = 8.6, so it runs just past the ridge
    // and out to 17.6, beyond the walls at 15. Another size of gable needs another angle and
    // position.
    const Model roof = box(24.5f, 1.6f, 45, tiles).rolled(-43).moved(8.6f, 22.9f, 0).paired();
    const Model posts = box(1.8f, 14, 1.8f, bark).moved(14.6f, 3, 19.6f).paired().ringed(2);
    const Model beam = box(31, 1.3f, 41, bark).moved(0, 16, 0);
    const Model front =
        box(7, 15, 1.6f, teal).moved(-5, -2, 20.3f) + window().moved(7, 7, 20) + window().moved(0, 19.5f, 20);
    const Model sides = window().moved(9, 7, 15).paired().turned(90).paired();
    // The chimney starts at 22, inside the roof: at its outer edge, x = 9.5, the gable is still
    // 22.1 high.
    return walls + roof + posts + beam + front + sides + box(5, 13, 5, stone).moved(7, 22, -10);
}

// Both the place of the wheel in the mesh and the pivot of bone 1. If the two differed, the sails
// would swing round a point off their axle.
const Vector3 MillHub(0, 62, 17);

Model windmill() {
    const Model tower = lathe(8, {{21, -14}, {19, 8}}, stone) + lathe(8, {{19, 8}, {12, 56}}, plaster) +
                        lathe(8, {{12, 56}, {15, 55}, {11, 67}, {0, 76}}, tiles);
    const Model openings = box(8, 18, 3, bark).moved(0, -4, 17.6f) + window().tipped(-8).moved(0, 30, 14.8f).ringed(4);
    const Model sail = box(1.4f, 44, 1.2f, bark) + box(9, 32, 0.5f, birch).moved(5.2f, 11, 0);
    // ringed() copies around the vertical axis, so the wheel is made lying flat, with its hub
    // upright, and then tipped as a whole to face +z. That lays its axle along the axis that
    // turning() uses.
    const Model wheel = (sail.tipped(90).ringed(4) + lathe(5, {{2.2f, -8}, {2.2f, 1}, {0, 3}}, bark)).tipped(90);
    return tower.mottled(0.04f) + openings + wheel.moved(MillHub).onBone(1);
}

// One phase is a full revolution, so the end of the animation joins its beginning.
Ogre::Quaternion turning(unsigned short bone, float phase) {
    return {Ogre::Degree(bone == 1 ? 360 * phase : 0), Vector3::UNIT_Z};
}

Model watchtower() {
    const Model wall = lathe(8, {{18, -20}, {14, 56}, {18, 61}, {18, 67}, {0, 67}}, stone).mottled(0.1f);
    const Model merlons = box(7, 5, 2.5f, stone).moved(0, 67, 15.2f).ringed(8);
    const Model slits = box(2, 8, 2, night).moved(0, 38, 13).ringed(4) + box(8, 20, 3, bark).moved(0, -6, 14.8f);
    const Model pennant = polygon({{0, 84, 0}, {16, 88, 2}, {0, 92, 0}}, red);
    return wall.faded(mix(stone, moss, 0.6f), 30, -20) + merlons + slits + box(0.9f, 25, 0.9f, bark).moved(0, 67, 0) +
           pennant + pennant.flipped();
}

/// The game hangs an impostor of 25 by 25 at (10, 10, 10) from the node, so that is where the well's middle is.
Model well() {
    // The profile goes up the outside, over the rim and down the inside to 3, where the water
    // begins at the same radius. The order matters: a profile drawn upward faces outward, and one
    // drawn downward faces the axis.
    const Model wall = lathe(8, {{7.4f, -2.5f}, {7, 5}, {5.2f, 5}, {5.2f, 3}}, stone).mottled(0.14f);
    const Model water = lathe(8, {{5.2f, 3}, {0, 3}}, teal);
    const Model frame =
        box(1.2f, 12, 1.2f, bark).moved(5.8f, 4, 0).paired() + box(12, 0.9f, 0.9f, timber).moved(0, 12, 0);
    const Model bucket =
        lathe(6, {{0, 7}, {1.1f, 7}, {1.5f, 9.2f}, {0, 8.8f}}, timber) + box(0.3f, 3.2f, 0.3f, straw).moved(0, 8.8f, 0);
    return (wall + water + frame + bucket + gable(13, 5, 16, tiles).turned(90).moved(0, 15, 0)).moved(10, 0, 10);
}

Model target() {
    Model disc = lathe(10, {{0, -1.2f}, {6.4f, -1.2f}, {6.4f, 0}, {5.6f, 0}}, straw);
    const Colour rings[] = {gold, red, plaster, teal};
    for (int ring = 0; ring < 4; ++ring)
        disc += lathe(10, {{1.4f * (ring + 1), 0}, {1.4f * ring, 0}}, rings[ring]);
    // Each leg hangs from the apex before it is splayed. The turn by 60 sends one leg straight
    // back and two to the front corners, clear of the disc. The feet end at 13 - 16 * cos 20,
    // about -2, below the grass.
    const Model legs = box(1, 16, 1, bark).moved(0, -16, 0).tipped(-20).turned(60).ringed(3).moved(0, 13, -4.6f);
    return disc.tipped(80).moved(0, 10, 0) + legs;
}

Model fence() {
    const Model post = box(1.3f, 11, 1.3f, bark).moved(0, -4, 0);
    const Model rail = box(30, 1, 0.6f, timber);
    return post + post.moved(14, 0, 0).paired() + rail.rolled(1).moved(0, 5, 0.8f) +
           rail.rolled(-1).moved(0, 2.4f, 0.8f);
}

Model lantern() {
    const Model post = box(1.2f, 21, 1.2f, bark).moved(0, -5, 0);
    const Model glass = lathe(4, {{0, 0}, {1.3f, 0}, {1.9f, 3}}, candle).faded(flame, 4, -3).madeOf(Surface::Glowing);
    return post + (glass + lathe(4, {{0, 3}, {2.8f, 3}, {0, 5}}, iron)).moved(0, 16, 0);
}

Model campfire() {
    const Model stones =
        lathe(4, {{2, -1.5f}, {1.3f, 1}, {0, 1.4f}}, stone).moved(0, 0, 4.6f).ringed(8).roughened(0.3f, 1);
    // A log of 5 leaned by 50 degrees reaches 5 * sin 50, about 3.8, inward from 3.2, so the three
    // cross just past the middle of the fire.
    const Model logs = box(1, 5, 1, bark).tipped(-50).moved(0, 0, 3.2f).ringed(3);
    return stones.mottled(0.1f) + logs + fire(7);
}

Model menhir() {
    const Model slab = lathe(5, {{5.5f, -8}, {6, 9}, {4, 25}, {0, 28}}, stone).scaled(1, 1, 0.65f).roughened(0.9f, 2);
    return slab.mottled(0.1f).faded(mix(stone, moss, 0.7f), 12, -6);
}

/// Lines the pit that the game digs for an entrance. The game sinks the mesh by 1.2 times its height, 8.4 here, and
/// lowers the ground by as much out to a radius of 35. So the mesh begins above its origin, and its rim, which covers
/// the ragged edge of the pit, ends up just above the grass.
Model stairwell(int sides, const Colour& colour) {
    // The sink follows from the height of this profile: 9.2 - 2.2 = 7, and 7 * 1.2 = 8.4. The rim
    // ends up at 0.8 and the bottom at -6.2, and a change to the highest or lowest point shifts
    // the whole mesh. The first point, at radius 46, ends 2.4 under the grass and hides the outer
    // edge.
    const Model steps = lathe(sides,
                              {{46, 6},
                               {42, 9.2f},
                               {27, 9.2f},
                               {27, 7.4f},
                               {22, 7.4f},
                               {22, 5.6f},
                               {17, 5.6f},
                               {17, 3.9f},
                               {12, 3.9f},
                               {12, 2.2f},
                               {0, 2.2f}},
                              colour);
    return steps.mottled(0.08f).faded(night, 10, 1.5f);
}

Model caveFloor() {
    return stairwell(10, stone * 0.8f).painted([](const Face&, const Corner& corner) {
        return mix(corner.colour, night * 2.5f, ramp(44, -10, corner.position.z));
    });
}

/// A hollow hill of rock over the pit, open toward +z.
Model caveMouth() {
    const Model outside = lathe(12, {{0, -66}, {34, -56}, {52, -28}, {52, 4}, {42, 28}, {31, 36}}, stone);
    // Drawn from the mouth backward, the opposite way to the outside, so that it faces into the
    // hollow. The two share the ring {31, 36}, which closes the lip.
    const Model inside = lathe(12, {{31, 36}, {30, 22}, {32, -8}, {0, -42}}, stone * 0.6f).faded(night * 2.5f, 40, 10);
    const Model hill = (outside + inside).tipped(90).roughened(3.6f, 3).scaled(1, 0.8f, 1);
    const Model weathered = hill.painted([](const Face& face, const Corner& corner) {
        return face.normal().y > 0.8f && face.centre().y > 28 ? moss : corner.colour;
    });
    const Model rocks = lump(12, stone, 4).moved(-43, 3, 30) + lump(9, stone, 5).moved(42, 2, 33) +
                        lump(13, stone, 6).scaled(1, 1.2f, 1).moved(20, 36, 4);
    return (weathered + rocks).mottled(0.12f).without([](const Face& face) { return face.centre().y < -22; });
}

/// A round temple over the pit, with a gap between its columns toward +z.
Model rotunda() {
    // Six columns stand 60 degrees apart. The turn by 30 puts +z midway between two; without it a
    // column would block the way in.
    const Model columns = column(36).moved(0, 0, 35).turned(30).ringed(6);
    const Model lintel = lathe(12, {{30, 36}, {41, 36}, {41, 41}, {43, 43}, {36, 44}}, marble).mottled(0.05f);
    const Model dome =
        lathe(12, {{36, 44}, {31, 55}, {18, 64}, {2, 67}, {0, 76}}, mix(teal, moss, 0.4f)).mottled(0.08f);
    // The last cone is drawn outward and down so that it faces the floor, as a ceiling under the
    // dome, and it ends at the lintel's inner edge, {30, 36}.
    return columns + lintel + dome + lathe(12, {{0, 50}, {30, 36}}, stone * 0.7f);
}

} // namespace

void makeBuildings(const Folder& meshes, const Folder& textures) {
    saveMesh(meshes / "cottage.mesh", cottage());
    // The first list gives the pivots in order of bone number, so MillHub has to stay second to
    // match onBone(1) and turning().
    saveMesh(meshes / "windmill.mesh", windmill(), {{Vector3::ZERO, MillHub}, {{"Turn", 14, turning}}});
    saveMesh(meshes / "watchtower.mesh", watchtower());
    saveMesh(meshes / "well.mesh", well());
    saveImpostors(textures, "well", well());

    saveMesh(meshes / "target.mesh", target());
    saveMesh(meshes / "fence.mesh", fence());
    saveMesh(meshes / "lantern.mesh", lantern());
    saveMesh(meshes / "campfire.mesh", campfire());
    saveMesh(meshes / "barrel.mesh", barrel());
    saveMesh(meshes / "crates.mesh", crates());
    saveMesh(meshes / "menhir.mesh", menhir());
    saveMesh(meshes / "column.mesh", column(24));
    saveMesh(meshes / "brazier.mesh", brazier(flame));
    saveMesh(meshes / "crystals.mesh", crystals(crystal));

    saveMesh(meshes / "cave_floor.mesh", caveFloor());
    saveMesh(meshes / "cave_mouth.mesh", caveMouth());
    saveMesh(meshes / "crypt_stairs.mesh", stairwell(12, marble));
    saveMesh(meshes / "crypt_rotunda.mesh", rotunda());
}
