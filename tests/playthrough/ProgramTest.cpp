/*
 * Inspects the built game without running it: its symbols must include three classes' members, and
 * its dynamic section must name the OpenMP runtime.
 */
#include "tests/support/ElfFile.h"

#include <elf.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::Contains;

TEST(Program, HoldsTheRainAndRippleSurfaceWithItsThreadLibrary) {
    const ElfFile program(QUELM_DIST_DIR "/quelmgame");
    const std::vector<std::string> symbols = program.symbolNames();
    for (const std::string prefix : {"_ZN12Sample_Water", "_ZN9WaterMesh", "_ZN11WaterCircle"}) {
        EXPECT_TRUE(std::any_of(symbols.begin(), symbols.end(), [&](const std::string& name) {
            // Searching back from position 0 can match only at the start.
            return name.rfind(prefix, 0) == 0;
        })) << prefix;
    }
    EXPECT_THAT(program.dynamicTexts(DT_NEEDED), Contains("libgomp.so.1"));
}

} // namespace
