#pragma once

#include "game/world/QuelmZone.h"
#include "game/world/Spawn.h"
#include "kivscript/CKivScript_Source.h"

#include <string>
#include <unordered_map>

/// Reads one spawn file (see docs/zones.md) into spawns and mesh definitions, which it owns, and into the sounds of a
/// zone. A word that is no keyword fails the whole file; a statement that is cut short is dropped silently.
class Script_EnvironLoader : public CKivScript::Script_Source {
public:
    Script_EnvironLoader(CKiv::Stream& stream, Quelm_Zone* zone);
    Script_EnvironLoader(const Script_EnvironLoader&) = delete;
    Script_EnvironLoader& operator=(const Script_EnvironLoader&) = delete;
    ~Script_EnvironLoader() override;

    /// Reads the whole file and gives its spawns the item mark. A failure is logged; what was read before it stays.
    bool Load(bool items);

    /// Reads one statement; false at the end of the input. Like the readers below, it throws at a word that is no
    /// keyword.
    bool LoadNext();

    /// Each reads what follows its keyword; false when that is cut short.
    bool LoadEntity(Spawn* spawn);
    bool LoadMeshDef();
    bool LoadSound();
    bool LoadUpCloseLine(MeshDef& def);
    bool LoadAnimationLine(Spawn* spawn);

    /// This file's first definition named by the spawn's meshfile, or null.
    MeshDef* LocateMeshDef(const Spawn* spawn) const;

    /// The spawn's own mesh file or that of its definition; empty when the file lacks the definition.
    std::string LocateMeshfile(const Spawn* spawn) const;

    /// The zone's sound of that name, or null.
    SoundDef* LocateSoundDef(const CKiv::STRING& name) const;

    Quelm_Zone* mpZone;
    CKiv::Array<Spawn*> mSpawns{16, 1};
    CKiv::Array<MeshDef*> mMeshDefs{16, 1};
    bool mbItems = false;

private:
    bool readKeyword(char const* const* table, int& keyword);
    template <class KeywordHandler>
    bool readKeywordsUntil(char end, char const* const* table, KeywordHandler handle);
    template <class LineReader>
    bool readBlock(CKiv::STRING& name, char const* const* table, LineReader readLine);
    template <class FlagSetter>
    bool readFlagsAndName(char const* const* table, FlagSetter setFlag, CKiv::STRING& name);
    void readEntityLine(int keyword, Spawn& spawn);
    void readFloat(float& number);

    std::unordered_map<std::string, MeshDef*> mMeshDefsByName;
};
