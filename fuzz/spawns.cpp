// Gives each input to the spawn-file reader. Whatever the bytes, it must end, stay inside its buffers and leak nothing.

#include "game/world/Arrays.h"
#include "game/world/Script_EnvironLoader.h"

#include <OgreLogManager.h>

#include <cstdint>
#include <vector>

namespace {

/// The reader logs its failures, so there must be a log manager; one without a log says nothing.
Ogre::LogManager silentLogs;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    CKiv::Stream stream(false);
    stream.AttachMemory(bytes.data(), bytes.size());

    Quelm_Zone zone("zone");
    Script_EnvironLoader reader(stream, &zone);
    reader.Load(size % 2 == 1);
    for (const Spawn* spawn : Each(reader.mSpawns))
        reader.LocateMeshfile(spawn);
    return 0;
}
