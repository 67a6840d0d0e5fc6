/*
 * Parses a spawn script: Load repeats LoadNext, which picks an entity, a sound or a mesh
 * definition by its keyword and calls the reader for the rest. Blocks and flag lists share
 * readKeywordsUntil, which looks ahead for the closing character and hands each keyword's number
 * to a callback. A record enters its list only when it has been read completely. An unknown word
 * throws through all the readers up to Load, which stops there. Use the mesh lookups after Load,
 * since a definition may follow the entity that names it.
 */
#include "game/world/Script_EnvironLoader.h"

#include "game/core/Log.h"
#include "game/world/Arrays.h"
#include "kivcore/CKiv_Value.h"

namespace {

// Each enum numbers the entries of the key table after it, so the two must keep the same order.
// The null ends the table, which is passed on without a length.
enum MainLoaderValue { MLV_ENTITY, MLV_SOUND, MLV_MESHDEF };
char const* const MainLoaderKeys[] = {"Entity", "Sound", "MeshDef", nullptr};

enum EntityLoaderValue {
    EV_MESH,
    EV_MESHDEF,
    EV_POSITION,
    EV_ROTATION,
    EV_SCALE,
    EV_ORIENTATION,
    EV_ANIMATION,
    EV_SOUND,
    EV_SHALLOWDUNGEON,
};
char const* const EntityKeys[] = {"Mesh",        "MeshDef",   "Position", "Rotation",       "Scale",
                                  "Orientation", "Animation", "Sound",    "ShallowDungeon", nullptr};

enum MeshDefLoaderValue { MDV_MESH, MDV_UPCLOSE };
char const* const MeshDefKeys[] = {"Mesh", "UpClose", nullptr};

// Back and Rear name the same side: values 5 and 6 both lead to rear in SideFlags, which is
// indexed by these values.
enum UpCloseValue { UCV_LEFT, UCV_RIGHT, UCV_TOP, UCV_BOTTOM, UCV_FRONT, UCV_BACK, UCV_REAR };
char const* const UpCloseKeys[] = {"Left", "Right", "Top", "Bottom", "Front", "Back", "Rear", nullptr};

enum AnimationValue { AV_ON, AV_OFF, AV_LOOP };
char const* const AnimationKeys[] = {"On", "Off", "Loop", nullptr};

/// The flag that each UpCloseValue sets.
bool UpCloseDef::*const SideFlags[] = {&UpCloseDef::left,  &UpCloseDef::right, &UpCloseDef::top, &UpCloseDef::bottom,
                                       &UpCloseDef::front, &UpCloseDef::rear,  &UpCloseDef::rear};

/// ':' ends a list of flags; '/' is no delimiter, so that file names may have folders.
constexpr char Delimiters[] = " =(*:-+\t\n\r";

/// Thrown at a word that is no keyword, which the script reader would offer again and again.
struct NoKeyword {};

} // namespace

Script_EnvironLoader::Script_EnvironLoader(CKiv::Stream& stream, Quelm_Zone* zone)
    : Script_Source(stream), mpZone(zone) {
    SetDeliminators(Delimiters);
}

// Pointers from LocateMeshDef end here, whereas the sounds live on in the zone.
Script_EnvironLoader::~Script_EnvironLoader() {
    deleteRecords(mSpawns);
    deleteRecords(mMeshDefs);
}

// Input that ends inside a statement still gives true: the statement is dropped, and the next
// LoadNext finds the end.
bool Script_EnvironLoader::Load(bool items) {
    mbItems = items;
    try {
        while (LoadNext()) {
        }
        return true;
    } catch (...) {
        logMessage("Environ Script Read Failure");
        return false;
    }
}

/// False at the end of the input.
bool Script_EnvironLoader::readKeyword(char const* const* table, int& keyword) {
    if (!MatchScriptKey(table, keyword, 1))
        return false;
    // Returning false would look like the end of the input, and Load would report success for a
    // file it had left half read.
    if (keyword < 0)
        throw NoKeyword();
    return true;
}

/// Hands each keyword to handle, which reads what follows it, until the next character to read is `end`; that one
/// stays unread. False when the input ends first.
template <class KeywordHandler>
bool Script_EnvironLoader::readKeywordsUntil(char end, char const* const* table, KeywordHandler handle) {
    char next = 0;
    while (ReadAheadScript_Character(next)) {
        if (next == end)
            return true;
        int keyword = 0;
        if (!readKeyword(table, keyword))
            return false;
        // The handler must read all that belongs to its keyword; a word left over would be taken
        // for the next keyword and could throw.
        handle(keyword);
    }
    return false;
}

/// Reads `name { lines }` and hands the keyword of each line to readLine, which reads the rest of it.
template <class LineReader>
bool Script_EnvironLoader::readBlock(CKiv::STRING& name, char const* const* table, LineReader readLine) {
    CKiv::STRING opening;
    if (!ReadScriptWord(name) || !ReadScriptWord(opening) || std::string(opening) != "{")
        return false;
    if (!readKeywordsUntil('}', table, readLine))
        return false;
    // The '}' is still unread; left there, it would reach LoadNext in the place of a keyword.
    SkipScriptLine();
    return true;
}

/// Reads `flags : name` and hands each flag to setFlag.
template <class FlagSetter>
bool Script_EnvironLoader::readFlagsAndName(char const* const* table, FlagSetter setFlag, CKiv::STRING& name) {
    if (!readKeywordsUntil(':', table, setFlag))
        return false;
    SkipScriptCharacter();
    return ReadScriptWord(name);
}

// Without a number the field keeps the value it had.
void Script_EnvironLoader::readFloat(float& number) {
    CKiv::Value value;
    if (ReadScript_Number(value))
        number = static_cast<float>(static_cast<double>(value));
}

bool Script_EnvironLoader::LoadNext() {
    int keyword = 0;
    if (!readKeyword(MainLoaderKeys, keyword))
        return false;

    switch (keyword) {
    case MLV_ENTITY: {
        auto spawn = std::make_unique<Spawn>();
        spawn->bItem = mbItems;
        // A spawn that is cut short, or interrupted by a throw, is freed by its unique_ptr and
        // does not enter the list.
        if (LoadEntity(spawn.get()))
            adoptRecord(mSpawns, std::move(spawn));
        break;
    }
    case MLV_SOUND:
        LoadSound();
        break;
    case MLV_MESHDEF:
        LoadMeshDef();
        break;
    }
    return true;
}

bool Script_EnvironLoader::LoadEntity(Spawn* spawn) {
    return readBlock(spawn->name, EntityKeys, [&](int keyword) { readEntityLine(keyword, *spawn); });
}

void Script_EnvironLoader::readEntityLine(int keyword, Spawn& spawn) {
    switch (keyword) {
    case EV_MESH:
    case EV_MESHDEF:
        // Both keywords fill meshfile; the flag tells LocateMeshfile whether to look that name up
        // as a definition. Of several such lines the last one counts.
        spawn.bMeshDef = keyword == EV_MESHDEF;
        ReadScriptWord(spawn.meshfile);
        break;
    case EV_POSITION:
        ReadScript_ArgumentList_3dTriplet(spawn.position);
        break;
    case EV_ROTATION:
        readFloat(spawn.ry);
        break;
    case EV_SCALE:
        readFloat(spawn.scale);
        break;
    case EV_ORIENTATION:
        ReadScript_ArgumentList_2dPair(spawn.xzOrientation);
        break;
    case EV_ANIMATION:
        LoadAnimationLine(&spawn);
        break;
    case EV_SOUND:
        ReadScriptWord(spawn.sound);
        break;
    case EV_SHALLOWDUNGEON:
        spawn.bShallowDungeon = true;
        break;
    }
}

bool Script_EnvironLoader::LoadMeshDef() {
    auto def = std::make_unique<MeshDef>();
    const auto readLine = [&](int keyword) {
        if (keyword == MDV_MESH)
            ReadScriptWord(def->meshfile);
        else
            LoadUpCloseLine(*def);
    };
    if (!readBlock(def->name, MeshDefKeys, readLine))
        return false;

    MeshDef* const kept = def.get();
    adoptRecord(mMeshDefs, std::move(def));
    // emplace keeps the first definition of a name; a later one is still owned by mMeshDefs but
    // not found.
    mMeshDefsByName.emplace(std::string(kept->name), kept);
    return true;
}

bool Script_EnvironLoader::LoadSound() {
    auto sound = std::make_unique<SoundDef>();
    if (!ReadScriptWord(sound->name) || !ReadScriptWord(sound->wav_filename))
        return false;
    // A name the zone already has keeps its first sound. The new one is freed, and the statement
    // still counts as read.
    if (!LocateSoundDef(sound->name))
        mpZone->AddSound(std::move(sound));
    return true;
}

bool Script_EnvironLoader::LoadUpCloseLine(MeshDef& def) {
    auto billboard = std::make_unique<UpCloseDef>();
    const auto setSide = [&](int side) { (*billboard).*SideFlags[side] = true; };
    if (!readFlagsAndName(UpCloseKeys, setSide, billboard->textureName))
        return false;
    adoptRecord(def.BillBoards, std::move(billboard));
    return true;
}

bool Script_EnvironLoader::LoadAnimationLine(Spawn* spawn) {
    auto animation = std::make_unique<AnimationDef>();
    animation->bOn = true;
    animation->bLoop = true; // No word switches it off, so "Loop" has nothing left to do.
    // The last On or Off wins: "On Off" ends with bOn false, and a line with neither leaves it
    // true.
    const auto setFlag = [&](int flag) {
        if (flag != AV_LOOP)
            animation->bOn = flag == AV_ON;
    };
    if (!readFlagsAndName(AnimationKeys, setFlag, animation->name))
        return false;
    // Set only after a complete line, so a line cut short leaves an earlier animation in place.
    spawn->mp_Animation = std::move(animation);
    return true;
}

MeshDef* Script_EnvironLoader::LocateMeshDef(const Spawn* spawn) const {
    const auto found = mMeshDefsByName.find(spawn->meshfile);
    return found == mMeshDefsByName.end() ? nullptr : found->second;
}

std::string Script_EnvironLoader::LocateMeshfile(const Spawn* spawn) const {
    if (!spawn->bMeshDef)
        return spawn->meshfile;
    const MeshDef* def = LocateMeshDef(spawn);
    return def ? std::string(def->meshfile) : std::string();
}

SoundDef* Script_EnvironLoader::LocateSoundDef(const CKiv::STRING& name) const {
    return mpZone->FindSound(name);
}
