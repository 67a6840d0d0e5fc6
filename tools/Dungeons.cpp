// The cave and the crypt. There are no lamps for the engine to light them with, so their light is baked in.

#include "tools/FloorPlan.h"
#include "tools/Media.h"
#include "tools/MeshFile.h"
#include "tools/Noise.h"
#include "tools/Props.h"

#include <cmath>
#include <map>

using namespace palette;
using Ogre::Vector3;

namespace {

// The position is relative to the middle of a cell until litByItsLamps() adds the cell's place. A
// reach of 0, the default, means no lamp: every distance is at least 0, so the lamp is passed over
// before anything is divided by its reach.
struct Lamp {
    Colour colour = Colour::Black;
    float reach = 0;
    Vector3 position{0, 14, 0};
};

/// What a character of a floor plan stands for.
struct Fixture {
    Model model;
    Lamp lamp{};
};

struct Dungeon {
    std::string name;
    /// The turn from the plan to the world. A mesh that a zone had to turn would get a looser bounding box.
    float heading;
    FloorPlan plan;
    std::map<char, Fixture> legend;
    Colour gloom;
};

const Lamp Daylight{Colour(1.3f, 1.5f, 1.5f), 150, {0, 60, 0}};
const Lamp Torchlight{Colour(1.9f, 1.2f, 0.42f), 95};

/// Lights a model for the indoor materials, which double their vertex colours.
Model baked(const Model& model, const std::function<Colour(const Vector3& point, const Vector3& normal)>& light) {
    Model lit = model.painted([&](const Face& face, const Corner& corner) {
        // Halving cancels the doubling in the material and leaves room for light above 1: a colour
        // of 0.5 in a light of 1.6 is stored as 0.4 and shows as 0.8. Glowing faces keep their
        // colour whatever the light.
        if (face.surface == Surface::Glowing)
            return corner.colour;
        return corner.colour * light(corner.position, face.normal()) / 2;
    });
    for (Face& face : lit.faces)
        if (face.surface == Surface::Sunlit)
            face.surface = Surface::Indoor;
    return lit;
}

// Works in the coordinates of the plan, so the model must not have been turned yet. It gathers the
// lamps of the whole dungeon, not of one room, so light passes from room to room and two rooms
// agree where their meshes meet.
Model litByItsLamps(const Model& model, const Dungeon& dungeon) {
    std::vector<Lamp> lamps;
    for (FloorPlan::Cell cell : dungeon.plan.floorCells()) {
        if (const auto fixture = dungeon.legend.find(dungeon.plan.mark(cell)); fixture != dungeon.legend.end()) {
            lamps.push_back(fixture->second.lamp);
            lamps.back().position += dungeon.plan.centre(cell);
        }
    }
    return baked(model, [&](const Vector3& point, const Vector3& normal) {
        // Shape still has to show where no lamp reaches: a floor gets 1.25 times the gloom, a roof
        // 0.75, and walls that face +x or -x get 1.15 or 0.85.
        Colour light = dungeon.gloom * (1 + 0.25f * normal.y + 0.15f * normal.x);
        for (const Lamp& lamp : lamps) {
            const float distance = point.distance(lamp.position);
            if (distance >= lamp.reach || !dungeon.plan.inSight(point, lamp.position))
                continue;
            // The range from -0.9 to 0.9 lets light wrap around: a face side-on to the lamp still
            // gets half. At half its reach a lamp is down to 0.5 squared, a quarter, and it fades
            // to 0 at the limit, so no edge shows there.
            const float facing = normal.dotProduct((lamp.position - point).normalisedCopy());
            light += lamp.colour * std::pow(1 - distance / lamp.reach, 2.0f) * ramp(-0.9f, 0.9f, facing);
        }
        return light;
    });
}

/// For furniture, which a zone may stand anywhere.
Model litByTorches(const Model& model) {
    // Leaves the point out of account, so the result is the same for any place: cool from below,
    // warm toward one fixed direction.
    return baked(model, [](const Vector3&, const Vector3& normal) {
        return mix(Colour(0.4f, 0.38f, 0.5f), Colour(1.15f, 0.98f, 0.78f),
                   ramp(-0.8f, 1, normal.dotProduct({0.4f, 0.7f, 0.55f})));
    });
}

/// Each room is a mesh of its own, since a step is tested against the whole of every mesh that is near.
void save(const Folder& meshes, const Dungeon& dungeon, const Model& shell) {
    std::map<char, Model> rooms;
    // A face goes whole to the room nearest its centre, and a fixture to the room nearest its
    // cell, so neither is cut in two.
    for (const Face& face : shell.faces)
        rooms[dungeon.plan.roomAt(face.centre())].faces.push_back(face);
    for (FloorPlan::Cell cell : dungeon.plan.floorCells())
        if (const auto fixture = dungeon.legend.find(dungeon.plan.mark(cell)); fixture != dungeon.legend.end())
            rooms[dungeon.plan.roomAt(dungeon.plan.centre(cell))] += dungeon.plan.placed(fixture->second.model, cell);

    // Lighting comes before the turn, as lamps and lines of sight are worked out on the unturned
    // plan. Room 1 of the cave becomes cave_room1.mesh.
    for (const auto& [digit, room] : rooms)
        saveMesh(meshes / (dungeon.name + "_room" + digit + ".mesh"),
                 litByItsLamps(room, dungeon).turned(dungeon.heading));
}

// The roof faces down and the walls sideways, so this picks out the floor of a shell as built.
// eroded() therefore uses it before it moves any corner.
bool isFloor(const Face& face) {
    return face.normal().y > 0.99f;
}

/// Rounds the blocks of a shell off into rock: each corner moves to the middle of the walls and roof around it, and
/// then a little at random. The floor stays level.
Model eroded(Model shell) {
    // Whole numbers let corners that coincide share one key despite small rounding errors from the
    // turning of walls. Different corners of the cave's shell lie at least 17 apart, so they do
    // not fall together.
    const auto key = [](const Vector3& point) {
        return std::array{std::lround(point.x), std::lround(point.y), std::lround(point.z)};
    };
    // The first three parts add up the centres of the faces around a corner, and the fourth counts
    // them, since a Vector4 made from a Vector3 has 1 there.
    std::map<std::array<long, 3>, Ogre::Vector4> sums;
    for (const Face& face : shell.without(isFloor).faces)
        for (const Corner& corner : face.corners)
            sums.emplace(key(corner.position), Ogre::Vector4::ZERO).first->second += Ogre::Vector4(face.centre());

    // The floor is included this time, so its edge follows the foot of the walls. Corners amid the
    // floor have no sum and move only by the dice, which are given the old position so that faces
    // sharing a corner stay joined.
    for (Face& face : shell.faces) {
        for (Corner& corner : face.corners) {
            const auto sum = sums.find(key(corner.position));
            const Vector3 middle = sum == sums.end() ? corner.position : sum->second.xyz() / sum->second.w;
            const Vector3 moved = middle + Dice(corner.position, 1).offset() * 4;
            // Corners on the floor keep height 0. The lowest walls are 17 high with their centres
            // at 8.5, so without this their feet would rise to about that height and take the edge
            // of the floor along.
            corner.position = {moved.x, corner.position.y < 1 ? 0 : moved.y, moved.z};
        }
    }
    return shell;
}

Model dripstones(const Colour& colour) {
    const Model spike = lathe(5, {{6.5f, -1}, {3, 9}, {0, 24}}, colour).roughened(0.7f, 2).mottled(0.1f);
    const Model standing = spike + spike.scaled(0.6f).moved(8, 0, 3) + spike.scaled(0.35f).moved(-6, 0, 5);
    // The negative scale points the spikes downward. Beside a wall the roof is at 34, so their
    // roots, near 70, are hidden in the rock, and only the tips come through, at 68 - 24 * 1.9 =
    // 22.4 and 70 - 24 * 1.7 = 29.2.
    const Model hanging =
        spike.scaled(1.4f, -1.9f, 1.4f).moved(-7, 68, 12) + spike.scaled(1.1f, -1.7f, 1.1f).moved(5, 70, 17);
    return (standing + hanging).moved(0, 0, 11).madeOf(Surface::Rock);
}

Model glowcaps(const Colour& colour) {
    const Model cap = lathe(7, {{0, 12}, {7, 11}, {5, 14.5f}, {0, 16}}, colour).faded(colour * 0.5f, 15, 8);
    const Model one = lathe(5, {{1.8f, -1}, {1, 12}}, plaster) + cap.mottled(0.12f).madeOf(Surface::Glowing);
    return (one.rolled(6) + one.scaled(0.6f).rolled(-14).moved(8, 0, 4) + one.scaled(0.4f).moved(-7, 0, 5))
        .scaled(1.45f)
        .moved(0, 0, 14);
}

// White space ends a row, so the indentation is harmless but bare floor needs a '.'. Marks that
// the legend lacks, such as '2' or 'X', put nothing in the cell, though a digit still names a
// room.
constexpr char const* CavePlan = R"(
    #############.c.v.#############
    ###.m.m#####^.....^############
    ##m....^###v...8...c####.b.^###
    #^......m#^.........^##^.....##
    #m.......m.....C.....v.......b#
    #....3....6.........7.....4...#
    #m.............2............X.#
    #^........^.........^.........#
    ##m.....^#c.........v##b....b##
    ###.m.m####^.......^####..^.###
    ############v.....c############
    #############^...^#############
    #############..5.c#############
    #############c....#############
    ############^.....^############
    ###########b.......b###########
    ###########.........###########
    ###########....1....###########
    ###########^.......^###########
    ############.......############
    #############.^.b.#############
)";

void makeCave(const Folder& meshes) {
    const Colour rock = rgb(0xb4a8a4);
    const Dungeon cave{
        "cave",
        42.5f,
        FloorPlan(28, CavePlan),
        {
            {'1', {{}, Daylight}},
            {'^', {dripstones(marble * 1.3f)}},
            {'b', {brazier(flame).moved(0, 0, 12), Torchlight}},
            {'c', {crystals(crystal).scaled(1.3f).moved(0, 0, 13), {Colour(0.2f, 0.85f, 1.2f), 100}}},
            {'v', {crystals(rgb(0xf0a0ff)).scaled(1.6f).moved(0, 0, 13), {Colour(0.8f, 0.3f, 1.3f), 100}}},
            {'C', {crystals(crystal).scaled(3.6f), {Colour(0.5f, 1.5f, 1.9f), 150, {0, 26, 0}}}},
            {'m', {glowcaps(rgb(0xc8f868)), {Colour(0.25f, 0.8f, 0.45f), 100}}},
        },
        Colour(0.34f, 0.35f, 0.5f)};
    save(meshes, cave, eroded(cave.plan.shell(rock)).mottled(0.12f).madeOf(Surface::Rock));
}

Model sconce() {
    const Model holder = lathe(4, {{0, 9}, {1.5f, 15}, {0, 15}}, iron).tipped(14).moved(0, 0, -1.6f);
    return holder + fire(5).moved(0, 14, 2);
}

// The height of 34 is two storeys of the plan, which is where the roof lies beside a wall.
Model pilaster() {
    return column(34, stone).moved(0, 0, 2);
}

Model banner() {
    const Model cloth = polygon({{0, 7, 0}, {5, 11, 0}, {5, 29, 0}, {-5, 29, 0}, {-5, 11, 0}}, red * 0.6f);
    const Model badge = polygon({{0, 16, 0}, {2.8f, 20, 0}, {0, 24, 0}, {-2.8f, 20, 0}}, gold);
    return cloth.moved(0, 0, 0.6f) + badge.moved(0, 0, 0.9f) + box(13, 1, 2, iron).moved(0, 29, 0);
}

/// Two graves, one above the other, each with a candle.
Model niches() {
    const Model hollow = polygon({{-8, 0, 0}, {8, 0, 0}, {8, 5, 0}, {5, 8, 0}, {-5, 8, 0}, {-8, 5, 0}}, stone * 0.22f);
    const Model remains = lump(1.5f, plaster, 1).moved(-4, 1.3f, 1) + box(7, 0.9f, 1.4f, plaster).moved(1.4f, 0, 1);
    const Model grave = hollow.moved(0, 0, 0.3f) + box(18, 1.2f, 5, marble).moved(0, -1.2f, 0) + remains +
                        fire(2.4f, crystal).moved(6.6f, 0, 1.4f);
    return grave.moved(0, 5, 0) + grave.scaled(-1, 1, 1).moved(0, 18, 0);
}

constexpr char const* CryptPlan = R"(
    ##########itibiti##########
    ##########t.....t##########
    ##########b..X..b##########
    ##########i.....i##########
    ##########t..5..t##########
    ##########i.....i##########
    ###########i...i###########
    #inini#####t...t#####itibi#
    #n...n###i.......i###i...i#
    #n....iti.........iti....t#
    #n.3.........2.........4..#
    #n....ibi.........ibi....t#
    #n...n###i.......i###i...i#
    #inini###t.P...P.t###itibi#
    #########i.......i#########
    ###########i...i###########
    ###########t...t###########
    ##########i.....i##########
    ##########b.....b##########
    ##########t..1..t##########
    ##########b.....b##########
    ##########i.....i##########
    ##########intbtni##########
)";

void makeCrypt(const Folder& meshes) {
    const Dungeon crypt{"crypt",
                        270,
                        FloorPlan(24, CryptPlan),
                        {
                            {'1', {{}, Daylight}},
                            {'2', {{}, {Colour(0.9f, 0.7f, 0.45f), 170, {0, 40, 0}}}},
                            {'X', {{}, {Colour(0.5f, 1.2f, 1.3f), 110, {0, 30, 0}}}},
                            {'t', {sconce(), Torchlight}},
                            {'i', {pilaster()}},
                            {'P', {column(34, stone).scaled(1.5f)}},
                            {'b', {banner()}},
                            {'n', {niches(), {Colour(0.2f, 0.6f, 0.65f), 80}}},
                        },
                        Colour(0.4f, 0.44f, 0.56f)};
    // The shell is built twice, once in each colour, and the two filters are opposites, so each
    // face is kept exactly once.
    const Model floor = crypt.plan.shell(rgb(0x788490)).without(std::not_fn(isFloor)).madeOf(Surface::Flagstones);
    const Model walls = crypt.plan.shell(rgb(0x8c9088)).without(isFloor).madeOf(Surface::Masonry);
    save(meshes, crypt, floor + walls);
}

Model sarcophagus() {
    const Model dais = box(26, 2, 36, stone) + box(20, 2, 30, stone).moved(0, 2, 0);
    const Model coffin = box(11, 7, 22, marble).moved(0, 4, 0) + box(13, 1.6f, 24, marble).moved(0, 11, 0);
    const Model effigy = lump(2.2f, gold, 2).moved(0, 14.2f, -7) + box(5.5f, 2.4f, 14, gold).moved(0, 12.6f, 2);
    return dais + coffin + effigy + box(11.4f, 1, 22.4f, gold).moved(0, 8, 0) +
           brazier(crystal).moved(17, 1, 12).paired();
}

Model treasure() {
    const Model trunk = box(12, 6, 8, bark) + box(1.2f, 6.2f, 8.4f, iron).moved(4, -0.1f, 0).paired();
    // The lid is the trunk at 0.3 of its height. Moving it by 4 brings its back edge to the
    // origin, so the tipping hinges there, and only then is it lifted to the trunk's upper back
    // edge, at height 6 and z = -4. At 105 degrees it leans back past upright.
    const Model chest = trunk + trunk.scaled(1, 0.3f, 1).moved(0, 0, 4).tipped(-105).moved(0, 6, -4);
    const Model heap =
        lathe(7, {{5, 0}, {2.6f, 2}, {0, 3}}, gold).roughened(0.4f, 3).mottled(0.2f).madeOf(Surface::Glowing);
    return chest + heap.scaled(1.1f, 1, 0.75f).moved(0, 5.6f, 0) + heap.moved(9, -0.4f, 4) +
           heap.scaled(0.7f).moved(-9, -0.4f, 5);
}

Model urn() {
    const Model body = lathe(8, {{2, 0}, {4.2f, 5}, {3.8f, 8}, {1.8f, 10}, {2.8f, 11.5f}, {0, 10.5f}}, tiles);
    return body.faded(straw, 5, 14).mottled(0.06f);
}

} // namespace

void makeDungeons(const Folder& meshes) {
    makeCave(meshes);
    makeCrypt(meshes);
    saveMesh(meshes / "sarcophagus.mesh", litByTorches(sarcophagus()));
    saveMesh(meshes / "treasure.mesh", litByTorches(treasure()));
    saveMesh(meshes / "urn.mesh", litByTorches(urn()));
    // Crates and barrel need a second mesh beside the outdoor ones, because their light is part of
    // the colours of their corners.
    saveMesh(meshes / "stores.mesh", litByTorches(crates() + barrel().moved(12, 1.5f, 2)));
}
