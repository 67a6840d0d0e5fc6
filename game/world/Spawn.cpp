/*
 * Turns one placed entity into spawn-file text on a stream. Serialize asks the tracker for a mesh
 * definition only when bMeshDef is set, and puts what it finds ahead of the Entity block that
 * refers to it. The numbers all go through one formatter, the rotation after it has been folded
 * into a single turn.
 */
#include "game/world/Spawn.h"

#include "game/world/Arrays.h"

#include <OgreEntity.h>
#include <OgreMesh.h>

#include <cmath>

namespace {

void write(CKiv::Stream& stream, const std::string& text) {
    stream.Write(CKiv::STRING(text.c_str()));
}

std::string decimal(double number) {
    CKiv::STRING text;
    text.Format("%f", number);
    return text;
}

/// The same rotation as 0 to 360 degrees: outside parentheses the format has no minus sign, not even for -0.
double withoutSign(double degrees) {
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270, while -360 gives
    // -0, which isn't below 0 and needs abs to lose its sign.
    const double rest = std::fmod(degrees, 360);
    return rest < 0 ? rest + 360 : std::abs(rest);
}

const Ogre::Entity* entityOfDefinition(const CKiv::STRING& definition, Object_Tracker& tracker) {
    const Tracked_Object* tracked = tracker.LocateTrackedObject(definition);
    return tracked ? tracked->m_p_object->m_p_entity3d : nullptr;
}

} // namespace

MeshDef::~MeshDef() {
    deleteRecords(BillBoards);
}

void Spawn::Serialize(CKiv::Stream& stream, Object_Tracker& tracker) {
    const std::string mesh = meshfile;
    if (const Ogre::Entity* entity = bMeshDef ? entityOfDefinition(meshfile, tracker) : nullptr)
        write(stream, "MeshDef " + mesh + " {\n\tMesh " + entity->getMesh()->getName() + "\n}\n");

    write(stream, "Entity " + std::string(name) + " {\n");
    write(stream, (bMeshDef ? "MeshDef " : "Mesh ") + mesh + "\n");
    write(stream, "Position (" + decimal(position.GetX()) + "," + decimal(position.GetY()) + "," +
                      decimal(position.GetZ()) + ")\n");
    write(stream, "Rotation " + decimal(withoutSign(ry)) + "\n");
    write(stream, "Scale " + decimal(scale) + "\n");
    write(stream, "}\n\n\n\n");
}
