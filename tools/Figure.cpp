// Sinbad: a sailor in a turban, as tall as the player.

#include "tools/Media.h"
#include "tools/MeshFile.h"

#include <cmath>

using namespace palette;
using Ogre::Vector3;

namespace {

// The values index the list of pivots in makeFigure()'s rig, so the two must keep the same order.
enum Bone : unsigned short { Feet, Head, LeftArm, RightArm };

// Each joint serves twice, as the place where a part is put and as the pivot of its bone, so the
// part turns about its own root. The figure faces +z, which puts its left at +x.
const Vector3 Neck(0, 8.6f, 0);
const Vector3 LeftShoulder(1.75f, 8, 0);
const Vector3 RightShoulder(-1.75f, 8, 0);

Model body() {
    const Model slipper = box(1, 0.6f, 1.9f, red).moved(0, -0.1f, 0.35f);
    const Model leg = lathe(6, {{0.4f, 0.4f}, {1, 1.6f}, {0.9f, 4.6f}}, plaster);
    const Model sash = lathe(8, {{1.65f, 4.2f}, {1.6f, 5.3f}}, red);
    const Model vest = lathe(8, {{1.5f, 5.3f}, {1.9f, 8.1f}, {0, 8.9f}}, teal);
    // Lies just in front of the vest and slants with it: z goes from 1.14 to 1.38 as the vest
    // widens upward.
    const Model shirt = polygon({{0, 5.6f, 1.14f}, {0.6f, 8.1f, 1.38f}, {-0.6f, 8.1f, 1.38f}}, plaster);
    const Model buckle = box(0.7f, 0.7f, 0.2f, gold).moved(0, 4.4f, 1.2f);
    return (slipper + leg).moved(0.8f, 0, 0).paired() + (sash + vest).scaled(1, 1, 0.75f) + shirt + buckle;
}

Model head() {
    const Model face = lathe(6, {{0.6f, 0}, {1.15f, 0.6f}, {1.15f, 2}}, skin);
    const Model eyes = box(0.22f, 0.32f, 0.1f, night).moved(0.38f, 1.2f, 1).paired();
    const Model nose = box(0.3f, 0.45f, 0.35f, skin * 0.9f).moved(0, 0.8f, 1.1f);
    const Model beard = lathe(4, {{0, -0.8f}, {0.95f, 0.6f}, {0, 0.7f}}, bark * 0.6f).moved(0, 0, 0.6f);
    const Model turban = lathe(8, {{1, 1.7f}, {1.6f, 2.2f}, {1.4f, 3}, {0, 3.6f}}, plaster);
    const Model plume = lathe(4, {{0, 2}, {0.35f, 2.5f}, {0, 4.4f}}, red).moved(0, 0, 1.4f);
    return face + eyes + nose + beard + turban + plume;
}

/// Hangs from the origin.
Model arm() {
    const Model sleeve = lathe(5, {{0.35f, -3}, {0.65f, -2.2f}, {0.55f, 0}, {0, 0.4f}}, plaster);
    return sleeve + lathe(5, {{0, -4}, {0.45f, -3.5f}, {0.3f, -2.9f}}, skin);
}

// The sine is back at its start after a whole turn, so a whole number of turns lets the animation
// loop without a jump.
Ogre::Quaternion swing(const Vector3& axis, float middle, float reach, float turns) {
    return {Ogre::Degree(middle + reach * std::sin(turns * Ogre::Math::TWO_PI)), axis};
}

Ogre::Quaternion waving(unsigned short bone, float phase) {
    switch (bone) {
    case Head:
        return swing(Vector3::UNIT_Y, 0, 14, phase);
    case LeftArm:
        return swing(Vector3::UNIT_X, 0, 10, phase);
    case RightArm:
        // Turning by -120 lifts the hanging arm up and outward, and a reach of 24 takes it between
        // -144 and -96, three times in each run of the animation.
        return swing(Vector3::UNIT_Z, -120, 24, 3 * phase);
    default:
        return swing(Vector3::UNIT_Z, 0, 2, phase);
    }
}

} // namespace

void makeFigure(const Folder& meshes) {
    const Model figure = body() + head().moved(Neck).onBone(Head) +
                         arm().rolled(14).moved(LeftShoulder).onBone(LeftArm) +
                         arm().rolled(-14).moved(RightShoulder).onBone(RightArm);
    const Rig rig{{Vector3::ZERO, Neck, LeftShoulder, RightShoulder}, {{"Wave", 3, waving}}};
    saveMesh(meshes / "Sinbad.mesh", figure, rig);
}
